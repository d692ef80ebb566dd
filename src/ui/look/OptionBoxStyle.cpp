#include "ui/look/OptionBoxStyle.h"

#include "ui/look/ApplicationStyle.h"
#include "ui/look/DesignPixels.h"

#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

namespace ui {

namespace {

constexpr int kIndicatorPixels = 13;
constexpr int kCaptionGapPixels = 3;
constexpr int kBottomGapPixels = 1;

class OptionBoxProxy : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return designPixels(kIndicatorPixels, widget);
        case PM_CheckBoxLabelSpacing:
            return designPixels(kCaptionGapPixels, widget);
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
            size.setWidth(contents.width() + designPixels(kIndicatorPixels, widget) +
                          designPixels(kCaptionGapPixels, widget));
        return size;
    }

    // The square sits a pixel above the box's bottom edge rather than in its middle, which
    // leaves more room above it in the 17-pixel boxes at the top of the Options frame.
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subElementRect(element, option, widget);
        if (element == SE_CheckBoxIndicator)
            rect.moveBottom(option->rect.bottom() - designPixels(kBottomGapPixels, widget));
        return rect;
    }
};

} // namespace

QStyle* optionBoxStyle() {
    return applicationStyle<OptionBoxProxy>();
}

} // namespace ui
