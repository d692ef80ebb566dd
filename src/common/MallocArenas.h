#pragma once

namespace common {

// Bounds the malloc arenas of the whole program to one per core and the main one. Called
// first thing at the program's start, before any thread allocates.
//
// glibc gives each thread that allocates an arena of its own, up to eight per core, and each
// takes 64 MiB of the address space however little it holds: the reader threads of a folder
// on slow storage would take a gigabyte of it, and under a limit on the address space
// (ulimit -v) leave the window none to paint with. Readers of a warm folder, one per core,
// still allocate without meeting each other.
void limitMallocArenas();

} // namespace common
