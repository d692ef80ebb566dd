#include "ui/FocusMarkDelegate.h"

#include "ui/GameListView.h"

#include <QAbstractItemView>
#include <QPainter>

namespace ui {

void FocusMarkDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    // The style's own focus mark goes: Fusion's is a tinted fill, which makes an entry that is
    // not selected (the "No GB roms :)" line) look selected.
    QStyleOptionViewItem unmarked = option;
    unmarked.state.setFlag(QStyle::State_HasFocus, false);
    QStyledItemDelegate::paint(painter, unmarked, index);
    if (!option.state.testFlag(QStyle::State_HasFocus))
        return;
    QRect frame = option.rect;
    // An entry runs on past the list's right edge; the frame ends at that edge.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        frame &= view->viewport()->rect();
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    QPen dotted(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text), 0);
    dotted.setDashPattern({1, 1});
    painter->save();
    painter->setPen(dotted);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame.adjusted(0, 0, -1, -1));
    painter->restore();
}

QSize FocusMarkDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (const auto* list = qobject_cast<const GameListView*>(option.widget))
        size.setHeight(list->entryHeight());
    return size;
}

} // namespace ui
