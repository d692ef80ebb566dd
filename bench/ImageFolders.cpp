/*
 * Makes the made-up cartridge image folders that the benchmarks read. Each image is a sparse 32
 * KiB file whose only written bytes are one header block. Its name and its header come from its
 * index alone, so a folder of count images is the same on every run. folder() reuses a folder
 * while its marker file holds the current format and count; otherwise it wipes the folder and
 * writes images 0 to count-1 in order. addImage writes one more image by the same recipe.
 */
#include "ImageFolders.h"

#include "catalogue/HeaderProbe.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Raise when the made-up images change, so cached folders are made again.
constexpr int kFormat = 2;
constexpr off_t kImageSize = 32 * 1024;
constexpr off_t kHeaderStart = 0x100;
constexpr std::size_t kHeaderLength = 0x50;
// Offsets within the header block rather than the file: each is the probe's file offset less
// kHeaderStart, where the block is written.
constexpr std::size_t kTitleAt = catalogue::kTitleOffset - kHeaderStart;
constexpr std::size_t kColorAt = catalogue::kColorFlagOffset - kHeaderStart;
constexpr std::size_t kSgbAt = catalogue::kSgbFlagOffset - kHeaderStart;

const std::array<const char*, 12> kTitleWords = {
    "PUZZLE", "comet",       "MOSS KNIGHT", "Orchard", "LANTERN", "GLYPH",
    "pebble", "TIDE RUNNER", "DR.SPROCKET", "FERN",    "Quill",   "KITE"};
const std::array<const char*, 12> kNameWords = {
    "puzzle",     "Tiny Comet DX", "MOSS KNIGHT",  "Orchard Land", "Café Racer",  "lantern II",
    "Glyph Land", "pebble quest",  "Dr. Sprocket", "Tide Runner",  "Зелёный сад", "kite"};
const std::array<const char*, 8> kExtensions = {".gb",  ".GB", ".gbc", ".GBC",
                                                ".cgb", ".Gb", ".CGB", ".gBc"};

using Header = std::array<char, kHeaderLength>;

// Titles: mostly distinct, every tenth the same, some empty, some with code-page letters and
// a dropped 0x80, some filling all 16 bytes (so 0x143 is a letter, not a colour flag).
void PutTitle(Header& header, int index) {
    // Holds 17 bytes so snprintf has room for its terminator after 16 characters. Only the first
    // 16 are copied, so no terminator lands in the header and anything longer is cut.
    char title[17] = {};
    // Checked first, so every 23rd index, 0 included, leaves the title bytes untouched even where
    // a later rule would also match.
    if (index % 23 == 0)
        return;
    // Examples: index 11 gives PUZZLE; index 7 gives SIXTEEN 00000007, all 16 bytes; index 2 gives
    // MOSS KNIGHT 2.
    if (index % 10 == 1)
        std::snprintf(title, sizeof title, "PUZZLE");
    else if (index % 29 == 5)
        std::snprintf(title, sizeof title, "CAF\xC9\x80 %05X", index);
    else if (index % 31 == 7)
        std::snprintf(title, sizeof title, "SIXTEEN %08X", index);
    else
        std::snprintf(title, sizeof title, "%s %X", kTitleWords[index % kTitleWords.size()], index);
    std::copy(title, title + 16, header.begin() + kTitleAt);
}

Header HeaderOf(int index) {
    Header header{};
    const std::array<char, 3> colorFlags = {'\x00', '\x80', '\xC0'};
    // Cycles through the three flags by index: index 4 gets 0x80 and index 5 gets 0xC0.
    header[kColorAt] = colorFlags[index % 3];
    // Must come after the colour flag. The title's 16 copied bytes, zeros included, replace
    // whatever the flag put where the two ranges overlap.
    PutTitle(header, index);
    header[kSgbAt] = index % 5 == 0 ? '\x03' : '\x00';
    return header;
}

QByteArray NameOf(int index) {
    QByteArray name =
        QByteArray(kNameWords[index % kNameWords.size()]) + " (" + QByteArray::number(index) + ')';
    // Example: index 5 is lantern II (5), upper-cased to LANTERN II (5) and given kExtensions[1],
    // .GB. Case cycles with each index, while the extension changes once every four indices.
    if (index % 4 == 1)
        name = name.toUpper();
    else if (index % 4 == 2)
        name = name.toLower();
    return name + kExtensions[(index / 4) % kExtensions.size()];
}

// Sparse: only the header is written, the rest of the 32 KiB is a hole.
bool WriteImage(int folderFd, const QByteArray& name, const Header& header) {
    const int fd =
        openat(folderFd, name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // The header goes at its file offset, and ftruncate extends the file to 32 KiB without writing
    // the rest. A short write counts as a failure.
    const bool written =
        pwrite(fd, header.data(), header.size(), kHeaderStart) == ssize_t(header.size()) &&
        ftruncate(fd, kImageSize) == 0;
    // close is the left operand, so the descriptor is released even when the write or the truncate
    // failed.
    return close(fd) == 0 && written;
}

bool MakeImages(const QString& folder, int count) {
    // One directory descriptor serves for all the files, which openat names relative to it.
    const int folderFd = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (folderFd < 0)
        return false;
    bool made = true;
    // Stops at the first image that cannot be written and keeps the ones before it.
    for (int index = 0; index < count && made; ++index)
        made = WriteImage(folderFd, NameOf(index), HeaderOf(index));
    close(folderFd);
    return made;
}

} // namespace

ImageFolders::ImageFolders(const QString& root) : root_(root) {
    // mkpath also makes missing parents and succeeds when the folder already exists.
    QDir().mkpath(root_);
}

ImageFolders ImageFolders::beside(const QString& name) const {
    return ImageFolders(root_ + QLatin1Char('/') + name);
}

bool ImageFolders::addImage(const QString& folder, const QByteArray& name, int index) {
    const int folderFd = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (folderFd < 0)
        return false;
    const bool written = WriteImage(folderFd, name, HeaderOf(index));
    close(folderFd);
    return written;
}

QString ImageFolders::folderIn(const QString& root, int count) {
    // Example: root /tmp/x and count 100 give /tmp/x/images-100, with its marker at
    // /tmp/x/images-100.made.
    return root + QStringLiteral("/images-%1").arg(count);
}

QString ImageFolders::folder(int count) const {
    const QString folder = folderIn(root_, count);
    // The marker names the format and the count, so a changed kFormat, or a marker for another
    // count, fails the comparison below.
    const QByteArray marker = QStringLiteral("tebrix bench images, format %1, %2 images\n")
                                  .arg(kFormat)
                                  .arg(count)
                                  .toUtf8();
    QFile markerFile(folder + QStringLiteral(".made"));
    if (markerFile.open(QIODevice::ReadOnly) && markerFile.readAll() == marker)
        return folder;
    // Closed so the same QFile can be opened again for writing below.
    markerFile.close();

    // Wiped first, so files of an outdated format or of a half-made run do not linger among the
    // new ones.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    std::fprintf(stderr, "Making %d images in %s\n", count, qPrintable(folder));
    if (!MakeImages(folder, count)) {
        std::fprintf(stderr, "Cannot write the images in %s\n", qPrintable(folder));
        // No benchmark can run without its images, so the whole process ends.
        std::exit(1);
    }
    // Written last, so an interrupted run is made again next time.
    if (markerFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        markerFile.write(marker);
    return folder;
}
