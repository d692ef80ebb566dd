/*
 * Draws titled group boxes as an etched frame with the title laid over its top edge, on top of the
 * style the proxy wraps; applicationStyle keeps one instance, owned by the application.
 * titledFrame singles out group boxes that have a title. For those alone, subControlRect moves the
 * frame down to the middle of the title's line and the title to the right, and drawComplexControl
 * paints from those rectangles. Untitled boxes and every other control pass through unchanged.
 */
#include "ui/look/GroupFrameStyle.h"

#include "ui/look/ApplicationStyle.h"
#include "ui/look/DesignPixels.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>
#include <qdrawutil.h>

namespace ui {

namespace {

constexpr int kTitleIndentPixels = 8;
constexpr int kTitlePaddingPixels = 2;

const QStyleOptionGroupBox* titledFrame(QStyle::ComplexControl control,
                                        const QStyleOptionComplex* option) {
    const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    return control == QStyle::CC_GroupBox && frame && !frame->text.isEmpty() ? frame : nullptr;
}

class GroupFrameProxy : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (!titledFrame(control, option))
            return rect;
        // The frame's top runs through the middle of the title's line: with a 16-pixel font line
        // it starts 8 pixels below the box's top.
        if (part == SC_GroupBoxFrame)
            rect.setTop(option->rect.top() + option->fontMetrics.height() / 2);
        else if (part == SC_GroupBoxLabel)
            rect.translate(designPixels(kTitleIndentPixels, widget), 0);
        return rect;
    }

    // An etched border, as the original platform's frames have, then the title on the window's
    // background over it. Fusion's own border cannot be moved: it draws it a line of text below
    // whatever rectangle it is given.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const QStyleOptionGroupBox* frame = titledFrame(control, option);
        if (!frame) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        if (frame->subControls & SC_GroupBoxFrame)
            qDrawShadeRect(painter, subControlRect(control, frame, SC_GroupBoxFrame, widget),
                           frame->palette, true);
        if (!(frame->subControls & SC_GroupBoxLabel))
            return;
        const int padding = designPixels(kTitlePaddingPixels, widget);
        // Clears the border behind the title, widened by the padding on each side (2 pixels at 96
        // DPI, 4 at 192), so the text does not touch the line.
        painter->fillRect(subControlRect(control, frame, SC_GroupBoxLabel, widget)
                              .adjusted(-padding, 0, padding, 0),
                          frame->palette.window());
        // Only the label is passed on, so the base style draws no border of its own over the
        // etched one.
        QStyleOptionGroupBox title = *frame;
        title.subControls = SC_GroupBoxLabel;
        QProxyStyle::drawComplexControl(control, &title, painter, widget);
    }
};

} // namespace

QStyle* groupFrameStyle() {
    return applicationStyle<GroupFrameProxy>();
}

} // namespace ui
