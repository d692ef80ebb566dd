#pragma once

#include <QStyledItemDelegate>

namespace ui {

// Draws the entries as Qt does, but for the game list's text, which goes character by
// character into the cells of its fixed-pitch face (CellText), and the current one of a list
// that has the keyboard focus inside a dotted frame, as a list box of the original platform
// marks it. Fusion's own focus frame is a faint shade of the selection colour, lost on a
// selected entry and taken for a selection on one that is not.
class FocusMarkDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // As high as the game list's entries are to be.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace ui
