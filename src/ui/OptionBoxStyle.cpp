#include "ui/OptionBoxStyle.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include <cmath>

namespace ui {

namespace {

constexpr int kIndicatorPixels = 13;
constexpr int kCaptionGapPixels = 3;
constexpr int kBottomGapPixels = 1;
constexpr qreal kDesignDpi = 96.0;

class OptionBoxProxy : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return scaled(kIndicatorPixels, widget);
        case PM_CheckBoxLabelSpacing:
            return scaled(kCaptionGapPixels, widget);
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    // Qt's styles reserve 4 pixels more beside the caption for its focus frame; the original
    // draws that frame over the caption's edges, so a box needs room for its square, the gap
    // and the caption alone.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type == CT_CheckBox)
            size.setWidth(contents.width() + scaled(kIndicatorPixels, widget) +
                          scaled(kCaptionGapPixels, widget));
        return size;
    }

    // The square sits a pixel above the box's bottom edge rather than in its middle, so that
    // in the 17-pixel boxes at the top of the Options frame it stays clear of the frame's
    // border, which this platform's frames draw below their title.
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subElementRect(element, option, widget);
        if (element == SE_CheckBoxIndicator)
            rect.moveBottom(option->rect.bottom() - scaled(kBottomGapPixels, widget));
        return rect;
    }

private:
    static int scaled(int pixels, const QWidget* widget) {
        const qreal dpi = widget ? widget->logicalDpiX() : kDesignDpi;
        return int(std::lround(pixels * dpi / kDesignDpi));
    }
};

} // namespace

QStyle* optionBoxStyle() {
    // Owned by the application, so it goes with it; made anew for a later one.
    static QPointer<QStyle> style;
    if (!style) {
        style = new OptionBoxProxy;
        style->setParent(qApp);
    }
    return style;
}

} // namespace ui
