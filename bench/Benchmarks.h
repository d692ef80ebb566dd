#pragma once

#include <QString>

#include <vector>

class ImageFolders;

// Registers the floor, the refill, the start-up and the selection for each image count.
void RegisterBenchmarks(const ImageFolders& folders, const std::vector<int>& counts);

// The images root as the slow file system (tebrix_slowfs) shows it, and the wait it puts
// into each request.
struct SlowMount {
    QString path;
    int delayUs = 0;
};

// Registers the start-up on a folder of images behind the slow file system, beside the
// floors on the same mount.
void RegisterSlowStorageBenchmark(const ImageFolders& folders, const SlowMount& mount, int images);
