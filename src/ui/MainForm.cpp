#include "MainForm.h"

#include "AppIcon.h"
#include "Application.h"
#include "Fonts.h"
#include "FrmAboutvex.h"
#include "GameEntry.h"
#include "GameList.h"
#include "GameListView.h"
#include "HeaderProbe.h"
#include "Launch.h"
#include "MessageBox.h"
#include "PlayButton.h"
#include "StatusPanels.h"
#include "Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QStringListModel>

namespace {

template <typename Control>
Control* Named(Control* control, const char* objectName, const QFont& font) {
    control->setObjectName(QLatin1String(objectName));
    control->setFont(font);
    return control;
}

} // namespace

MainForm::MainForm(const QString& programFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      programFolder_(programFolder), games_(new QStringListModel(this)) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("vexwerk's Tebrix"));
    setWindowIcon(ApplicationIcon());
    createControls();
    placeControls();
    connectHandlers();
    Form_Load();
}

void MainForm::createControls() {
    const QFont small = TahomaFont(kSmallPoints);
    const QFont bold = TahomaFont(kButtonPoints, true);
    setFont(small);
    Frame1 = Named(new QGroupBox(QStringLiteral("Games"), this), "Frame1", small);
    List1 = Named(new GameListView(Frame1), "List1", CourierFont(kListPoints));
    List1->setModel(games_);
    List1->setAccessibleName(QStringLiteral("Games"));
    Frame2 = Named(new QGroupBox(QStringLiteral("Options"), this), "Frame2", small);
    NoCRCCheck = Named(new QCheckBox(QStringLiteral("Disable crc"), Frame2), "NoCRCCheck", small);
    EnableCGBCheck = Named(new QCheckBox(QStringLiteral("Enable Color GameBoy"), Frame2),
                           "EnableCGBCheck", small);
    AutoCGBCheck = Named(new QCheckBox(QStringLiteral("Use CGB only where applicable"), this),
                         "AutoCGBCheck", small);
    AutoCGBCheck->setEnabled(false);
    AltCmdCheck = Named(new QCheckBox(QStringLiteral("Use other:"), this), "AltCmdCheck", small);
    AltCmdText = Named(new QLineEdit(QStringLiteral("Text1"), this), "AltCmdText", small);
    AltCmdText->setAccessibleName(QStringLiteral("Other command"));
    Command1 = Named(new QPushButton(QStringLiteral("?"), this), "Command1", bold);
    Command1->setAccessibleName(QStringLiteral("About"));
    Command2 = Named(new PlayButton(QStringLiteral("Play"), this), "Command2", bold);
    StatusBar1 = Named(new StatusPanels(this), "StatusBar1", small);
}

void MainForm::placeControls() {
    FixClientSizeInTwips(this, 5172, 4944);
    PlaceInTwips(Frame1, {120, 120, 2412, 4452});
    PlaceInTwips(List1, {120, 240, 2172, 4080});
    PlaceInTwips(Frame2, {2640, 120, 2412, 852});
    PlaceInTwips(NoCRCCheck, {120, 240, 1932, 252});
    PlaceInTwips(EnableCGBCheck, {120, 480, 1932, 252});
    PlaceInTwips(AutoCGBCheck, {2640, 1080, 2412, 252});
    PlaceInTwips(AltCmdCheck, {2640, 1440, 972, 252});
    PlaceInTwips(AltCmdText, {2640, 1680, 2412, 288});
    PlaceInTwips(Command1, {2640, 4200, 372, 372});
    PlaceInTwips(Command2, {3120, 4200, 1932, 372});
    PlaceInTwips(StatusBar1, {0, 4692, 5172, 252});
    for (QWidget* captioned : {NoCRCCheck, EnableCGBCheck, AutoCGBCheck, AltCmdCheck})
        ShrinkFontToFit(captioned);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void MainForm::connectHandlers() {
    connect(List1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (List1->selectionModel()->hasSelection())
            List1_Click();
    });
    connect(List1, &QAbstractItemView::doubleClicked, this, &MainForm::List1_DblClick);
    connect(List1, &GameListView::mouseDown, this, &MainForm::List1_MouseDown);
    connect(Command1, &QPushButton::clicked, this, &MainForm::Command1_Click);
    connect(Command2, &PlayButton::mouseDown, this, &MainForm::Command2_MouseDown);
}

void MainForm::Form_Load() {
    RefreshGameList();
    if (games_->rowCount() > 0)
        List1->setCurrentIndex(games_->index(0));
    else
        games_->setStringList({kPlaceholder});
    LoadOptions();
}

void MainForm::List1_Click() {
    const QString fileName = FileNameOf(SelectedEntry());
    const QString path = PathInFolder(programFolder_, fileName);
    StatusBar1->showGame(fileName, ReadSgbFlag(path) == kSgbText,
                         ReadColorFlag(path) == kColorText);
}

void MainForm::List1_DblClick() {
    Launch(Qt::LeftButton);
}

void MainForm::List1_MouseDown(Qt::MouseButton button) {
    if (button == Qt::RightButton)
        RefreshGameList();
}

void MainForm::Command1_Click() {
    FrmAboutvex about(programFolder_, this);
    about.exec();
}

void MainForm::Command2_MouseDown(Qt::MouseButton button) {
    Launch(button);
}

void MainForm::RefreshGameList() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    ::RefreshGameList(*games_, programFolder_);
}

void MainForm::LoadOptions() {
    ShowOptions(::LoadOptions(*OpenOptionStore()));
}

void MainForm::Launch(Qt::MouseButton button) {
    const auto store = OpenOptionStore();
    ::Launch(button, LaunchRequest{CurrentOptions(), SelectedEntry(), programFolder_}, *store,
             [this](const QString& text) { ShowTebrixMessage(this, text); });
}

OptionValues MainForm::CurrentOptions() const {
    return OptionValues{
        CheckValueFromState(AutoCGBCheck->checkState()),
        CheckValueFromState(EnableCGBCheck->checkState()),
        CheckValueFromState(NoCRCCheck->checkState()),
        CheckValueFromState(AltCmdCheck->checkState()),
        AltCmdText->text(),
    };
}

void MainForm::ShowOptions(const OptionValues& values) {
    AutoCGBCheck->setCheckState(CheckStateFromValue(values.AutoCGBCheck));
    EnableCGBCheck->setCheckState(CheckStateFromValue(values.EnableCGBCheck));
    NoCRCCheck->setCheckState(CheckStateFromValue(values.NoCRCCheck));
    AltCmdCheck->setCheckState(CheckStateFromValue(values.AltCmdCheck));
    AltCmdText->setText(values.AltCmdText);
}

QString MainForm::SelectedEntry() const {
    const QModelIndexList selected = List1->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : selected.first().data().toString();
}
