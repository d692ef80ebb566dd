/*
 * The About box: a modal tool window of fixed client size whose controls are all placed in twips.
 * The constructor builds each control in turn, connecting each button's click to its own handler,
 * then Form_Load fills the version line once that label exists. The Doc, homepage and e-mail
 * buttons each hand an address to the desktop through OpenAndClose, which closes the box, while Ok
 * only closes it.
 */
#include "FrmAboutvex.h"

#include "AppIcon.h"
#include "Application.h"
#include "Fonts.h"
#include "Twips.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

namespace {

// A tool window keeps the box off the task bar; CustomizeWindowHint makes the frame
// honour the missing minimize and maximize buttons.
constexpr Qt::WindowFlags kWindowFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

constexpr int kClientWidth = 3012;
constexpr int kClientHeight = 2412;
// A quarter inch: leaves the caption room under the picture.
constexpr int kPictureTwips = 360;

// The steps every control of the box shares: its object name, its font and its place in twips.
void Dress(QWidget* control, const char* name, const TwipsRect& place, const QFont& font) {
    control->setObjectName(QLatin1String(name));
    control->setFont(font);
    PlaceInTwips(control, place);
}

} // namespace

FrmAboutvex::FrmAboutvex(const QString& programFolder, QWidget* owner)
    : QDialog(owner, kWindowFlags), programFolder_(programFolder) {
    setWindowTitle(tr("About..."));
    setWindowIcon(ApplicationIcon());
    setModal(true);
    FixClientSizeInTwips(this, kClientWidth, kClientHeight);

    AddPictureButton();
    AddButton("Command4", tr("Send e-mail"), {720, 960, 1572, 252}, TahomaFont(kSmallPoints),
              &FrmAboutvex::Command4_Click);
    // Kept so that Form_Load can fill it; it starts empty here.
    versionLine_ = AddLabel("Label1", QString(), {120, 1320, 2772, 252});
    AddLabel("Label2", QStringLiteral("© 2026 vexwerk"), {120, 1560, 2772, 252});
    const QFont bigBold = TahomaFont(kButtonPoints, true);
    AddButton("Command2", tr("Doc"), {120, 1920, 852, 372}, bigBold, &FrmAboutvex::Command2_Click);
    AddButton("Command1", tr("Ok"), {2040, 1920, 852, 372}, bigBold, &FrmAboutvex::Command1_Click);
    // Runs last, after versionLine_ has been created.
    Form_Load();
}

void FrmAboutvex::AddPictureButton() {
    auto* button = new QToolButton(this);
    Dress(button, "Command3", {720, 120, 1572, 732}, TahomaFont(kSmallPoints));
    button->setText(tr("vexwerk homepage"));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIcon(BrowserIcon());
    // The picture's side is 360 twips turned into pixels at the box's horizontal logical DPI; at
    // 96 DPI, with 1440 twips to the inch, that is 360 * 96 / 1440 = 24 pixels.
    const int side = TwipsToPixels(kPictureTwips, logicalDpiX());
    button->setIconSize(QSize(side, side));
    connect(button, &QToolButton::clicked, this, &FrmAboutvex::Command3_Click);
}

// The handler is a member pointer, so each button's click goes straight to its own slot on this
// box.
void FrmAboutvex::AddButton(const char* name, const QString& caption, const TwipsRect& place,
                            const QFont& font, void (FrmAboutvex::*handler)()) {
    auto* button = new QPushButton(caption, this);
    Dress(button, name, place, font);
    connect(button, &QPushButton::clicked, this, handler);
}

// Every label is drawn in small bold Tahoma and centred; the label is returned so the constructor
// can keep the version line.
QLabel* FrmAboutvex::AddLabel(const char* name, const QString& text, const TwipsRect& place) {
    auto* label = new QLabel(text, this);
    Dress(label, name, place, TahomaFont(kSmallPoints, true));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void FrmAboutvex::Form_Load() {
    versionLine_->setText(ApplicationTitle() + QStringLiteral(" v") + ApplicationVersion());
}

void FrmAboutvex::Command1_Click() {
    close();
}

void FrmAboutvex::Command2_Click() {
    // The guide is the program's title with ".txt" added, in the program folder: a title "X" opens
    // "X.txt" there.
    const QString guide = PathInFolder(programFolder_, ApplicationTitle() + QStringLiteral(".txt"));
    OpenAndClose(QUrl::fromLocalFile(guide));
}

void FrmAboutvex::Command3_Click() {
    OpenAndClose(QUrl(MakerHomePage()));
}

void FrmAboutvex::Command4_Click() {
    // The address is built as mailto:, then the maker's address, then a subject of the title
    // followed by " program".
    OpenAndClose(QUrl(QStringLiteral("mailto:") + MakerEmail() + QStringLiteral("?Subject=") +
                      ApplicationTitle() + QStringLiteral(" program")));
}

void FrmAboutvex::OpenAndClose(const QUrl& url) {
    // The desktop tells the user itself when nothing can open the address; the box has
    // nothing to add and goes away either way.
    QDesktopServices::openUrl(url);
    close();
}
