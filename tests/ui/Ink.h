#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

// How much ink a text takes in a font at a device pixel ratio, as Qt's scaling draws it: the
// sum of the darkness of its pixels.
inline qint64 inkOf(const QString& text, const QFont& font, qreal pixelRatio) {
    const QSize size = QFontMetrics(font).size(0, text) + QSize(4, 4);
    QImage image(size * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    painter.end();
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += 255 - qGray(image.pixel(x, y));
    return ink;
}

// Whether a bold text reads bold at a device pixel ratio: it takes at least 40 % more ink than
// the same text in the window's regular face, at every ratio (a real bold's strokes are near
// twice as thick as the regular's; a bold made by thickening the regular face's strokes by a
// fixed share of a pixel falls to some 25 % more at 200 %).
inline bool readsBold(const QString& text, const QFont& bold, const QFont& regular,
                      qreal pixelRatio, QString* measured) {
    const qint64 boldInk = inkOf(text, bold, pixelRatio);
    const qint64 regularInk = inkOf(text, regular, pixelRatio);
    *measured = QStringLiteral("bold %1, regular %2").arg(boldInk).arg(regularInk);
    return boldInk * 10 >= regularInk * 14;
}

// What is drawn in a part of an image of dark text on a light ground.
struct InkIn {
    int pixels = 0; // pixels drawn at all, faint edges of a smoothed stroke too
    // The dark pixels fill their box, at least a third of the part wide and half of it high:
    // a face's stand-in for a character it has no picture of. (Vertical strokes and bullets
    // are narrower or lower.)
    bool solidBlock = false;
};

inline InkIn inkIn(const QImage& image, const QRect& part) {
    InkIn ink;
    const QRect area = part & image.rect();
    int dark = 0;
    QRect darkBox;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const int gray = qGray(image.pixel(x, y));
            ink.pixels += gray < 224 ? 1 : 0;
            if (gray < 128) {
                ++dark;
                darkBox |= QRect(x, y, 1, 1);
            }
        }
    ink.solidBlock = dark > 0 && dark == darkBox.width() * darkBox.height() &&
                     darkBox.width() * 3 >= area.width() && darkBox.height() * 2 >= area.height();
    return ink;
}
