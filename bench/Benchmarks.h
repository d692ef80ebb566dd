#pragma once

#include <vector>

class ImageFolders;

// Registers the floor, the refill, the start-up and the selection for each image count.
void RegisterBenchmarks(const ImageFolders& folders, const std::vector<int>& counts);
