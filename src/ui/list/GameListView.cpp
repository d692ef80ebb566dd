#include "ui/list/GameListView.h"

#include "ui/list/FocusMarkDelegate.h"
#include "ui/look/Fonts.h"
#include "ui/window/Twips.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace ui {

namespace {

constexpr int kEntryTwips = 195;

} // namespace

GameListView::GameListView(QWidget* parent) : QListView(parent), cells_(font(), font()) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every entry is one line of the same font: the view then sizes one row, not all.
    setUniformItemSizes(true);
    // The file names lie beyond the visible width on purpose, cut off at the edge rather
    // than ended with "..."; an entry's tooltip shows them.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new FocusMarkDelegate(this));
}

int GameListView::entryHeight() const {
    return twipsToPixels(kEntryTwips, logicalDpiY());
}

void GameListView::useListFont(qreal pointSize) {
    setFont(courierFont(pointSize, logicalDpiY(), devicePixelRatioF(), entryHeight()));
    cells_ = CellText(font(), scalableCourierFont(pointSize, logicalDpiY(), entryHeight()));
}

void GameListView::keepWholeEntries() {
    const int frame = 2 * frameWidth();
    const int entries = (height() - frame) / entryHeight();
    resize(width(), frame + entries * entryHeight());
}

void GameListView::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(event->button());
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex pressed = indexAt(event->position().toPoint());
    const bool wasSelected = selectionModel()->isSelected(pressed);
    QListView::mousePressEvent(event);
    if (wasSelected)
        emit selectedEntryPressed();
}

void GameListView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a quick double press of another button is still a press.
    if (event->button() != Qt::LeftButton) {
        emit mouseDown(event->button());
        return;
    }
    QListView::mouseDoubleClickEvent(event);
    if (!indexAt(event->position().toPoint()).isValid())
        emit doubleClickedBelowEntries();
}

// Qt gives the list a current row, the first one, whenever it gains the focus, also when
// nothing is selected; an arrow key would then step past the first entry.
void GameListView::keyPressEvent(QKeyEvent* event) {
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (arrow && !selectionModel()->hasSelection() && model()->rowCount(rootIndex()) > 0) {
        setCurrentIndex(model()->index(0, modelColumn(), rootIndex()));
        return;
    }
    QListView::keyPressEvent(event);
}

QItemSelectionModel::SelectionFlags GameListView::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    if (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect))
        return QItemSelectionModel::NoUpdate;
    return command;
}

} // namespace ui
