#pragma once

#include "ui/list/CellText.h"

#include <QListView>

namespace ui {

// The game list. It reports every mouse press with its button; only the left button
// selects, so a right press (a rescan) or a middle press leaves the selection alone. It also
// reports a left press on the entry that is already selected, which changes no selection
// but is a selection all the same. With nothing selected, as after a rescan, Up or Down
// selects the first entry, as the platform's list box does. As a list box of the original
// platform, it never loses its selection to a click: a click below the entries or a Ctrl+click on
// the selected one leaves it, and a double-click below the entries is a double-click all the same.
class GameListView : public QListView {
    Q_OBJECT

public:
    explicit GameListView(QWidget* parent);

    // Each entry is as high as the original's line, 13 pixels at 96 DPI, so that the list shows
    // as many games as the original's at any DPI.
    int entryHeight() const;
    // Sets the list's face at `pointSize` for the widget's DPI, its line within an entry.
    void useListFont(qreal pointSize);
    // How the entries' characters are drawn, each in its cell of the list's face.
    const CellText& cellText() const { return cells_; }
    // Makes the list as high as the whole entries that fit its place, as a list box of
    // integral height is: no entry is ever cut off at the bottom.
    void keepWholeEntries();

signals:
    void mouseDown(Qt::MouseButton button);
    void selectedEntryPressed();
    void doubleClickedBelowEntries();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    CellText cells_;
};

} // namespace ui
