#pragma once

#include <QStatusBar>

class QLabel;

namespace ui {

// The status bar's three panels: the selected game's file name, then "SGB" and "CGB",
// each drawn greyed (disabled, as assistive technology reads it too) when the game does
// not declare that support, and saying so in its tooltip and its accessible name. Both are
// off until a game is selected.
class StatusPanels : public QStatusBar {
    Q_OBJECT

public:
    explicit StatusPanels(QWidget* parent);

    void showGame(const QString& fileName, bool sgb, bool cgb);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* addPanel(const QString& objectName, const QString& text);
    static void showSupport(QLabel* panel, bool supported, const QString& toolTip);

    QLabel* fileName_;
    QLabel* sgb_;
    QLabel* cgb_;
};

} // namespace ui
