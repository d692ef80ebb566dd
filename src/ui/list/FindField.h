#pragma once

#include <QLineEdit>

namespace ui {

// The field that Ctrl+F opens over the bottom of the game list, for a part of a game's title
// or file name. Return or Enter asks for the next game that holds it, Escape closes it; the
// window's F3 and Shift+F3 go on from there (see GameFinder). A text that no game holds tints
// the field red, as find fields do, and its description says so to a screen reader.
class FindField : public QLineEdit {
    Q_OBJECT

public:
    explicit FindField(QWidget* parent);

    void showFound(bool found);

signals:
    void nextWanted();
    void closeWanted();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString hint_;
    bool found_ = true;
};

} // namespace ui
