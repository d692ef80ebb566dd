#pragma once

namespace common {

// Gives the calling thread a descriptor table of its own that holds only the standard
// streams and keptFd, so the files it opens and closes are its own business.
//
// Threads that open and close many files at once otherwise share one table: each open and
// close takes its lock and each read counts a reference on the file, traffic between the
// cores that cost two readers of a warm folder a twentieth to a tenth of their processor
// time. Holding no copies of the program's other descriptors, the thread keeps none of them
// open (a pipe's end, say) should it hang on a file for good.
//
// Where the system cannot do it, nothing changes: the thread shares the program's table.
void useOwnDescriptorTable(int keptFd);

} // namespace common
