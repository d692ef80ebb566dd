#include "ui/Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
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
// metrics, where fontconfig does not look.
constexpr QLatin1StringView kWineTahoma("/usr/share/wine/fonts/tahoma.ttf");
// Bold texts are drawn in DejaVu Sans Condensed Bold. Wine's Tahoma Bold has the real face's
// widths but the regular face's outlines (its bold is only in bitmaps of 9 to 16 pixels), and
// Qt's emboldening of the regular face thickens it by a fixed share of a pixel per 24 pixels
// of size, half of what the real bold adds: at 200 % either reads nearly as regular. DejaVu
// Sans Condensed comes from the same humanist design as Tahoma, its bold strokes are as heavy
// as Tahoma Bold's, and its widths of the bold captions are within 2 % of Tahoma Bold's, so
// they fit the layout as drawn.
constexpr QLatin1StringView kBoldFace("DejaVu Sans Condensed");
// Wine's Courier is the original's list face itself, a bitmap face of one size: 13 pixels, the
// original's line at 96 DPI. Where the list's font is not 13 pixels, a scalable fixed-pitch face
// stands in.
constexpr QLatin1StringView kCourier("Courier");
constexpr QLatin1StringView kWineCourier("/usr/share/wine/fonts/courier.ttf");
constexpr int kWineCourierPixels = 13;
QStringList scalableFixedFaces() {
    return {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"),
            QStringLiteral("Nimbus Mono PS")};
}
constexpr qreal kSmallestPoints = 5.0;
constexpr qreal kShrinkStep = 0.2;

void addWineFace(QLatin1StringView family, QLatin1StringView file) {
    if (!QFontDatabase::hasFamily(family) && QFile::exists(file))
        QFontDatabase::addApplicationFont(file);
}

// A font's line at the given DPI, whatever the screens' DPI is.
int lineHeight(const QFont& font, qreal dotsPerInch) {
    QFont sized = font;
    sized.setPixelSize(std::max(1, qRound(font.pointSizeF() * dotsPerInch / 72.0)));
    return QFontMetrics(sized).height();
}

bool captionFits(const QWidget* control) {
    return control->sizeHint().width() <= control->width();
}

} // namespace

QFont tahomaFont(qreal pointSize, bool bold) {
    static std::once_flag standInAdded;
    std::call_once(standInAdded, [] { addWineFace(kTahoma, kWineTahoma); });
    QFont font;
    font.setFamilies(bold ? QStringList{kBoldFace} + sansFaces() : sansFaces());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont courierFont(qreal pointSize, qreal dotsPerInch, qreal pixelRatio, int linePixels) {
    static std::once_flag standInAdded;
    std::call_once(standInAdded, [] { addWineFace(kCourier, kWineCourier); });
    const bool bitmapSize =
        pixelRatio == 1.0 && qRound(pointSize * dotsPerInch / 72.0) == kWineCourierPixels;
    QFont font;
    font.setFamilies(bitmapSize ? QStringList{kCourier} + scalableFixedFaces()
                                : scalableFixedFaces());
    font.setStyleHint(QFont::TypeWriter, bitmapSize ? QFont::PreferDefault : QFont::ForceOutline);
    font.setFixedPitch(true);
    font.setPointSizeF(pointSize);
    // A face whose line is taller than the original's is made smaller, so that its ascenders
    // and descenders stay inside the row.
    while (lineHeight(font, dotsPerInch) > linePixels &&
           font.pointSizeF() - kShrinkStep >= kSmallestPoints)
        font.setPointSizeF(font.pointSizeF() - kShrinkStep);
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
