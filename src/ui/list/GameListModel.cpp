#include "ui/list/GameListModel.h"

#include "catalogue/GameEntry.h"

#include <QTextDocument>

namespace ui {

namespace {

// What a tooltip shows for an entry: its file name, which tells apart games of the same
// title. Written as rich text so that a name such as "<b>x.gb" shows as it is. Empty for
// the "No GB roms :)" line.
QString entryToolTip(const QString& entry) {
    const QString fileName = catalogue::FileNameOf(entry);
    // A plain tooltip text that looks like markup would be drawn as markup.
    return fileName.isEmpty() ? QString() : Qt::convertFromPlainText(fileName, Qt::WhiteSpacePre);
}

// What a screen reader says for an entry: the title and the file name without the spaces
// that pad the title column; the file name once where it stands in for the title.
QString entrySpokenText(const QString& entry) {
    const QString fileName = catalogue::FileNameOf(entry);
    if (fileName.isEmpty())
        return entry;
    if (catalogue::isListedByFileName(entry))
        return fileName;
    return GameListModel::tr("%1, %2").arg(catalogue::displayTitleOf(entry), fileName);
}

} // namespace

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

} // namespace ui
