#include "ui/list/StatusPanels.h"

#include "ui/look/Fonts.h"
#include "ui/window/Twips.h"

#include <QLabel>

namespace ui {

namespace {

// The panels' widths in twips, laid end to end from the bar's left edge as the
// common-controls status bar lays out its parts.
constexpr int kFileNameTwips = 4150;
constexpr int kFlagTwips = 500;
// The room between two panels' frames, 2 px at 96 DPI as between the parts of that status
// bar. It is taken from the start of the later panel, so every panel ends where its width
// says and the last one inside the window.
constexpr int kGapTwips = 30;

} // namespace

StatusPanels::StatusPanels(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    setFont(tahomaFont(kSmallPoints));
    fileName_ = addPanel(QStringLiteral("FileNamePanel"), QString());
    sgb_ = addPanel(QStringLiteral("SgbPanel"), tr("SGB"));
    cgb_ = addPanel(QStringLiteral("CgbPanel"), tr("CGB"));
    // A hover shows the hint; a screen reader reads it as the panel's description.
    const QString fileNameHint = tr("The file name of the selected game");
    fileName_->setToolTip(fileNameHint);
    fileName_->setAccessibleDescription(fileNameHint);
    sgb_->setToolTip(tr("Whether the selected game supports the Super Game Boy"));
    cgb_->setToolTip(tr("Whether the selected game supports the Game Boy Color"));
    sgb_->setEnabled(false);
    cgb_->setEnabled(false);
}

// The panels are not items of QStatusBar's layout: its margins (3 px above the items) would
// cut the descenders of a label in a bar of 252 twips, and its spacing would push the last
// panel out of the window. They are placed here instead, each the bar's full height.
QLabel* StatusPanels::addPanel(const QString& objectName, const QString& text) {
    auto* panel = new QLabel(text, this);
    panel->setObjectName(objectName);
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return panel;
}

void StatusPanels::resizeEvent(QResizeEvent* event) {
    QStatusBar::resizeEvent(event);
    const qreal dpi = logicalDpiX();
    int start = 0;
    for (const auto& [panel, width] : {std::pair(fileName_, kFileNameTwips),
                                       std::pair(sgb_, kFlagTwips), std::pair(cgb_, kFlagTwips)}) {
        const int left = start == 0 ? 0 : twipsToPixels(start + kGapTwips, dpi);
        start += width;
        panel->setGeometry(left, 0, twipsToPixels(start, dpi) - left, height());
    }
}

void StatusPanels::showGame(const QString& fileName, bool sgb, bool cgb) {
    showSupport(cgb_, cgb,
                cgb ? tr("The selected game supports the Game Boy Color.")
                    : tr("The selected game does not support the Game Boy Color."));
    showSupport(sgb_, sgb,
                sgb ? tr("The selected game supports the Super Game Boy.")
                    : tr("The selected game does not support the Super Game Boy."));
    fileName_->setText(fileName);
}

void StatusPanels::showSupport(QLabel* panel, bool supported, const QString& toolTip) {
    panel->setEnabled(supported);
    panel->setAccessibleName(supported ? tr("%1: supported").arg(panel->text())
                                       : tr("%1: not supported").arg(panel->text()));
    panel->setToolTip(toolTip);
}

} // namespace ui
