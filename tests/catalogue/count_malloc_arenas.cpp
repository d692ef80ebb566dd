// Reads the folder it is given on many threads, as a read of a share does, after the start
// every program of Tebrix makes, and prints how many malloc arenas the process then has.
#include "catalogue/GameList.h"
#include "catalogue/HeaderProbe.h"
#include "common/MallocArenas.h"

#include <QByteArrayView>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <thread>

int main(int argc, char** argv) {
    common::limitMallocArenas();
    if (argc != 2)
        return 2;
    // Reads that wait take as many readers as a share is given.
    const catalogue::TitleReader waiting = [](int folderFd, const char* name, bool knownRegular) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return catalogue::readTitleAt(folderFd, name, knownRegular);
    };
    catalogue::readGameList(QString::fromLocal8Bit(argv[1]),
                            std::make_shared<catalogue::ReadProgress>(), waiting);
    char* report = nullptr;
    std::size_t length = 0;
    FILE* stream = open_memstream(&report, &length);
    if (!stream || malloc_info(0, stream) != 0)
        return 1;
    std::fclose(stream);
    const int arenas = int(QByteArrayView(report, qsizetype(length)).count("<heap nr="));
    std::free(report);
    std::printf("%d\n", arenas);
    return 0;
}
