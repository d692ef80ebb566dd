#pragma once

#include <QByteArray>
#include <QString>

namespace menu {

// A value in the key file format of desktop entries: backslash, newline, tab and carriage
// return escaped. (A leading space would need \s; no value written here starts with one.)
QString desktopValue(const QString& value);

// One argument of an Exec key, before desktopValue: in double quotes, with the four
// characters that are special there escaped by a backslash, and % doubled so that it is no
// field code.
QString execArgument(const QString& argument);

// The Exec key's command line that starts PROGRAM on FOLDER. GLib looks a program up before
// it turns %% into %, so it would not find one whose path holds a %: such a program is
// started through env.
QString execLine(const QString& program, const QString& folder);

struct EntryText {
    QByteArray text; // the whole entry
    QString error;   // why no entry can be written for the folder; empty when text is set
};

// The menu entry "Tebrix (FOLDER's name)" that starts PROGRAM on FOLDER (both absolute, in
// bytes), made from the installed entry TEMPLATE: the same icon, comment and categories,
// shown in the menu, and opening nothing else. Desktop entries are UTF-8 text, and the key
// file format has escapes for only three control characters, so other names are refused.
EntryText folderEntryText(const QByteArray& folder, const QByteArray& program,
                          const QByteArray& templateText);

} // namespace menu
