#include "catalogue/GameEntry.h"

#include <algorithm>

namespace catalogue {

namespace {

QString displayTitle(const QString& title, const QString& fileName) {
    if (!title.isEmpty())
        return title;
    return QLatin1Char('[') + fileName + QLatin1Char(']');
}

} // namespace

QString makeGameEntry(const QString& title, const QString& fileName) {
    const QString shown = displayTitle(title, fileName);
    qsizetype column = shown.size();
    if (column >= TitleColumnWidth) {
        column = TitleColumnWidth - 1;
        if (shown.at(column - 1).isHighSurrogate())
            --column; // never split a character in two
    }
    // Made in one piece: a listing makes one entry per image, 100,000 in a big folder.
    QString entry(TitleColumnWidth + fileName.size(), Qt::Uninitialized);
    QChar* end = std::copy_n(shown.constData(), column, entry.data());
    end = std::fill_n(end, TitleColumnWidth - column, QChar(u' '));
    std::copy_n(fileName.constData(), fileName.size(), end);
    return entry;
}

QString FileNameOf(const QString& entry) {
    return entry.mid(TitleColumnWidth);
}

QString displayTitleOf(const QString& entry) {
    QStringView column = QStringView(entry).left(TitleColumnWidth);
    while (column.endsWith(u' '))
        column.chop(1);
    return column.toString();
}

bool isListedByFileName(const QString& entry) {
    const QString fileName = FileNameOf(entry);
    if (fileName.isEmpty())
        return false;
    const QString bracketed = displayTitle(QString(), fileName);
    const QString shown = displayTitleOf(entry);
    if (bracketed.size() < TitleColumnWidth)
        return shown == bracketed;
    // Cut to the column, and then stripped of any spaces the name had at the cut.
    return shown.size() > 1 && bracketed.startsWith(shown);
}

} // namespace catalogue
