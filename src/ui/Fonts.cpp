#include "Fonts.h"

#include <QWidget>

namespace {

// Faces close to Tahoma in shape and width, tried in order.
const QStringList kSansFaces = {QStringLiteral("Tahoma"), QStringLiteral("Nimbus Sans"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
constexpr qreal kSmallestPoints = 5.0;
constexpr qreal kShrinkStep = 0.2;

} // namespace

QFont TahomaFont(qreal pointSize, bool bold) {
    QFont font;
    font.setFamilies(kSansFaces);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont CourierFont(qreal pointSize) {
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(pointSize);
    return font;
}

void ShrinkFontToFit(QWidget* control) {
    QFont font = control->font();
    while (control->sizeHint().width() > control->width() &&
           font.pointSizeF() - kShrinkStep >= kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - kShrinkStep);
        control->setFont(font);
    }
}
