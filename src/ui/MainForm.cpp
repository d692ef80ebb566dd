/*
 * Builds the launcher window, wires its controls to handlers, and runs start-up around a folder
 * read on FolderReads. Form_Load starts the read and the progress timer, and showGameList fills
 * the model. On the first read only, showGameList calls finishStartUp, which selects the initial
 * row and loads the stored options; through that selection it also asks for the game's flags,
 * which come back to showGame. showHeld_ holds the window back until releaseShow runs: on the
 * first flags answer, at once when the list has nothing to select, on a progress tick, or before
 * an incomplete-read message. Launches go through BackgroundLaunch, and a started program's early
 * failure is shown in a message box.
 */
#include "ui/MainForm.h"

#include "catalogue/GameEntry.h"
#include "catalogue/GameList.h"
#include "catalogue/HeaderProbe.h"
#include "launch/Launch.h"
#include "launch/StartedProgram.h"
#include "ui/AppIcon.h"
#include "ui/BackgroundLaunch.h"
#include "ui/CheckStates.h"
#include "ui/FixedFrame.h"
#include "ui/Fonts.h"
#include "ui/FrmAboutvex.h"
#include "ui/GameListModel.h"
#include "ui/GameListView.h"
#include "ui/GroupFrameStyle.h"
#include "ui/ListKeys.h"
#include "ui/MessageBox.h"
#include "ui/OptionCheckBox.h"
#include "ui/PlayButton.h"
#include "ui/ReadingPage.h"
#include "ui/StatusPanels.h"
#include "ui/Twips.h"
#include "ui/WindowAccessibility.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include <limits>
#include <utility>

namespace ui {

namespace {

// How often the progress of a long read is shown anew.
constexpr int kProgressInterval = 100; // ms

// Sets the object name and font and returns the control, so that creating, naming and styling fit
// in one expression.
template <typename Control>
Control* named(Control* control, const char* objectName, const QFont& font) {
    control->setObjectName(QLatin1String(objectName));
    control->setFont(font);
    return control;
}

// A hover shows the hint; a screen reader reads the same text as the control's description.
void explain(QWidget* control, const QString& hint) {
    control->setToolTip(hint);
    control->setAccessibleDescription(hint);
}

} // namespace

// The guide comes from the program folder; the selected file name and folder name are left empty,
// so nothing is preselected and the caption is the plain title.
MainForm::MainForm(const QString& programFolder, QWidget* parent)
    : MainForm(FolderView{programFolder, FrmAboutvex::guideInFolder(programFolder), {}, {}},
               parent) {}

MainForm::MainForm(const FolderView& view, QWidget* parent)
    : MainForm(view, HeaderReads{}, parent) {}

// CustomizeWindowHint limits the title bar to the hints listed here; without it the platform's
// default buttons would be added.
MainForm::MainForm(const FolderView& view, HeaderReads reads, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      programFolder_(view.imageFolder), guide_(view.guide),
      pendingSelection_(view.selectedFileName), games_(new GameListModel(this)),
      reads_(new FolderReads(view.imageFolder, std::move(reads), this)),
      launches_(new BackgroundLaunch(this)), progressTimer_(new QTimer(this)) {
    readClassAs(staticMetaObject, QAccessible::Window);
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(view.folderName.isEmpty() ? tr("vexwerk's Tebrix")
                                             : tr("vexwerk's Tebrix — %1").arg(view.folderName));
    setWindowIcon(applicationIcon());
    // The controls must exist before they are placed and connected, and Form_Load comes last so
    // the read's gameListRead signal finds its handler connected.
    createControls();
    placeControls();
    connectHandlers();
    Form_Load();
}

void MainForm::createControls() {
    const QFont small = tahomaFont(kSmallPoints);
    const QFont bold = tahomaFont(kButtonPoints, true);
    setFont(small);
    Frame1 = named(new QGroupBox(tr("Games"), this), "Frame1", small);
    Frame1->setStyle(groupFrameStyle());
    // The list and the reading page share Frame1 and the same rectangle; showListArea shows one of
    // them at a time.
    List1 = named(new GameListView(Frame1), "List1", small);
    List1->useListFont(kListPoints);
    List1->setModel(games_);
    List1->setAccessibleName(tr("Games"));
    const QString listHint = tr("Double-click a game, or press Return, to play it.\n"
                                "Right-click, or press F5, to read the folder again.\n"
                                "The Menu key, or Shift+F10, shows the command line.");
    explain(List1, listHint);
    readingPage_ = new ReadingPage(Frame1);
    readingPage_->hide();
    Frame2 = named(new QGroupBox(tr("Options"), this), "Frame2", small);
    Frame2->setStyle(groupFrameStyle());
    NoCRCCheck = named(new OptionCheckBox(tr("Disable crc"), Frame2), "NoCRCCheck", small);
    EnableCGBCheck =
        named(new OptionCheckBox(tr("Enable Color GameBoy"), Frame2), "EnableCGBCheck", small);
    AutoCGBCheck =
        named(new OptionCheckBox(tr("Use CGB only where applicable"), this), "AutoCGBCheck", small);
    // The box stays greyed, but currentOptions still reads its state and showOptions still sets
    // it, so its stored value survives a save.
    AutoCGBCheck->setEnabled(false);
    explain(AutoCGBCheck,
            tr("Not available: Tebrix passes nothing to the emulator for this option.\n"
               "\"Enable Color GameBoy\" starts every game in Color mode (-cgb)."));
    AltCmdCheck = named(new OptionCheckBox(tr("Use other:"), this), "AltCmdCheck", small);
    AltCmdText = named(new QLineEdit(tr("Text1"), this), "AltCmdText", small);
    AltCmdText->setAccessibleName(tr("Other command"));
    // The stored command is shown and saved back whole, however long.
    AltCmdText->setMaxLength(std::numeric_limits<int>::max());
    Command1 = named(new QPushButton(tr("?"), this), "Command1", bold);
    Command1->setAccessibleName(tr("About"));
    Command2 = named(new PlayButton(tr("Play"), this), "Command2", bold);
    explain(Command2, tr("Left button: start the selected game.\n"
                         "Right or middle button: show the command line without starting it."));
    StatusBar1 = named(new StatusPanels(this), "StatusBar1", small);
    explainOptions();
}

void MainForm::explainOptions() {
    explain(NoCRCCheck, tr("Adds -nocrc to the command line, which turns off the emulator's "
                           "CRC check."));
    explain(EnableCGBCheck, tr("Adds -cgb to the command line: the emulator starts the game in "
                               "Color GameBoy mode."));
    explain(AltCmdCheck, tr("Starts the command in the box below in place of ZAMP; the "
                            "image's path and the switches follow it."));
    explain(AltCmdText, tr("The command that takes ZAMP's place when \"Use other:\" is "
                           "ticked. It is split into words as a shell splits them; nothing in "
                           "it is expanded."));
    explain(Command1, tr("About Tebrix: the version, the home page, e-mail and the guide."));
}

void MainForm::placeControls() {
    fixClientSizeInTwips(this, 5172, 4944);
    keepFrameFixed(this);
    placeInTwips(Frame1, {120, 120, 2412, 4452});
    placeInTwips(List1, {120, 240, 2172, 4080});
    placeInTwips(readingPage_, {120, 240, 2172, 4080});
    placeInTwips(Frame2, {2640, 120, 2412, 852});
    placeInTwips(NoCRCCheck, {120, 240, 1932, 252});
    placeInTwips(EnableCGBCheck, {120, 480, 1932, 252});
    placeInTwips(AutoCGBCheck, {2640, 1080, 2412, 252});
    placeInTwips(AltCmdCheck, {2640, 1440, 972, 252});
    placeInTwips(AltCmdText, {2640, 1680, 2412, 288});
    placeInTwips(Command1, {2640, 4200, 372, 372});
    placeInTwips(Command2, {3120, 4200, 1932, 372});
    placeInTwips(StatusBar1, {0, 4692, 5172, 252});
    fitCaptions({NoCRCCheck, EnableCGBCheck, AutoCGBCheck, AltCmdCheck});
    // screen() can be null when the widget has no screen yet; the window is then left where it is.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void MainForm::connectHandlers() {
    // A change that leaves nothing selected, such as a model reset, does not read flags.
    connect(List1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (List1->selectionModel()->hasSelection())
            List1_Click();
    });
    // Pressing the entry that is already selected changes no selection, so this signal reads its
    // flags again.
    connect(List1, &GameListView::selectedEntryPressed, this, &MainForm::List1_Click);
    connect(List1, &QAbstractItemView::doubleClicked, this, &MainForm::List1_DblClick);
    connect(List1, &GameListView::doubleClickedBelowEntries, this, &MainForm::List1_DblClick);
    // One filter serves both the list and the reading page, so the held-key state carries across
    // the swap between them. A key pressed during a read reaches launchSelected, which refuses.
    auto* keys = new ListKeys(this);
    List1->installEventFilter(keys);
    readingPage_->installEventFilter(keys);
    connect(keys, &ListKeys::playPressed, this, &MainForm::List1_DblClick);
    connect(keys, &ListKeys::commandLinePressed, this,
            [this] { Command2_MouseDown(Qt::RightButton); });
    connect(List1, &GameListView::mouseDown, this, &MainForm::List1_MouseDown);
    connect(Command1, &QPushButton::clicked, this, &MainForm::Command1_Click);
    connect(Command2, &PlayButton::mouseDown, this, &MainForm::Command2_MouseDown);
    auto* rescanKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // Without this, holding F5 would start a new read on every repeat.
    rescanKey->setAutoRepeat(false);
    connect(rescanKey, &QShortcut::activated, this, &MainForm::RefreshGameList);
    connect(readingPage_, &ReadingPage::mouseDown, this, &MainForm::List1_MouseDown);
    connect(reads_, &FolderReads::gameListRead, this, &MainForm::showGameList);
    connect(reads_, &FolderReads::flagsRead, this, &MainForm::showGame);
    connect(launches_, &BackgroundLaunch::started, this, [this](launch::StartedProgram* program) {
        // Each started program gets its own connection, so any program that ends early can report.
        connect(program, &launch::StartedProgram::ended, this, &MainForm::showEarlyFailure);
    });
    connect(progressTimer_, &QTimer::timeout, this, &MainForm::showReadingProgress);
}

QString MainForm::placeholderText() {
    return tr("No GB roms :)");
}

// The rest of start-up follows when the list is in (finishStartUp).
void MainForm::Form_Load() {
    RefreshGameList();
}

void MainForm::finishStartUp() {
    startingUp_ = false;
    // At start-up an empty folder gets the placeholder line. This is the only place it is set,
    // because startingUp_ is cleared just above.
    if (games_->rowCount() > 0) {
        firstGamePending_ = true;
        const QModelIndex first = games_->index(initialRow());
        List1->setCurrentIndex(first);
        List1->scrollTo(first);
    } else {
        games_->setStringList({placeholderText()});
    }
    // showReadingProgress may already have loaded the options, if the read outlasted
    // kProgressDelay.
    if (!optionsLoaded_)
        showStoredOptions();
    List1->setFocus();
    // With no row selected no flags answer will come, so the show is released here.
    if (!firstGamePending_)
        releaseShow();
}

void MainForm::List1_Click() {
    reads_->readFlags(catalogue::FileNameOf(selectedEntry()));
}

void MainForm::showGame(const QString& fileName, catalogue::GameFlags flags) {
    StatusBar1->showGame(fileName, flags.sgb, flags.cgb);
    // The exchange makes only the first flags answer after start-up release the show.
    if (std::exchange(firstGamePending_, false))
        releaseShow();
    emit gameShown();
}

void MainForm::List1_DblClick() {
    launchSelected(Qt::LeftButton);
}

void MainForm::List1_MouseDown(Qt::MouseButton button) {
    if (button == Qt::RightButton)
        RefreshGameList();
}

void MainForm::Command1_Click() {
    // The About box runs modally on the stack and goes when closed.
    FrmAboutvex about(programFolder_, guide_, this);
    about.exec();
}

void MainForm::Command2_MouseDown(Qt::MouseButton button) {
    launchSelected(button);
}

void MainForm::RefreshGameList() {
    reads_->readGameList();
    // If the read finishes within kProgressDelay, the tick finds no progress and stops the timer.
    // It still releases the show, so the window appears by 150 ms even while the first flags are
    // outstanding.
    progressTimer_->start(kProgressDelay);
}

void MainForm::showGameList(const catalogue::GameListRead& read) {
    // Replacing the list resets the model, which drops the old selection.
    games_->setStringList(read.entries);
    showListArea(true);
    if (startingUp_)
        finishStartUp();
    // Deferred to the event loop, so the list is shown and gameListReady emitted before the box
    // opens; releaseShow first, so the window is visible behind the box.
    if (!read.complete)
        QTimer::singleShot(0, this, [this] {
            releaseShow();
            showMessageBox(this, tr("The folder could not be read in full: some images did not "
                                    "answer or could not be read, and are not in the list.\n\n"
                                    "To read the folder again, press the right mouse button in "
                                    "the list, or F5."));
        });
    emit gameListReady();
}

// Past kProgressDelay the window shows how far a read has come, and at start-up appears
// with it; the options can be changed meanwhile.
void MainForm::showReadingProgress() {
    // listProgress is non-null only while the folder is still being read.
    if (const catalogue::ReadProgress* progress = reads_->listProgress()) {
        // Only on the first tick of a read is the list emptied and the reading page brought up.
        if (readingPage_->isHidden()) {
            // The old entries go now rather than when the new ones are in, so a rescan of a
            // big folder never holds both.
            games_->setStringList({});
            showListArea(false);
        }
        readingPage_->showProgress(*progress);
        // Later ticks come every kProgressInterval, 100 ms, until the read ends.
        progressTimer_->start(kProgressInterval);
    } else {
        progressTimer_->stop();
    }
    // showHeld_ still true means the window has not appeared, so it appears with the stored
    // options already in the controls.
    if (showHeld_ && !optionsLoaded_)
        showStoredOptions();
    releaseShow();
}

void MainForm::showListArea(bool list) {
    // Focus moves to the newly visible widget only if one of the two held it; otherwise hiding the
    // focused one would move focus elsewhere.
    const bool focused = List1->hasFocus() || readingPage_->hasFocus();
    readingPage_->setVisible(!list);
    List1->setVisible(list);
    if (focused)
        (list ? static_cast<QWidget*>(List1) : readingPage_)->setFocus();
}

void MainForm::setVisible(bool visible) {
    // While held, a show only creates the native window and records the wish; releaseShow shows it
    // later.
    if (visible && showHeld_) {
        showWanted_ = true;
        // The window exists, unseen, so whoever waits for it to appear can watch it.
        create();
        return;
    }
    QWidget::setVisible(visible);
}

void MainForm::releaseShow() {
    // Runs once: later calls find showHeld_ false and return.
    if (!std::exchange(showHeld_, false))
        return;
    if (showWanted_)
        setVisible(true);
}

bool MainForm::isReading() const {
    return reads_->listProgress() != nullptr || reads_->readingFlags();
}

void MainForm::showStoredOptions() {
    optionsLoaded_ = true;
    showOptions(settings::LoadOptions(*settings::openOptionStore()));
}

void MainForm::launchSelected(Qt::MouseButton button) {
    // During a list read the selection is not meaningful, so nothing starts.
    if (reads_->listProgress()) {
        showMessageBox(this, tr("No game was started: the folder is still being read.\n\n"
                                "Wait until the list of games is shown, then try again."));
        return;
    }
    // The request also carries whether the list holds games rather than only the placeholder line.
    launches_->start(button, launch::LaunchRequest{currentOptions(), selectedEntry(),
                                                   programFolder_, listHoldsGames()});
}

void MainForm::showEarlyFailure(const launch::ProgramEnd& end) {
    // Other endings are ignored here.
    if (end.isEarlyFailure())
        showMessageBox(this, launch::earlyFailureText(end.program, end.signalled, end.status,
                                                      end.errorOutput));
}

settings::OptionValues MainForm::currentOptions() const {
    // Aggregate initialisation: the values must follow the member order of OptionValues (AutoCGB,
    // EnableCGB, NoCRC, AltCmd, command text).
    return settings::OptionValues{
        checkValueFromState(AutoCGBCheck->checkState()),
        checkValueFromState(EnableCGBCheck->checkState()),
        checkValueFromState(NoCRCCheck->checkState()),
        checkValueFromState(AltCmdCheck->checkState()),
        AltCmdText->text(),
    };
}

void MainForm::showOptions(const settings::OptionValues& values) {
    AutoCGBCheck->setCheckState(checkStateFromValue(values.AutoCGBCheck));
    EnableCGBCheck->setCheckState(checkStateFromValue(values.EnableCGBCheck));
    NoCRCCheck->setCheckState(checkStateFromValue(values.NoCRCCheck));
    AltCmdCheck->setCheckState(checkStateFromValue(values.AltCmdCheck));
    AltCmdText->setText(values.AltCmdText);
}

bool MainForm::listHoldsGames() const {
    // The "No GB roms :)" line is the only entry without a file name.
    return games_->rowCount() > 0 &&
           !catalogue::FileNameOf(games_->index(0).data().toString()).isEmpty();
}

// The image named on the command line is selected the first time the list is filled, and
// only then: a rescan later leaves no selection, as it always does.
int MainForm::initialRow() {
    // The exchange empties pendingSelection_, so a later call returns 0. A name that is not in the
    // list also falls back to row 0.
    const QString wanted = std::exchange(pendingSelection_, QString());
    if (wanted.isEmpty())
        return 0;
    for (int row = 0; row < games_->rowCount(); ++row)
        if (catalogue::FileNameOf(games_->index(row).data().toString()) == wanted)
            return row;
    return 0;
}

QString MainForm::selectedEntry() const {
    // Returns an empty string when nothing is selected; only the first selected index is used.
    const QModelIndexList selected = List1->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : selected.first().data().toString();
}

} // namespace ui
