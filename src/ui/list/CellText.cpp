#include "ui/list/CellText.h"

#include "ui/look/Fonts.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// A C1 control character: text faces have no picture of it, so a face that maps it to a glyph
// at all maps it to the picture it draws for characters it lacks.
constexpr char16_t kNoPicture = 0x0081;

quint32 glyphOf(const QRawFont& font, QChar character) {
    const QList<quint32> glyphs = font.glyphIndexesForString(QString(character));
    return glyphs.size() == 1 ? glyphs.first() : 0;
}

qreal advanceOf(const QRawFont& font, quint32 glyph) {
    const QList<QPointF> advances = font.advancesForGlyphIndexes(QList<quint32>{glyph});
    return advances.isEmpty() ? 0 : advances.first().x();
}

// The glyphs of one face and where they stand, drawn in one call.
struct GlyphRow {
    QList<quint32> glyphs;
    QList<QPointF> positions;

    void add(quint32 glyph, QPointF position) {
        glyphs.append(glyph);
        positions.append(position);
    }
    void draw(QPainter& painter, const QRawFont& font) const {
        if (glyphs.isEmpty())
            return;
        QGlyphRun run;
        run.setRawFont(font);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
};

// How far below the baseline a title's characters reach in FONT: some faces draw the
// underscore below their descent, where the next entry would cover it.
qreal deepestReach(const QRawFont& font) {
    qreal deepest = font.descent();
    for (const QChar character : titleRepertoire())
        if (const quint32 glyph = glyphOf(font, character); glyph != 0)
            deepest = std::max(deepest, font.boundingRect(glyph).bottom());
    return deepest;
}

} // namespace

CellText::CellText(const QFont& face, const QFont& standIn)
    : standInFont_(standIn), face_(QRawFont::fromFont(face)), standIn_(QRawFont::fromFont(standIn)),
      cell_(advanceOf(face_, glyphOf(face_, QLatin1Char('M')))),
      depth_(std::ceil(std::max(deepestReach(face_), deepestReach(standIn_)))),
      missingPicture_(glyphOf(face_, QChar(kNoPicture))) {}

bool CellText::drawsAsItself(quint32 glyph) const {
    if (glyph == 0 || glyph == missingPicture_)
        return false;
    if (missingPicture_ == 0)
        return true;
    // Other characters may share the picture under glyphs of their own.
    const auto known = drawnAsItself_.constFind(glyph);
    if (known != drawnAsItself_.cend())
        return *known;
    const auto picture = [this](quint32 of) {
        return face_.alphaMapForGlyph(of, QRawFont::PixelAntialiasing);
    };
    const bool itself = picture(glyph) != picture(missingPicture_);
    drawnAsItself_.insert(glyph, itself);
    return itself;
}

void CellText::draw(QPainter& painter, const QRectF& rect, const QString& text) const {
    // Whole pixels, as a bitmap face is drawn crisp only there.
    const qreal ascent = std::ceil(face_.ascent());
    const qreal baseline = std::round(rect.top() + (rect.height() - ascent - depth_) / 2 + ascent);
    GlyphRow own;
    GlyphRow standIn;
    for (qsizetype column = 0; column < text.size(); ++column) {
        const qreal left = rect.left() + column * cell_;
        const QChar character = text.at(column);
        if (character.isSpace())
            continue;
        if (const quint32 glyph = glyphOf(face_, character); drawsAsItself(glyph)) {
            own.add(glyph, QPointF(std::round(left), baseline));
        } else if (const quint32 other = glyphOf(standIn_, character); other != 0) {
            const qreal centred = left + (cell_ - advanceOf(standIn_, other)) / 2;
            standIn.add(other, QPointF(std::round(centred), baseline));
        } else {
            painter.save();
            painter.setFont(standInFont_);
            painter.drawText(QRectF(left, rect.top(), cell_, rect.height()), Qt::AlignCenter,
                             QString(character));
            painter.restore();
        }
    }
    own.draw(painter, face_);
    standIn.draw(painter, standIn_);
}

} // namespace ui
