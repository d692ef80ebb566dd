#pragma once

#include <QListView>

namespace ui {

// The game list. It reports every mouse press with its button; only the left button
// selects, so a right press (a rescan) or a middle press leaves the selection alone.
class GameListView : public QListView {
    Q_OBJECT

public:
    explicit GameListView(QWidget* parent);

signals:
    void mouseDown(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace ui
