/*
 * Builds the text of a user's menu entry that starts the program on one folder, from the installed
 * entry as a template. Folder and program paths that are not UTF-8, or that hold control
 * characters other than newline, tab and carriage return, get a translated error instead of text.
 * Template comments and the keys the entry sets itself are dropped. Name, TryExec and Exec go
 * right after the [Desktop Entry] header, each escaped with desktopValue; Exec is first quoted
 * with execArgument.
 */
#include "menu/EntryText.h"

#include "common/PathNames.h"
#include "common/Utf8Text.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace menu {

namespace {

// Gives tr the "Menu" context, the same one as the QT_TRANSLATE_NOOP strings, so folderNameError
// can translate its `why` at run time.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Menu)
};

// Keys of the installed entry that a folder's entry sets itself or leaves out: it is shown
// in the menu, and opens its own folder only.
bool isReplacedKey(QByteArrayView line) {
    for (const char* key : {"Name=", "TryExec=", "Exec=", "NoDisplay=", "MimeType="})
        if (line.startsWith(key))
            return true;
    return false;
}

bool hasUnwritableControl(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        // Newline, tab and carriage return pass because desktopValue has escapes for them.
        return c.category() == QChar::Other_Control && c != u'\n' && c != u'\t' && c != u'\r';
    });
}

QString folderNameError(const QString& shown, const char* why) {
    return Texts::tr("Cannot add a menu entry for %1: %2").arg(shown, Texts::tr(why)) +
           QLatin1Char('\n') + Texts::tr("Rename the folder, or start tebrix on it by hand.");
}

} // namespace

QString desktopValue(const QString& value) {
    QString escaped;
    escaped.reserve(value.size() + 8);
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\':
            escaped += QLatin1String("\\\\");
            break;
        case u'\n':
            escaped += QLatin1String("\\n");
            break;
        case u'\t':
            escaped += QLatin1String("\\t");
            break;
        case u'\r':
            escaped += QLatin1String("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

QString execArgument(const QString& argument) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        // For 50%$ this makes "50%%\$"; desktopValue then doubles the backslash.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += QLatin1Char('\\');
        quoted += c;
        if (c == u'%')
            quoted += c;
    }
    return quoted + QLatin1Char('"');
}

QString execLine(const QString& program, const QString& folder) {
    // Prefixing env makes GLib look up env rather than the %-holding path it could not find.
    const QString start = program.contains(QLatin1Char('%')) ? QStringLiteral("env ") : QString();
    return start + execArgument(program) + QLatin1Char(' ') + execArgument(folder);
}

EntryText folderEntryText(const QByteArray& folder, const QByteArray& program,
                          const QByteArray& templateText) {
    const QString shown = QString::fromUtf8(folder);
    const std::optional<QString> folderText = common::utf8Text(folder);
    if (!folderText)
        return {{},
                folderNameError(shown, QT_TRANSLATE_NOOP("Menu", "its name is not UTF-8 text."))};
    if (hasUnwritableControl(*folderText))
        return {{},
                folderNameError(shown,
                                QT_TRANSLATE_NOOP("Menu", "its name holds control characters."))};
    const std::optional<QString> programText = common::utf8Text(program);
    if (!programText || hasUnwritableControl(*programText))
        return {{},
                Texts::tr("Cannot add a menu entry that starts %1: its path cannot be "
                          "written in a menu entry.")
                    .arg(QString::fromUtf8(program))};

    QByteArray text;
    for (const QByteArray& line : templateText.split('\n')) {
        // This check applies to every line, in any group of the template.
        if (line.startsWith('#') || isReplacedKey(line))
            continue;
        text += line + '\n';
        // Writing the keys right after the header puts them in the Desktop Entry group, whatever
        // the template holds next.
        if (line == "[Desktop Entry]") {
            const QString name = Texts::tr("Tebrix (%1)").arg(common::shownFolderName(*folderText));
            text += "Name=" + desktopValue(name).toUtf8() + '\n';
            text += "TryExec=" + desktopValue(*programText).toUtf8() + '\n';
            text += "Exec=" + desktopValue(execLine(*programText, *folderText)).toUtf8() + '\n';
        }
    }
    // A template ending in a newline splits with an empty last line, which adds an extra newline:
    // "A\n" becomes "A\n\n" and is cut back to "A\n".
    while (text.endsWith("\n\n"))
        text.chop(1);
    return {text, {}};
}

} // namespace menu
