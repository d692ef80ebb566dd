/*
 * Derives the tooltip and the spoken text of a row from its display text at each request, and
 * passes every other role to QStringListModel.
 */
#include "ui/GameListModel.h"

#include "catalogue/GameEntry.h"

#include <QTextDocument>

namespace ui {

GameListModel::GameListModel(QObject* parent) : QStringListModel(parent) {}

QVariant GameListModel::data(const QModelIndex& index, int role) const {
    switch (role) {
    case Qt::ToolTipRole:
        return entryToolTip(QStringListModel::data(index, Qt::DisplayRole).toString());
    case Qt::AccessibleTextRole:
        return entrySpokenText(QStringListModel::data(index, Qt::DisplayRole).toString());
    default:
        return QStringListModel::data(index, role);
    }
}

QString entryToolTip(const QString& entry) {
    const QString fileName = catalogue::FileNameOf(entry);
    // A plain tooltip text that looks like markup would be drawn as markup.
    return fileName.isEmpty() ? QString() : Qt::convertFromPlainText(fileName, Qt::WhiteSpacePre);
}

QString entrySpokenText(const QString& entry) {
    const QString fileName = catalogue::FileNameOf(entry);
    // An entry with no file name, such as the "No GB roms :)" line, is spoken as it stands.
    if (fileName.isEmpty())
        return entry;
    // The title column's padding is cut off: a title column of "Tetris" and spaces, with the file
    // name "tetris.gb", is spoken as "Tetris, tetris.gb".
    QString title = entry.left(catalogue::TitleColumnWidth);
    while (title.endsWith(QLatin1Char(' ')))
        title.chop(1);
    return title + QStringLiteral(", ") + fileName;
}

} // namespace ui
