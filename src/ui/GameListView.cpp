#include "ui/GameListView.h"

#include <QMouseEvent>

namespace ui {

GameListView::GameListView(QWidget* parent) : QListView(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every entry is one line of the same font: the view then sizes one row, not all.
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void GameListView::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(event->button());
    if (event->button() == Qt::LeftButton)
        QListView::mousePressEvent(event);
}

void GameListView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a quick double press of another button is still a press.
    if (event->button() == Qt::LeftButton)
        QListView::mouseDoubleClickEvent(event);
    else
        emit mouseDown(event->button());
}

} // namespace ui
