#include "ui/list/FocusMarkDelegate.h"

#include "ui/list/CellText.h"
#include "ui/list/GameListView.h"

#include <QAbstractItemView>
#include <QPainter>

#include <utility>

namespace ui {

namespace {

// The entry's text, as a style draws an item's: in the item's colours, from where its text
// starts.
void drawText(QPainter* painter, const QStyleOptionViewItem& item, const QString& text,
              const CellText& cells) {
    const QWidget* widget = item.widget;
    const QStyle* style = widget->style();
    const bool enabled = item.state.testFlag(QStyle::State_Enabled);
    const QPalette::ColorGroup group = !enabled ? QPalette::Disabled
                                       : item.state.testFlag(QStyle::State_Active)
                                           ? QPalette::Normal
                                           : QPalette::Inactive;
    const bool selected = item.state.testFlag(QStyle::State_Selected);
    // Qt's item views leave this much before an item's text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    painter->save();
    painter->setPen(
        item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    cells.draw(*painter, textRect.adjusted(margin, 0, -margin, 0), text);
    painter->restore();
}

} // namespace

void FocusMarkDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    // The style's own focus mark goes: Fusion's is a tinted fill, which makes an entry that is
    // not selected (the "No GB roms :)" line) look selected.
    QStyleOptionViewItem unmarked = option;
    unmarked.state.setFlag(QStyle::State_HasFocus, false);
    const auto* list = qobject_cast<const GameListView*>(option.widget);
    if (list == nullptr) {
        QStyledItemDelegate::paint(painter, unmarked, index);
    } else {
        // The style draws the entry without its text, which the list's cells take.
        initStyleOption(&unmarked, index);
        const QString text = std::exchange(unmarked.text, QString());
        list->style()->drawControl(QStyle::CE_ItemViewItem, &unmarked, painter, list);
        unmarked.text = text;
        drawText(painter, unmarked, text, list->cellText());
    }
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
