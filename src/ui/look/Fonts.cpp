#include "ui/look/Fonts.h"

#include "catalogue/AnsiText.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

#include <QtMath>

#include <algorithm>
#include <functional>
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

// FONT in pixels at the given DPI, whatever the screens' DPI is.
QFont sizedFor(const QFont& font, qreal dotsPerInch) {
    QFont sized = font;
    sized.setPixelSize(std::max(1, qRound(font.pointSizeF() * dotsPerInch / 72.0)));
    return sized;
}

// A font's line at the given DPI.
int lineHeight(const QFont& font, qreal dotsPerInch) {
    return QFontMetrics(sizedFor(font, dotsPerInch)).height();
}

// The height a face needs for a title's characters at the given DPI: its ascent, and below
// the baseline its descent or the lowest ink of those characters, whichever is lower (some
// faces draw the underscore below their descent).
int titleLineHeight(const QFont& font, qreal dotsPerInch) {
    const QFontMetricsF metrics(sizedFor(font, dotsPerInch));
    const qreal below =
        std::max(metrics.descent(), metrics.boundingRect(titleRepertoire()).bottom());
    return qCeil(metrics.ascent()) + qCeil(below);
}

// A face whose line is taller than the original's is made smaller, so that its ascenders
// and descenders stay inside the row.
QFont fitLine(QFont font, int linePixels, const std::function<int(const QFont&)>& height) {
    while (height(font) > linePixels && font.pointSizeF() - kShrinkStep >= kSmallestPoints)
        font.setPointSizeF(font.pointSizeF() - kShrinkStep);
    return font;
}

// A check box's size hint is its box and caption. A push button's also holds a minimum width
// of the style's, wider than the layout's small buttons: only its caption is measured, inside
// the frame the style draws.
bool captionFits(const QWidget* control) {
    const auto* button = qobject_cast<const QPushButton*>(control);
    if (button == nullptr)
        return control->sizeHint().width() <= control->width();
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() <=
           button->width() - 2 * frame;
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
    if (!bitmapSize)
        return scalableCourierFont(pointSize, dotsPerInch, linePixels);
    QFont font;
    font.setFamilies(QStringList{kCourier} + scalableFixedFaces());
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(pointSize);
    return fitLine(font, linePixels,
                   [dotsPerInch](const QFont& face) { return lineHeight(face, dotsPerInch); });
}

QFont scalableCourierFont(qreal pointSize, qreal dotsPerInch, int linePixels) {
    QFont font;
    font.setFamilies(scalableFixedFaces());
    font.setStyleHint(QFont::TypeWriter, QFont::ForceOutline);
    font.setFixedPitch(true);
    font.setPointSizeF(pointSize);
    return fitLine(font, linePixels,
                   [dotsPerInch](const QFont& face) { return titleLineHeight(face, dotsPerInch); });
}

QString titleRepertoire() {
    QString characters;
    for (int byte = 0x20; byte <= 0xFF; ++byte)
        characters += catalogue::ansiChar(static_cast<unsigned char>(byte));
    return characters;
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
