#include "ui/Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QWidget>

#include <mutex>

namespace ui {

namespace {

constexpr QLatin1StringView kTahoma("Tahoma");
// Faces close to Tahoma in shape and width, tried in order.
QStringList sansFaces() {
    return {kTahoma, QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"),
            QStringLiteral("Arial")};
}
// Debian's fonts-wine (and Wine elsewhere) installs a face named Tahoma, drawn to Tahoma's
// metrics, where fontconfig does not look. Its bold file is left out: it draws thin strokes
// set wide apart, which reads as a regular face on a button; Qt emboldens the regular one
// instead.
constexpr QLatin1StringView kWineTahoma("/usr/share/wine/fonts/tahoma.ttf");
constexpr qreal kSmallestPoints = 5.0;
constexpr qreal kShrinkStep = 0.2;

void addWineTahoma() {
    if (QFontDatabase::hasFamily(kTahoma))
        return;
    if (QFile::exists(kWineTahoma))
        QFontDatabase::addApplicationFont(kWineTahoma);
}

bool captionFits(const QWidget* control) {
    return control->sizeHint().width() <= control->width();
}

} // namespace

QFont tahomaFont(qreal pointSize, bool bold) {
    static std::once_flag standInAdded;
    std::call_once(standInAdded, addWineTahoma);
    QFont font;
    font.setFamilies(sansFaces());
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

void fitCaptions(const QList<QWidget*>& controls) {
    for (QWidget* control : controls) {
        QFont font = control->font();
        while (!captionFits(control) && font.pointSizeF() - kShrinkStep >= kSmallestPoints) {
            font.setPointSizeF(font.pointSizeF() - kShrinkStep);
            control->setFont(font);
        }
    }
}

} // namespace ui
