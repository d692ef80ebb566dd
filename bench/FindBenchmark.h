#pragma once

#include <cstdio>

class ImageFolders;

// Ctrl+F on the window of `count` images: each key typed into the find field, Return (the
// next game that holds the text) and Shift+F3 (the one before), timed from the key to the
// game list repainted. Quiet, and with the machine loaded as for the selection.
void RegisterFindBenchmark(const ImageFolders& folders, int count);

// The steps' median, 99th percentile and worst, beside the target of one frame.
void PrintFindFigures(std::FILE* out);
