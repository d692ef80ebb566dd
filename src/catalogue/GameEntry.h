#pragma once

#include <QString>

namespace catalogue {

// One line of the game list: the display title padded with spaces to TitleColumnWidth
// characters, then the file name.
inline constexpr qsizetype TitleColumnWidth = 45;

// The display title is the title, or "[" file name "]" when the title is empty. One too
// long for the column (a bracketed name of 43 characters or more) is cut to
// TitleColumnWidth - 1 characters, so the column always ends with a space and the file name
// always starts at the same place.
QString makeGameEntry(const QString& title, const QString& fileName);

// The file name back out of an entry: everything after the title column, exactly, spaces
// included, so names that begin or end with spaces start the right file. Empty for an
// empty entry and for any text no longer than the column (the "No GB roms :)" line).
QString FileNameOf(const QString& entry);

// The display title back out of an entry: the title column without the spaces that pad it.
QString displayTitleOf(const QString& entry);

// Whether an entry shows its file name in the title column, cut or not: that of an image
// with an empty title, or of one whose title reads as that bracketed name anyway.
bool isListedByFileName(const QString& entry);

} // namespace catalogue
