#pragma once

#include <optional>
#include <sys/types.h>

namespace launch {

// The keeper of a started program's output: a small process of ours that reads the
// program's standard and error output from one pipe as fast as it comes, keeps its last bytes
// in a shared page (KeptOutput.h), and, where the launcher's own error output is a terminal,
// passes every byte on to it.
//
// A process, not a thread of the launcher: the program outlives the launcher, and a pipe
// whose reader went with the launcher would end it with SIGPIPE at its next word. One pipe
// for both outputs, not two: the bytes are then kept in the order written, where two pipes
// would be read in the order they are noticed. A terminal that stops taking bytes (Ctrl+S)
// holds the program up, as it would had the program been started there. Our own rather than
// coreutils' `tail -c`, which writes what it kept only once the output ends, so a program
// that left a child holding its output open would pass for one that said nothing.
//
// The keeper is the launcher's own executable, started anew under the name kKeeperName and
// run before main (see OutputKeeper.cpp), so any copy of the program carries its keeper and
// nothing needs installing beside it.
struct OutputKeeper {
    int pipeInput = -1; // for the program's two outputs; closed once the program has it
    int page = -1;      // the shared page the kept bytes land in
    pid_t pid = -1;
};

inline constexpr char kKeeperName[] = "tebrix-output-keeper";

// Starts a keeper; nullopt when none can be started.
std::optional<OutputKeeper> startOutputKeeper();

// Ends and reaps a keeper that has no program to keep the output of: its pipe is closed, so
// it ends at once.
void endOutputKeeper(OutputKeeper& keeper);

} // namespace launch
