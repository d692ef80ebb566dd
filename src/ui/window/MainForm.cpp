/*
 * The main window: it lists the game images of one folder, shows the selected game's flags in the
 * status bar, holds the emulator options and starts the selected game. The game list, the flags
 * and the stored options are read in the background by FolderReads and StoredOptionsLoader, whose
 * signals come back to showGameList, showGame and showStoredOptions. Those handlers move startUp_
 * through its stages, so the window appears either with a progress page once kProgressDelay has
 * passed, or with list, first game and options complete. Another folder, from Ctrl+O or a drop, is
 * opened through an OpeningWait held in look_, and then showFolder resets the per-folder state and
 * reads again. launchSelected hands the on-screen options to BackgroundLaunch, which saves them
 * only when the stored ones were read.
 */
#include "ui/window/MainForm.h"

#include "catalogue/FolderListing.h"
#include "catalogue/GameEntry.h"
#include "catalogue/GameList.h"
#include "catalogue/HeaderProbe.h"
#include "common/Guide.h"
#include "launch/Launch.h"
#include "launch/StartedProgram.h"
#include "settings/OptionSettings.h"
#include "ui/access/WindowAccessibility.h"
#include "ui/background/BackgroundLaunch.h"
#include "ui/background/StoredOptionsLoader.h"
#include "ui/controls/CheckStates.h"
#include "ui/controls/OptionCheckBox.h"
#include "ui/controls/PlayButton.h"
#include "ui/folders/FolderChooser.h"
#include "ui/folders/FolderFollow.h"
#include "ui/folders/FolderLook.h"
#include "ui/folders/FolderOpening.h"
#include "ui/folders/FolderReads.h"
#include "ui/folders/OpeningWait.h"
#include "ui/list/GameFinder.h"
#include "ui/list/GameListModel.h"
#include "ui/list/GameListView.h"
#include "ui/list/ListKeys.h"
#include "ui/list/ReadingPage.h"
#include "ui/list/StatusPanels.h"
#include "ui/look/Fonts.h"
#include "ui/look/GroupFrameStyle.h"
#include "ui/window/AppIcon.h"
#include "ui/window/FrmAboutvex.h"
#include "ui/window/MessageDialog.h"
#include "ui/window/ScreenCentre.h"
#include "ui/window/Twips.h"
#include "ui/window/WindowManagerHints.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QShortcut>
#include <QTimer>

#include <limits>
#include <utility>

namespace ui {

namespace {

// How often the progress of a long read is shown anew.
constexpr int kProgressInterval = 100; // ms

// Returns the control it was given, so a control can be made, named and given its font in one
// expression.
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

// The one local file or folder a drag carries; empty for anything else.
QString droppedPath(const QMimeData* data) {
    // Only a drag of exactly one URL that names a local file counts; two files or a web address
    // give an empty path, and dragEnterEvent then refuses the drop.
    const QList<QUrl> urls = data->urls();
    return urls.size() == 1 && urls.first().isLocalFile() ? urls.first().toLocalFile() : QString();
}

} // namespace

// A window on the program's own folder, with the program's guide, no image to select and no folder
// name, so the caption stays the plain one.
MainForm::MainForm(const QString& programFolder, QWidget* parent)
    : MainForm(FolderView{programFolder, common::programGuideUrl(), {}, {}}, parent) {}

MainForm::MainForm(const FolderView& view, QWidget* parent)
    : MainForm(view, HeaderReads{}, parent) {}

// reads_ takes the view's image folder from the start; programFolder_ holds that same folder,
// which launches and the About box use.
MainForm::MainForm(const FolderView& view, HeaderReads reads, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      programFolder_(view.imageFolder), guide_(view.guide),
      pendingSelection_(view.selectedFileName), games_(new GameListModel(this)),
      reads_(new FolderReads(view.imageFolder, std::move(reads), this)),
      launches_(new BackgroundLaunch(this)), progressTimer_(new QTimer(this)),
      optionsRead_(new StoredOptionsLoader(this)) {
    readClassAs(staticMetaObject, QAccessible::Window);
    setObjectName(QStringLiteral("MainForm"));
    showCaption(view.folderName);
    setWindowIcon(applicationIcon());
    setAcceptDrops(true);
    // The order matters: connectHandlers creates follow_, which RefreshGameList in Form_Load
    // dereferences, and the reads' signals are connected before Form_Load starts any read.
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
    // Both frames share the one application-wide frame style.
    Frame1->setStyle(groupFrameStyle());
    // The list and readingPage_ are children of Frame1 and take the same rectangle; showListArea
    // shows exactly one of them.
    List1 = named(new GameListView(Frame1), "List1", small);
    List1->useListFont(kListPoints);
    List1->setModel(games_);
    List1->setAccessibleName(tr("Games"));
    const QString listHint = tr("Double-click a game, or press Return, to play it.\n"
                                "Right-click, or press F5, to read the folder again.\n"
                                "The Menu key, or Shift+F10, shows the command line.\n"
                                "Ctrl+O, or a folder dropped here, opens another folder.\n"
                                "Ctrl+F finds a game by a part of its title or file name.");
    explain(List1, listHint);
    readingPage_ = new ReadingPage(Frame1);
    readingPage_->hide();
    Frame2 = named(new QGroupBox(tr("Options"), this), "Frame2", small);
    Frame2->setStyle(groupFrameStyle());
    NoCRCCheck = named(new OptionCheckBox(tr("Disable crc"), Frame2), "NoCRCCheck", small);
    EnableCGBCheck =
        named(new OptionCheckBox(tr("Enable Color GameBoy"), Frame2), "EnableCGBCheck", small);
    // This box is a child of the window, not of the Options frame, and is placed below it. Its
    // state is still shown from, and taken into, the option values like the others.
    AutoCGBCheck =
        named(new OptionCheckBox(tr("Use CGB only where applicable"), this), "AutoCGBCheck", small);
    AutoCGBCheck->setEnabled(false);
    explain(AutoCGBCheck,
            tr("Not available: Tebrix passes nothing to the emulator for this option.\n"
               "\"Enable Color GameBoy\" starts every game in Color mode (-cgb)."));
    AltCmdCheck = named(new OptionCheckBox(tr("Use other:"), this), "AltCmdCheck", small);
    // "Text1" stands only until the stored options arrive; showStoredOptions always sets the box,
    // with default values when nothing was read.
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
    explain(NoCRCCheck, tr("Adds -nocrc to the command line: ZAMP then skips its CRC check. "
                           "With \"Use other:\", another emulator may read the switch "
                           "otherwise."));
    explain(EnableCGBCheck, tr("Adds -cgb to the command line: ZAMP then starts the game in "
                               "Color GameBoy mode. With \"Use other:\", another emulator may "
                               "read the switch otherwise."));
    explain(AltCmdCheck, tr("Starts the command in the box below in place of ZAMP; the "
                            "image's path and the switches follow it."));
    explain(AltCmdText, tr("The command that takes ZAMP's place when \"Use other:\" is "
                           "ticked. It is split into words as a shell splits them; nothing in "
                           "it is expanded."));
    explain(Command1, tr("About Tebrix: the version, the home page, e-mail and the guide."));
}

void MainForm::placeControls() {
    // In twips, 1440 to the inch: at 96 DPI, 15 twips make a pixel, so about 345 by 330 pixels.
    fixClientSizeInTwips(this, 5172, 4944);
    keepFrameFixed(this);
    keepCentredOnScreen(this);
    placeInTwips(Frame1, {120, 120, 2412, 4452});
    // Relative to Frame1: it starts at 120 twips from the frame's left edge and ends at 120 + 2172
    // = 2292, leaving the same 120 on the right of the 2412-twip frame.
    placeInTwips(List1, {120, 240, 2172, 4080});
    List1->keepWholeEntries();
    // The same rectangle as the list, so swapping the two moves nothing.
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
}

void MainForm::connectHandlers() {
    // A selection that is cleared, as when the list is filled anew, starts no flags read for an
    // empty entry.
    connect(List1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (List1->selectionModel()->hasSelection())
            List1_Click();
    });
    connect(List1, &GameListView::selectedEntryPressed, this, &MainForm::List1_Click);
    connect(List1, &QAbstractItemView::doubleClicked, this, &MainForm::List1_DblClick);
    connect(List1, &GameListView::doubleClickedBelowEntries, this, &MainForm::List1_DblClick);
    // The key filter is on the reading page too, so Return still reaches launchSelected while a
    // read runs and gets its "still being read" answer.
    auto* keys = new ListKeys(this);
    List1->installEventFilter(keys);
    readingPage_->installEventFilter(keys);
    connect(keys, &ListKeys::playPressed, this, &MainForm::List1_DblClick);
    // The command-line key acts as a right press on Play, which shows the command line without
    // starting the game.
    connect(keys, &ListKeys::commandLinePressed, this,
            [this] { Command2_MouseDown(Qt::RightButton); });
    connect(List1, &GameListView::mouseDown, this, &MainForm::List1_MouseDown);
    connect(Command1, &QPushButton::clicked, this, &MainForm::Command1_Click);
    connect(Command2, &PlayButton::mouseDown, this, &MainForm::Command2_MouseDown);
    auto* rescanKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // Holding F5 starts one read, not a read for each repeat.
    rescanKey->setAutoRepeat(false);
    connect(rescanKey, &QShortcut::activated, this, &MainForm::RefreshGameList);
    new GameFinder(List1, this);
    follow_ = new FolderFollow(List1, this);
    // The selected image was rewritten on disk, so its flags are read again.
    connect(follow_, &FolderFollow::selectedImageRewritten, this, &MainForm::List1_Click);
    follow_->setFolder(programFolder_);
    auto* openKey = new QShortcut(QKeySequence::Open, this);
    openKey->setAutoRepeat(false);
    connect(openKey, &QShortcut::activated, this, &MainForm::openChosenFolder);
    connect(readingPage_, &ReadingPage::mouseDown, this, &MainForm::List1_MouseDown);
    connect(reads_, &FolderReads::gameListRead, this, &MainForm::showGameList);
    connect(reads_, &FolderReads::flagsRead, this, &MainForm::showGame);
    // Each program started gets its end watched, so a start that fails at once is reported.
    connect(launches_, &BackgroundLaunch::started, this, [this](launch::StartedProgram* program) {
        connect(program, &launch::StartedProgram::ended, this, &MainForm::showEarlyFailure);
    });
    connect(progressTimer_, &QTimer::timeout, this, &MainForm::showReadingProgress);
    // When the stored options could not be read, the state becomes Unread and defaults are shown;
    // launchSelected then saves nothing.
    connect(optionsRead_, &StoredOptionsLoader::read, this,
            [this](const settings::OptionValues& values) {
                showStoredOptions(StoredOptions::Shown, values);
            });
    connect(optionsRead_, &StoredOptionsLoader::notRead, this,
            [this] { showStoredOptions(StoredOptions::Unread, {}); });
}

// For example, a folder name of "roms" gives "vexwerk's Tebrix — roms".
void MainForm::showCaption(const QString& folderName) {
    setWindowTitle(folderName.isEmpty() ? tr("vexwerk's Tebrix")
                                        : tr("vexwerk's Tebrix — %1").arg(folderName));
}

void MainForm::openChosenFolder() {
    // An empty folder is treated as nothing chosen, and nothing opens.
    const QByteArray folder = chooseImageFolder(this);
    if (!folder.isEmpty())
        openPath(folder);
}

// Accepting here is what lets the drop happen at all.
void MainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedPath(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainForm::dropEvent(QDropEvent* event) {
    const QString path = droppedPath(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Turned into the local 8-bit bytes that openPath takes, as the chooser gives them.
    openPath(QFile::encodeName(path));
}

void MainForm::openPath(const QByteArray& path) {
    // A second opening while one still waits replaces it; deleting a null look_ does nothing.
    delete look_;
    look_ = new OpeningWait(FolderLook::atPath(path, guide_), openingText(QFile::decodeName(path)),
                            kQuietLook, this);
    connect(look_, &OpeningWait::answered, this, &MainForm::showOpening);
    // Deleted later, since the look is still inside its own signal.
    connect(look_, &OpeningWait::cancelled, this,
            [this] { std::exchange(look_, nullptr)->deleteLater(); });
}

void MainForm::showOpening(const FolderOpening& opening) {
    // look_ is cleared before the deletion is queued, so a later openPath does not delete it
    // twice.
    std::exchange(look_, nullptr)->deleteLater();
    if (!opening.error.isEmpty()) {
        // After the look's signal has returned: a message box must not wait inside it.
        QTimer::singleShot(0, this, [this, text = opening.error] { showMessageBox(this, text); });
        return;
    }
    showFolder(opening.view);
    rememberShown(opening);
}

// The new folder is read and shown as at start-up: its first game, or the image named,
// selected, or the placeholder; the options on the screen stay as they are.
void MainForm::showFolder(const FolderView& view) {
    programFolder_ = view.imageFolder;
    pendingSelection_ = view.selectedFileName;
    showCaption(view.folderName);
    // The old folder's game leaves the status bar at once.
    StatusBar1->showGame({}, false, false);
    reads_->setFolder(view.imageFolder);
    follow_->setFolder(view.imageFolder);
    // Makes the showGameList of the read started just below select the first game, or the named
    // one.
    newFolder_ = true;
    RefreshGameList();
}

// listHoldsGames relies on this line having no file name.
QString MainForm::placeholderText() {
    return tr("No GB roms :)");
}

// Both reads start here; the rest of start-up follows as they come in (see StartUp).
void MainForm::Form_Load() {
    // The list read and the options read run side by side.
    RefreshGameList();
    optionsRead_->start();
}

// Until the window may appear, create() only builds the native window; advanceStartUp shows it
// later because showWanted_ is now set.
void MainForm::showWhenReady() {
    showWanted_ = true;
    if (startUp_ == StartUp::Progress || startUp_ >= StartUp::Shown)
        show();
    else
        create(); // the window exists, unseen, so whoever waits for it to appear can watch it
}

// Stages only move forward. Shown becomes Ready when the options are no longer being read, since
// nothing is left to wait for.
void MainForm::advanceStartUp(StartUp stage) {
    if (stage <= startUp_)
        return;
    if (stage == StartUp::Shown && storedOptions_ != StoredOptions::Reading)
        stage = StartUp::Ready;
    startUp_ = stage;
    if (showWanted_ && (stage == StartUp::Progress || stage >= StartUp::Shown))
        show();
    if (stage == StartUp::Ready)
        emit gameListReady();
}

// With its list in, a window still held back waits for the options too, within the delay:
// the delay's timer runs until it first fires.
MainForm::StartUp MainForm::listShownStage() const {
    // After the delay's first firing, showReadingProgress either restarts the timer while startUp_
    // is Progress or stops it, so heldBack is false from then on. A list in before the delay while
    // the options are still being read gives Options; anything else gives Shown.
    const bool heldBack = startUp_ != StartUp::Progress && progressTimer_->isActive();
    return heldBack && storedOptions_ == StoredOptions::Reading ? StartUp::Options : StartUp::Shown;
}

// The first read of a folder is in: at start-up, or after another folder was opened.
void MainForm::selectFirstGame() {
    // Taken out, so only the first fill of a folder looks for the named image.
    const QString wanted = std::exchange(pendingSelection_, QString());
    const int row = initialRow(wanted);
    if (row >= 0) {
        const QModelIndex first = games_->index(row);
        // With the selectionChanged handler connected in connectHandlers, the selection made here
        // starts the flags read that the FirstGame stage waits for.
        List1->setCurrentIndex(first);
        List1->scrollTo(first);
    } else if (games_->rowCount() == 0 && folderError_ == 0) {
        games_->setStringList({placeholderText()});
    }
    if (row < 0 && !wanted.isEmpty())
        QTimer::singleShot(0, this, [this, wanted] {
            showMessageBox(this, tr("The image %1 is not in the list, so no game is selected.\n\n"
                                    "The list leaves out images whose names are not valid text "
                                    "and images that could not be read.")
                                     .arg(wanted));
        });
    List1->setFocus();
    // A window held back waits for the first game's flags too; one that shows the read's
    // progress shows the list at once.
    advanceStartUp(row >= 0 && startUp_ == StartUp::Reading ? StartUp::FirstGame
                                                            : listShownStage());
}

void MainForm::List1_Click() {
    reads_->readFlags(catalogue::FileNameOf(selectedEntry()));
}

void MainForm::showGame(const QString& fileName, catalogue::GameFlags flags) {
    StatusBar1->showGame(fileName, flags.sgb, flags.cgb);
    // Only the first game's flags move start-up on; later ones just update the status bar.
    if (startUp_ == StartUp::FirstGame)
        advanceStartUp(listShownStage());
    emit gameShown();
}

void MainForm::List1_DblClick() {
    launchSelected(Qt::LeftButton);
}

void MainForm::List1_MouseDown(Qt::MouseButton button) {
    // A right press in the list or on the reading page reads the folder again.
    if (button == Qt::RightButton)
        RefreshGameList();
}

void MainForm::Command1_Click() {
    // A new modal box each time, gone when exec returns.
    FrmAboutvex about(programFolder_, guide_, this);
    about.exec();
}

void MainForm::Command2_MouseDown(Qt::MouseButton button) {
    launchSelected(button);
}

void MainForm::RefreshGameList() {
    // Each refresh restarts the delay; a read that ends before it fires never shows the progress
    // page.
    follow_->listReadStarted();
    reads_->readGameList();
    progressTimer_->start(kProgressDelay);
}

void MainForm::showGameList(const catalogue::GameListRead& read) {
    // Kept for launchSelected and readFailureText.
    folderError_ = read.folderError;
    games_->setStringList(read.entries);
    // A list filled anew shows its top, as a list box does, not where the old one was.
    List1->scrollToTop();
    showListArea(true);
    // Taken before selectFirstGame, which may reach Ready and emit gameListReady itself, so the
    // signal is not sent twice for one read.
    const bool wasReady = startUp_ == StartUp::Ready;
    if (std::exchange(newFolder_, false))
        selectFirstGame();
    follow_->listShown();
    // An incomplete read still lets start-up reach Shown, so the window appears behind the
    // message.
    if (!read.complete)
        QTimer::singleShot(0, this, [this, text = readFailureText()] {
            advanceStartUp(StartUp::Shown);
            showMessageBox(this, text);
        });
    if (wasReady)
        emit gameListReady();
}

QString MainForm::readFailureText() const {
    if (folderError_ != 0)
        return tr("%1\n\nTo read the folder again, press the right mouse button in the list, or "
                  "F5.")
            .arg(folderUnreadableText());
    return tr("The folder could not be read in full: some images did not "
              "answer or could not be read, and are not in the list.\n\n"
              "To read the folder again, press the right mouse button in "
              "the list, or F5.");
}

QString MainForm::folderUnreadableText() const {
    return catalogue::folderUnreadableText(QDir(programFolder_).absolutePath(), folderError_);
}

// Past kProgressDelay the window shows how far a read has come, and at start-up appears
// with it; the options can be changed meanwhile.
void MainForm::showReadingProgress() {
    if (const catalogue::ReadProgress* progress = reads_->listProgress()) {
        // The first tick of a read swaps the list for the progress page.
        if (readingPage_->isHidden()) {
            // The old entries go now rather than when the new ones are in, so a rescan of a
            // big folder never holds both.
            games_->setStringList({});
            showListArea(false);
        }
        readingPage_->showProgress(*progress);
        progressTimer_->start(kProgressInterval);
        advanceStartUp(StartUp::Progress);
    } else {
        // The read has ended; showGameList shows the list.
        progressTimer_->stop();
    }
    // The first game's flags, or the options, take longer: the window is shown without them.
    if (startUp_ == StartUp::FirstGame || startUp_ == StartUp::Options)
        advanceStartUp(StartUp::Shown);
}

void MainForm::showListArea(bool list) {
    // Focus follows the swap only when the list or the page held it.
    const bool focused = List1->hasFocus() || readingPage_->hasFocus();
    readingPage_->setVisible(!list);
    List1->setVisible(list);
    if (focused)
        (list ? static_cast<QWidget*>(List1) : readingPage_)->setFocus();
}

bool MainForm::isReading() const {
    return reads_->listProgress() != nullptr || reads_->readingFlags() || optionsRead_->isReading();
}

void MainForm::showStoredOptions(StoredOptions state, const settings::OptionValues& values) {
    storedOptions_ = state;
    showOptions(values);
    // Options arriving after the list and first game finish start-up.
    if (startUp_ == StartUp::Options || startUp_ == StartUp::Shown)
        advanceStartUp(StartUp::Ready);
}

void MainForm::launchSelected(Qt::MouseButton button) {
    const settings::OptionValues options = currentOptions();
    // Only options read back from storage are saved; when they were not read, a press that starts
    // nothing shows its message in a box instead.
    const bool saveOptions = storedOptions_ == StoredOptions::Shown;
    // A press that can start nothing still saves the options, as every press does.
    const auto startNothing = [&](const QString& text) {
        if (saveOptions)
            launches_->saveOptions(options, text);
        else
            showMessageBox(this, text);
    };
    if (reads_->listProgress()) {
        startNothing(tr("No game was started: the folder is still being read.\n\n"
                        "Wait until the list of games is shown, then try again."));
        return;
    }
    // The launch would call a folder it could not list one without images.
    if (folderError_ != 0) {
        startNothing(folderUnreadableText());
        return;
    }
    // The last field tells the launch whether the list holds games or only the placeholder.
    launch::LaunchRequest request{options, selectedEntry(), programFolder_, listHoldsGames()};
    request.saveOptions = saveOptions;
    launches_->start(button, request);
}

void MainForm::showEarlyFailure(const launch::ProgramEnd& end) {
    // Shown later, outside the ended signal's delivery.
    if (end.isEarlyFailure())
        showMessageBoxLater(
            this, launch::earlyFailureText(end.program, end.signalled, end.status, end.output));
}

settings::OptionValues MainForm::currentOptions() const {
    // The values go in by position: AutoCGB, EnableCGB, NoCRC, AltCmd and then the command, the
    // same order showOptions sets them in.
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

// Row 0 is enough, since the placeholder is only ever set as the whole list.
bool MainForm::listHoldsGames() const {
    // The "No GB roms :)" line is the only entry without a file name.
    return games_->rowCount() > 0 &&
           !catalogue::FileNameOf(games_->index(0).data().toString()).isEmpty();
}

// The image named on the command line is selected the first time the list is filled, and
// only then: a rescan later leaves no selection, as it always does. Without one named, the
// first game is selected. -1 when there is no game, or the named image is not listed: another
// game selected in its place would be the one Return plays.
int MainForm::initialRow(const QString& wanted) const {
    // For example, with no name and three entries this gives 0; with no entries it gives -1; a
    // named image found in row 2 gives 2.
    if (wanted.isEmpty())
        return games_->rowCount() > 0 ? 0 : -1;
    for (int row = 0; row < games_->rowCount(); ++row)
        if (catalogue::FileNameOf(games_->index(row).data().toString()) == wanted)
            return row;
    return -1;
}

QString MainForm::selectedEntry() const {
    const QModelIndexList selected = List1->selectionModel()->selectedIndexes();
    // An empty string when nothing is selected; otherwise the text of the first selected entry.
    return selected.isEmpty() ? QString() : selected.first().data().toString();
}

} // namespace ui
