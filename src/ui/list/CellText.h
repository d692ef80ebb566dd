#pragma once

#include <QFont>
#include <QHash>
#include <QRawFont>

class QPainter;
class QRectF;

namespace ui {

// A line drawn in a fixed-pitch face, each character in a cell of its own, as the original
// platform's list box draws a title byte by byte. Qt's text layout is not used for it: it
// leaves out a soft hyphen, so every character after one moves a cell to the left, and it
// draws whatever a face maps a character to, where Wine's bitmap Courier has solid blocks in
// place of ƒ ˆ Œ ˜ œ Ÿ. Here a character the face has no picture of is drawn from a stand-in
// face in the same cell, and a character that neither face has from any face Qt finds.
class CellText {
public:
    CellText(const QFont& face, const QFont& standIn);

    // Draws TEXT from the left of RECT, each character centred in its cell, the line centred
    // in RECT's height, in the painter's pen.
    void draw(QPainter& painter, const QRectF& rect, const QString& text) const;

private:
    bool drawsAsItself(quint32 glyph) const;

    QFont standInFont_;
    QRawFont face_;
    QRawFont standIn_;
    qreal cell_;
    qreal depth_; // below the baseline, to the lowest ink of any character a title may hold
    quint32 missingPicture_; // the face's glyph for a character no face has a picture of, or 0
    mutable QHash<quint32, bool> drawnAsItself_;
};

} // namespace ui
