#pragma once

#include <QString>

// The least any listing of a folder of images can cost: one pass over the directory and,
// per image, one open, one read of the first 324 bytes (the header up to the end of the
// title field) and one close. No names are decoded, nothing is kept or sorted.
// Returns a sum of the bytes read, so the reads cannot be left out.
unsigned FloorLoop(const QString& folder);

// The same reads with many requests in flight: the folder is listed first, then readers
// threads open, read and close the images, each taking the next one not yet taken. On
// storage that makes every request wait, this is the least a listing can cost.
unsigned ParallelFloorLoop(const QString& folder, int readers);

// The least the kernel's own batched reads can cost, with nothing of the launcher's: the
// folder listed first, then `rings` threads, each with an io_uring of its own, sending the
// open (into a slot of the ring's fixed files), the read of the first 324 bytes and the
// close of 32 images at a time, linked, in one system call. One ring is the floor of the
// processor time; one ring per core that of the time a warm folder takes.
unsigned BatchedFloorLoop(const QString& folder, int rings);
