#pragma once

namespace common {

// Whether an open on the file system that holds fd can never wait, once the name is in the
// kernel's cache: a local file system whose open reads nothing from its device and asks no
// other process or machine. FUSE, NFS, SMB and the like ask someone for every open, and one
// that hangs holds the opener for good; a cached open there is no promise of an answer.
//
// Asking is itself a call that a hung file system may never answer: off the window's thread.
bool opensNeverWait(int fd);

} // namespace common
