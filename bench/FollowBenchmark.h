#pragma once

#include <cstdio>

class ImageFolders;

// The list that follows its folder, on `count` images in folders of their own (beside
// `folders`, since the benchmarks change them): one image added, until it is in the list,
// set beside a rescan of the same folder, each with its processor time and the images it
// read; and a burst of 10,000 images copied in, then removed, with the longest the window
// went without answering meanwhile.
void RegisterFollowBenchmarks(const ImageFolders& folders, int count);

void PrintFollowFigures(std::FILE* out);
