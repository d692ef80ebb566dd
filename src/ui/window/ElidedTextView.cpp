#include "ui/window/ElidedTextView.h"

#include <QMimeData>

namespace ui {

namespace {

// How much of each end is shown: a few screens, laid out in a fraction of a second even as
// one word, whose wrapping costs Qt the square of its length.
constexpr qsizetype kShownEnd = 20000;

// Moves a cut off the middle of a surrogate pair.
qsizetype cutBefore(const QString& text, qsizetype position) {
    return position > 0 && text.at(position).isLowSurrogate() ? position - 1 : position;
}

} // namespace

ElidedTextView::ElidedTextView(const QString& text, QWidget* parent)
    : QPlainTextEdit(parent), whole_(text) {
    // The view's own line ends, so that shown and whole positions count alike.
    whole_.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setReadOnly(true);
    if (whole_.size() <= kShownWhole) {
        setPlainText(whole_);
        return;
    }
    headLength_ = cutBefore(whole_, kShownEnd);
    tailLength_ = whole_.size() - cutBefore(whole_, whole_.size() - kShownEnd);
    const QString note = QLatin1String("\n\n") +
                         tr("[… %L1 characters not shown: a copy holds the whole text …]")
                             .arg(whole_.size() - headLength_ - tailLength_) +
                         QLatin1String("\n\n");
    noteLength_ = note.size();
    setPlainText(whole_.left(headLength_) + note + whole_.right(tailLength_));
}

// Where a position of the shown text lies in the whole one. A selection that starts or ends
// in the note takes in all that the note stands for.
qsizetype ElidedTextView::wholePosition(int shownPosition, bool selectionEnd) const {
    const qsizetype tailStart = whole_.size() - tailLength_;
    if (noteLength_ == 0 || shownPosition <= headLength_)
        return shownPosition;
    if (shownPosition >= headLength_ + noteLength_)
        return tailStart + shownPosition - headLength_ - noteLength_;
    return selectionEnd ? tailStart : headLength_;
}

QMimeData* ElidedTextView::createMimeDataFromSelection() const {
    const QTextCursor cursor = textCursor();
    const qsizetype from = wholePosition(cursor.selectionStart(), false);
    const qsizetype to = wholePosition(cursor.selectionEnd(), true);
    auto* data = new QMimeData;
    data->setText(whole_.mid(from, to - from));
    return data;
}

} // namespace ui
