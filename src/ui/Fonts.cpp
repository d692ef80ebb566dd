#include "ui/Fonts.h"

#include <QWidget>

namespace ui {

namespace {

// Faces close to Tahoma in shape and width, tried in order.
const QStringList kSansFaces = {QStringLiteral("Tahoma"), QStringLiteral("Nimbus Sans"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
constexpr qreal kSmallestPoints = 5.0;
constexpr qreal kShrinkStep = 0.2;

} // namespace

QFont tahomaFont(qreal pointSize, bool bold) {
    QFont font;
    font.setFamilies(kSansFaces);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont courierFont(qreal pointSize) {
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(pointSize);
    return font;
}

void shrinkFontToFit(QWidget* control) {
    QFont font = control->font();
    while (control->sizeHint().width() > control->width() &&
           font.pointSizeF() - kShrinkStep >= kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - kShrinkStep);
        control->setFont(font);
    }
}

} // namespace ui
