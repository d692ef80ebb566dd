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

} // namespace ui
