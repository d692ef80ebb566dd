/*
 * Reads the cartridge header's title, colour flag and SGB flag from image files, either by path or
 * by a name inside an open folder, and turns the raw bytes into the launcher's texts. The public
 * byte rules (colorFlagInBytes, sgbFlagFromByte, titleFromField) do the decoding, and the helpers
 * in the anonymous namespace feed them bytes read through RegularFile. readGameFlags opens an
 * image once and reads both flags from that one object. readTitleAt is the listing's path: it
 * reads a name already seen as regular in one readListedFile call, and opens and checks any other
 * name first.
 */
#include "catalogue/HeaderProbe.h"

#include "catalogue/AnsiText.h"
#include "common/RegularFile.h"

#include <QFile>

#include <algorithm>

namespace catalogue {

using common::RegularFile;

namespace {

QString titleOf(const RegularFile& image) {
    char field[kTitleLength];
    // A short read, whether the file ends inside the field or cannot be read, gives an empty title
    // and never part of one.
    if (image.read(kTitleOffset, field, kTitleLength) < kTitleLength)
        return {};
    return titleFromField(field, kTitleLength);
}

// Bounded by the size the descriptor had when opened, so a file that keeps growing cannot
// keep the scan going.
QString colorFlagOf(const RegularFile& image) {
    char chunk[4096];
    // Each pass reads at most 4096 bytes, fewer near the end: for a 512-byte file it makes one
    // read of 512 - 0x143 = 189 bytes.
    for (qint64 offset = kColorFlagOffset; offset < image.size();) {
        const qsizetype length = image.read(
            offset, chunk,
            static_cast<qsizetype>(std::min<qint64>(sizeof chunk, image.size() - offset)));
        // A read of nothing, from an error or a file that shrank, ends the scan; otherwise the
        // offset would never advance.
        if (length == 0)
            break;
        if (const std::optional<bool> color = colorFlagInBytes(chunk, length))
            return *color ? kColorText : kNoColorText;
        offset += length;
    }
    return kNoColorText;
}

// The title of a name that gave no title field: an empty one for a file that is there, none
// for a name that is no file (or no longer exists).
std::optional<QString> titleOfStatus(RegularFile::Status status) {
    switch (status) {
    case RegularFile::Status::Regular:
    case RegularFile::Status::Unreadable:
        // The name still gets listed, with an empty title.
        return QString();
    case RegularFile::Status::Absent:
    case RegularFile::Status::NotRegular:
        break;
    }
    return std::nullopt;
}

QString sgbFlagOf(const RegularFile& image) {
    char byte = 0;
    if (image.read(kSgbFlagOffset, &byte, 1) < 1)
        return kNoSgbText;
    return sgbFlagFromByte(static_cast<unsigned char>(byte));
}

} // namespace

std::optional<bool> colorFlagInBytes(const char* bytes, qsizetype length) {
    for (qsizetype i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // The first 0x00 or 0x80 settles it; for example, bytes 0x41 0x80 give true at the second
        // byte.
        if (byte == 0x00 || byte == 0x80)
            return byte == 0x80;
    }
    return std::nullopt;
}

QString sgbFlagFromByte(unsigned char byte) {
    if (byte == 0x03)
        return kSgbText;
    if (byte == 0x00)
        return kNoSgbText;
    return QString(ansiChar(byte));
}

QString titleFromField(const char* field, qsizetype length) {
    // Sized for the whole field, then cut to the characters kept: one allocation per title.
    QString title(length, Qt::Uninitialized);
    QChar* end = title.data();
    for (qsizetype i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(field[i]);
        if (byte != 0x00 && byte != 0x80)
            *end++ = ansiChar(byte);
    }
    // This keeps only the characters written: a field of "ABC" followed by thirteen 0x00 bytes
    // gives a title of 3 characters.
    title.truncate(end - title.constData());
    return title;
}

QString ReadTitle(const QString& path) {
    return titleOf(RegularFile(QFile::encodeName(path)));
}

QString ReadColorFlag(const QString& path) {
    return colorFlagOf(RegularFile(QFile::encodeName(path)));
}

QString ReadSgbFlag(const QString& path) {
    return sgbFlagOf(RegularFile(QFile::encodeName(path)));
}

GameFlags readGameFlags(const QString& path) {
    const RegularFile image(QFile::encodeName(path));
    // Both flags are read from the same open image, and each text is compared with its positive
    // value.
    return {sgbFlagOf(image) == kSgbText, colorFlagOf(image) == kColorText};
}

std::optional<QString> titleOfListedRead(const common::ListedRead& read, const char* field) {
    // Only a regular file whose full 16 bytes were read gets a title from the field; a short read
    // falls back to its status, which gives a regular file an empty title.
    if (read.status == RegularFile::Status::Regular && read.length == kTitleLength)
        return titleFromField(field, kTitleLength);
    return titleOfStatus(read.status);
}

std::optional<QString> readTitleAt(int folderFd, const char* name, bool knownRegular) {
    if (knownRegular) {
        char field[kTitleLength];
        return titleOfListedRead(
            common::readListedFile(folderFd, name, kTitleOffset, field, kTitleLength), field);
    }
    // With no sight from the listing, the name is opened and its type checked before anything is
    // read.
    const RegularFile image(folderFd, name);
    if (image.isRegular())
        return titleOf(image);
    return titleOfStatus(image.status());
}

} // namespace catalogue
