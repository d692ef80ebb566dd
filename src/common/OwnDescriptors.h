#pragma once

namespace common {

// The calling thread's own descriptor of what fd is open on, which only it closes, when
// this goes: in a descriptor table of the thread's own that holds nothing else but the
// standard streams, or, where the system cannot give it one, as a copy in the program's.
//
// Threads that open and close many files at once otherwise share one table: each open and
// close takes its lock and each read counts a reference on the file, traffic between the
// cores that cost two readers of a warm folder a twentieth to a tenth of their processor
// time. Holding no copies of the program's other descriptors, the thread keeps none of them
// open (a pipe's end, say) should it hang on a file for good. And whoever owns fd may close
// it whenever it likes: what the thread opens by it stays open until the thread is done.
class OwnDescriptor {
public:
    explicit OwnDescriptor(int fd);
    ~OwnDescriptor();
    OwnDescriptor(const OwnDescriptor&) = delete;
    OwnDescriptor& operator=(const OwnDescriptor&) = delete;

    // -1 when none could be had (out of descriptors).
    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

} // namespace common
