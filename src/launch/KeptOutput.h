#pragma once

#include <QByteArray>

#include <cstddef>

namespace launch {

// How much of the end of a started program's output is kept: the last bytes it wrote to its
// standard and error output, in the order written. The report needs no more, and nothing more
// is kept however long the program writes.
inline constexpr std::size_t kKeptOutputBytes = 4096;

// The kept output lives in a small shared page (a memfd), written by the keeper of the
// output (OutputKeeper.h) as the bytes come and read by the launcher at any moment: when
// the program has ended, the bytes written so far, even while a child it left behind still
// holds its output open.

// A new page with nothing kept; -1 when none can be made.
int createKeptOutputPage();

// The keeper's side of the page: adds bytes as they come.
class KeptOutputWriter {
public:
    // Writes nothing when PAGE cannot be mapped; the output is still read, so the program
    // never waits on it.
    explicit KeptOutputWriter(int page);
    ~KeptOutputWriter();
    KeptOutputWriter(const KeptOutputWriter&) = delete;
    KeptOutputWriter& operator=(const KeptOutputWriter&) = delete;

    void append(const char* bytes, std::size_t size);

private:
    struct KeptOutputPage* page_;
};

// What the page held when it was read.
struct KeptOutput {
    QByteArray bytes; // the last kKeptOutputBytes at most, oldest first
    bool cut = false; // bytes written before them were dropped
};

// Reads the page as it stands; nothing when it cannot be read.
KeptOutput readKeptOutput(int page);

} // namespace launch
