#pragma once

#include <QStringListModel>

namespace ui {

// The game entries, as the catalogue fills them, with what a tooltip and a screen reader
// need worked out from an entry's text when they ask for it: nothing is stored per row, so
// a list of 100,000 games costs no more than its texts.
class GameListModel : public QStringListModel {
    Q_OBJECT

public:
    explicit GameListModel(QObject* parent);

    QVariant data(const QModelIndex& index, int role) const override;
};

// What a tooltip shows for an entry: its file name, which tells apart games of the same
// title. Written as rich text so that a name such as "<b>x.gb" shows as it is. Empty for
// the "No GB roms :)" line.
QString entryToolTip(const QString& entry);

// What a screen reader says for an entry: the title and the file name without the spaces
// that pad the title column.
QString entrySpokenText(const QString& entry);

} // namespace ui
