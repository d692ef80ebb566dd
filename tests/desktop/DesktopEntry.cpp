/*
 * Reads a desktop entry file whole and returns the value on the first line that begins with the
 * key and an equals sign, with backslash escapes undone.
 */
#include "DesktopEntry.h"

#include <QFile>

namespace {

QString unescaped(const QString& value) {
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A lone backslash at the end is kept as it is.
        if (value[i] != u'\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        switch (value[++i].unicode()) {
        case 's':
            text += u' ';
            break;
        case 'n':
            text += u'\n';
            break;
        case 't':
            text += u'\t';
            break;
        case 'r':
            text += u'\r';
            break;
        // Any other escaped character stands for itself, so two backslashes give one.
        default:
            text += value[i];
        }
    }
    return text;
}

} // namespace

QString desktopEntryValue(const QString& path, const QString& key) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString prefix = key + u'=';
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(prefix))
            return unescaped(line.mid(prefix.size()));
    }
    return {};
}
