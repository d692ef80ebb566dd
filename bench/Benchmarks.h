#pragma once

#include <QString>

#include <vector>

class ImageFolders;

// Registers the floor, the refill, the start-up and the selection for each image count.
void RegisterBenchmarks(const ImageFolders& folders, const std::vector<int>& counts);

// The images root as the slow file system (tebrix_slowfs) shows it, the wait it puts into
// each request, and whether it serves one request at a time (a USB stick, an SD card) or
// many at once (a share).
struct SlowMount {
    QString path;
    int delayUs = 0;
    bool serial = false;
};

// Registers the window on a folder of images behind the slow file system (start-up, rescan,
// close), beside the floors on the same mount.
void RegisterSlowStorageBenchmark(const ImageFolders& folders, const SlowMount& mount, int images);
