/*
 * Builds a status bar of three sunken, fixed-width label panels, with widths given in twips and
 * converted at the bar's logical DPI. showGame then fills in the file name, and enables or
 * disables the SGB and CGB panels.
 */
#include "ui/StatusPanels.h"

#include "ui/Fonts.h"
#include "ui/Twips.h"

#include <QLabel>

namespace ui {

StatusPanels::StatusPanels(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    setFont(tahomaFont(kSmallPoints));
    // An empty panel until showGame gives it a file name.
    fileName_ = addPanel(QStringLiteral("FileNamePanel"), QString(), 4150);
    sgb_ = addPanel(QStringLiteral("SgbPanel"), QStringLiteral("SGB"), 500);
    cgb_ = addPanel(QStringLiteral("CgbPanel"), QStringLiteral("CGB"), 500);
    fileName_->setAccessibleDescription(QStringLiteral("File name"));
    sgb_->setEnabled(false);
    cgb_->setEnabled(false);
}

QLabel* StatusPanels::addPanel(const QString& objectName, const QString& text, int widthInTwips) {
    auto* panel = new QLabel(text, this);
    panel->setObjectName(objectName);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The bar's own DPI is used, so the panels grow with the font scaling.
    panel->setFixedWidth(twipsToPixels(widthInTwips, logicalDpiX()));
    addWidget(panel);
    return panel;
}

void StatusPanels::showGame(const QString& fileName, bool sgb, bool cgb) {
    cgb_->setEnabled(cgb);
    sgb_->setEnabled(sgb);
    fileName_->setText(fileName);
}

} // namespace ui
