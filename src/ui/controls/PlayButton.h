#pragma once

#include <QPushButton>

namespace ui {

// The Play button acts on the press of any mouse button and never on the keyboard: it
// reports presses and nothing reads its clicked() signal. It takes no focus, so the Tab key
// never leaves the focus on a button that ignores keys, and a press leaves the focus where
// it was (on the game list, whose Return plays too).
class PlayButton : public QPushButton {
    Q_OBJECT

public:
    PlayButton(const QString& caption, QWidget* parent);

    // A screen reader's "press": a left press, reported once the call that asked for it has
    // returned, so that a message it shows never holds up the screen reader's request.
    void pressByAssistiveTechnology();

signals:
    void mouseDown(Qt::MouseButton button);

protected:
    // The base class is left out: a press that opens a modal box would never see its
    // release and leave the button drawn down.
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace ui
