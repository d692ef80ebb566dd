#pragma once

#include "common/RegularFile.h"

#include <QString>

#include <optional>

namespace catalogue {

// The cartridge header fields the launcher reads, and its own rules for them.
inline constexpr qint64 kTitleOffset = 0x134;
inline constexpr qsizetype kTitleLength = 16;
inline constexpr qint64 kColorFlagOffset = 0x143;
inline constexpr qint64 kSgbFlagOffset = 0x146;

inline constexpr QLatin1StringView kColorText("CGB");
inline constexpr QLatin1StringView kNoColorText("NoCGB");
inline constexpr QLatin1StringView kSgbText("SGB");
inline constexpr QLatin1StringView kNoSgbText("GB");

// The three reads below take an image's path in the folder of images, which is short enough
// for the system to take whole (see common::usableFolder).

// The title: every byte of the 16-byte field except 0x00 and 0x80, in order. An image that
// cannot be opened or ends inside the field has an empty title.
QString ReadTitle(const QString& path);

// "CGB" or "NoCGB": scans from 0x143 on, past the field if need be, for the first 0x00
// ("NoCGB") or 0x80 ("CGB"). A scan that reaches the end of the file, and an image that
// cannot be opened, give "NoCGB".
QString ReadColorFlag(const QString& path);

// The byte at 0x146: 0x03 "SGB", 0x00 "GB", any other byte as its one character. An image
// that cannot be opened or ends before that byte gives "GB".
QString ReadSgbFlag(const QString& path);

// What the status bar shows of a selected image: its SGB and colour support, as ReadSgbFlag
// gives "SGB" and ReadColorFlag gives "CGB", from one opening of the image.
struct GameFlags {
    bool sgb = false;
    bool cgb = false;
};
GameFlags readGameFlags(const QString& path);

// The colour-flag rule on bytes read from 0x143 on: the first 0x80 (true) or 0x00 (false)
// settles it; nullopt when neither is among them.
std::optional<bool> colorFlagInBytes(const char* bytes, qsizetype length);

// The SGB-flag rule on the byte at 0x146.
QString sgbFlagFromByte(unsigned char byte);

// The title rule on a field already read.
QString titleFromField(const char* field, qsizetype length);

// The title that a listed read of the title field gave (see common::readListedFile).
std::optional<QString> titleOfListedRead(const common::ListedRead& read, const char* field);

// The title of a name inside an open folder, for the listing; nullopt when the name is not
// a regular file (or no longer exists), an empty title when it cannot be read.
std::optional<QString> readTitleAt(int folderFd, const char* name, bool knownRegular);

} // namespace catalogue
