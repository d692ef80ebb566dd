#include "ui/list/FindField.h"

#include <QKeyEvent>

namespace ui {

namespace {

// Half the field's own background, half red: the tint reads as red on light and dark
// colour schemes alike, and the text on it stays readable.
QColor notFoundTint(const QColor& base) {
    const QColor red(255, 0, 0);
    return QColor((base.red() + red.red()) / 2, (base.green() + red.green()) / 2,
                  (base.blue() + red.blue()) / 2);
}

} // namespace

FindField::FindField(QWidget* parent)
    : QLineEdit(parent),
      hint_(tr("Type a part of a game's title or file name: the next game that holds it is "
               "selected.\nReturn or F3: the next one. Shift+F3: the one before. Escape: "
               "close.")) {
    setObjectName(QStringLiteral("FindField"));
    setAccessibleName(tr("Find a game"));
    setPlaceholderText(tr("Find a game"));
    setToolTip(hint_);
    setAccessibleDescription(hint_);
}

void FindField::showFound(bool found) {
    if (found == found_)
        return;
    found_ = found;
    if (found) {
        setPalette(QPalette()); // the colours of the window again
    } else {
        QPalette tinted = palette();
        tinted.setColor(QPalette::Base, notFoundTint(tinted.color(QPalette::Base)));
        setPalette(tinted);
    }
    const QString said =
        found ? hint_ : tr("No game's title or file name holds this text.") + '\n' + hint_;
    setToolTip(said);
    setAccessibleDescription(said);
}

void FindField::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit nextWanted();
        return;
    case Qt::Key_Escape:
        emit closeWanted();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

} // namespace ui
