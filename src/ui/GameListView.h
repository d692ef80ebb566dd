#pragma once

#include <QListView>

namespace ui {

// The game list. It reports every mouse press with its button; only the left button
// selects, so a right press (a rescan) or a middle press leaves the selection alone. It also
// reports a left press on the entry that is already selected, which changes no selection
// but is a selection all the same, and Return or Enter, which play as a double-click does.
class GameListView : public QListView {
    Q_OBJECT

public:
    explicit GameListView(QWidget* parent);

signals:
    void mouseDown(Qt::MouseButton button);
    void selectedEntryPressed();
    void returnPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ui
