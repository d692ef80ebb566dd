#include "GameEntry.h"

QString DisplayTitle(const QString& title, const QString& fileName) {
    if (!title.isEmpty())
        return title;
    return QLatin1Char('[') + fileName + QLatin1Char(']');
}

QString MakeGameEntry(const QString& title, const QString& fileName) {
    QString column = DisplayTitle(title, fileName);
    if (column.size() >= TitleColumnWidth) {
        qsizetype cut = TitleColumnWidth - 1;
        if (column.at(cut - 1).isHighSurrogate())
            --cut; // never split a character in two
        column.truncate(cut);
    }
    QString entry;
    entry.reserve(TitleColumnWidth + fileName.size());
    entry += column;
    entry += QString(TitleColumnWidth - column.size(), QLatin1Char(' '));
    entry += fileName;
    return entry;
}

QString FileNameOf(const QString& entry) {
    return entry.mid(TitleColumnWidth);
}
