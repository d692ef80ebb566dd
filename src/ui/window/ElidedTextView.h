#pragma once

#include <QPlainTextEdit>

namespace ui {

// A read-only view of a text too long to lay out whole in reasonable time (a command line of
// a million characters): it shows the text's beginning and end around a line that says how
// much is left out. A copy of a selection that reaches into that line holds the whole text
// between its ends, so Ctrl+A, Ctrl+C still copies all of it.
class ElidedTextView : public QPlainTextEdit {
    Q_OBJECT

public:
    // Texts of up to this many characters are shown whole.
    static constexpr qsizetype kShownWhole = 50000;

    ElidedTextView(const QString& text, QWidget* parent);

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    qsizetype wholePosition(int shownPosition, bool selectionEnd) const;

    QString whole_;
    qsizetype headLength_ = 0; // shown as they are: the first and the last characters
    qsizetype tailLength_ = 0;
    qsizetype noteLength_ = 0; // the line between them
};

} // namespace ui
