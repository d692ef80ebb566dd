#pragma once

#include <QString>

// The least any listing of a folder of images can cost: one pass over the directory and,
// per image, one open, one read of the first 324 bytes (the header up to the end of the
// title field) and one close. No names are decoded, nothing is kept or sorted.
// Returns a sum of the bytes read, so the reads cannot be left out.
unsigned FloorLoop(const QString& folder);
