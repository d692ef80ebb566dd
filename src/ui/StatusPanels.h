#pragma once

#include <QStatusBar>

class QLabel;

namespace ui {

// The status bar's three panels: the selected game's file name, then "SGB" and "CGB",
// each drawn greyed (disabled, as assistive technology reads it too) when the game does
// not declare that support. Both are off until a game is selected.
class StatusPanels : public QStatusBar {
    Q_OBJECT

public:
    explicit StatusPanels(QWidget* parent);

    void showGame(const QString& fileName, bool sgb, bool cgb);

private:
    QLabel* addPanel(const QString& objectName, const QString& text, int widthInTwips);

    QLabel* fileName_;
    QLabel* sgb_;
    QLabel* cgb_;
};

} // namespace ui
