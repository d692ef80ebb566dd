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
