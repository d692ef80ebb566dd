/*
 * Drives a real MainForm over a temporary folder of cartridge images and checks what a user sees
 * and gets: the list and its selection, the status panels, launches by Play, double-click, Return
 * and held keys, the stored options, the twips layout, tooltips, accessibility and how text and
 * frames are drawn. Before each case, init deletes the option store, makes a new folder and arms
 * emulator_ for one start; openForm then builds the window and settle waits until its reads are
 * in. A launch runs on BackgroundLaunch's thread, so launchBy waits for its finished signal, and a
 * ModalWatcher made before the gesture records any message box shown meanwhile. Most cases compare
 * entries(), selectedRow() and status() with the values of their data rows.
 */
#include "CartridgeImages.h"
#include "Ink.h"
#include "Isolation.h"
#include "ModalWatcher.h"
#include "ReadLatch.h"
#include "StandInEmulator.h"
#include "UiTests.h"
#include "catalogue/GameEntry.h"
#include "launch/Launch.h"
#include "launch/Messages.h"
#include "settings/OptionSettings.h"
#include "ui/background/BackgroundLaunch.h"
#include "ui/look/Fonts.h"
#include "ui/window/MainForm.h"
#include "ui/window/Twips.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLockFile>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStringListModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace catalogue;
using namespace settings;
using namespace launch;
using namespace ui;

namespace {

// The three status-bar facts a case compares: the file name panel's text and whether the SGB and
// CGB panels are enabled. The defaulted == compares all three, so one QCOMPARE of two Status
// values fails when any of them differs.
struct Status {
    QString fileName;
    bool sgb;
    bool cgb;
    bool operator==(const Status&) const = default;
};

// Expected entries are built with the same makeGameEntry call, not written out by hand, so a list
// of them compares equal to entries() only if title and file name both match.
QString entryOf(const QString& title, const QString& fileName) {
    return makeGameEntry(title, fileName);
}

// What a label or tooltip with this text shows: Qt draws a text that looks like markup as
// markup.
QString shownText(const QString& text) {
    // A plain string comes back unchanged; only text that Qt would take for markup is parsed. So a
    // tooltip that holds a raw "<b>x.gb" comes back as "x.gb", which makes the markup row of
    // entriesTellTheirFileNames fail.
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    // The document renders the markup, and toPlainText gives the characters that end up on screen,
    // with entities such as &amp; turned into the character they name.
    document.setHtml(text);
    return document.toPlainText();
}

} // namespace

// Lets Status be a QTest data column, as in folderViewSelectsTheNamedImage_data, and be read back
// with QFETCH.
Q_DECLARE_METATYPE(Status)

namespace QTest {
// The text QCOMPARE prints for a Status that does not match, for example "alpha.gb sgb=false
// cgb=false". QTest frees the returned buffer with delete[], which is why the text is copied with
// qstrdup.
template <> char* toString(const Status& status) {
    return qstrdup(QStringLiteral("%1 sgb=%2 cgb=%3")
                       .arg(status.fileName)
                       .arg(status.sgb)
                       .arg(status.cgb)
                       .toUtf8()
                       .constData());
}
} // namespace QTest

// Each private slot is one test case, and a slot ending in _data supplies the rows that its
// namesake runs once per row. The three owned members are the only state shared between a case's
// helpers.
class TestMainForm : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpSelectsTheFirstGame();
    void startUpWithoutImagesShowsThePlaceholder();
    void folderViewSelectsTheNamedImage_data();
    void folderViewSelectsTheNamedImage();
    void folderViewNamesTheFolderInTheCaption();
    void folderViewPlaysInTheFolderOfImages();
    void selectionShowsTheGame_data();
    void selectionShowsTheGame();
    void placeholderAndVanishedFilesAreHarmless_data();
    void placeholderAndVanishedFilesAreHarmless();
    void rightPressInTheListRescans_data();
    void rightPressInTheListRescans();
    void otherPressesInTheListDoNotRescan();
    void doubleClickStartsTheGame();
    void playButtons_data();
    void playButtons();
    void keyboardNeverPlays();
    void playLeavesTheWindowFree();
    void closingDuringPlaysSaveLosesNothing();
    void renamedImageShowsTheWarningThenStarts();
    void optionsAreStoredOnlyByPlay();
    void storedOptionsAreShownAtStartUp();
    void optionsSurviveATemporaryFolderThatTakesNoFiles();
    void windowFrame();
    void controlGeometry_data();
    void controlGeometry();
    void twipsConversion_data();
    void twipsConversion();
    void noCaptionIsCutOff();
    void aboutBoxIsModalAndOwned();
    void assistiveTechnologyReadsTheWindow();
    void entriesTellTheirFileNames_data();
    void entriesTellTheirFileNames();
    void toolTipsExplainTheControls_data();
    void toolTipsExplainTheControls();
    void flagPanelsSayWhatTheGameSupports();
    void returnPlaysTheSelectedGame_data();
    void returnPlaysTheSelectedGame();
    void heldKeyActsOnce_data();
    void heldKeyActsOnce();
    void arrowAfterARescanSelectsTheFirstGame_data();
    void arrowAfterARescanSelectsTheFirstGame();
    void f5ReadsTheFolderAgain_data();
    void f5ReadsTheFolderAgain();
    void focusStartsOnTheListAndNeverRestsOnPlay();
    void clickOnTheSelectedGameReadsItAgain();
    void fileNamePanelShowsPlainText();
    void listHasNoHorizontalScrollBar();
    void listShowsTwentyGames();
    void listShowsWholeEntriesOnly();
    void everyCharacterDrawsInItsCell();
    void rescanShowsTheTopOfTheList_data();
    void rescanShowsTheTopOfTheList();
    void greyedBoxTurnsCheckedThenToggles_data();
    void greyedBoxTurnsCheckedThenToggles();
    void statusPanelsKeepTheirPlaces();
    void optionCaptionsAtTheirSize();
    void optionBoxesStayInsideTheirFrame();
    void optionFrameBorderClearsItsBoxes_data();
    void optionFrameBorderClearsItsBoxes();
    void tahomaStandInIsUsedWhenInstalled();
    void boldCaptionsReadBold_data();
    void boldCaptionsReadBold();
    void longCommandLineStaysOnScreen();
    void longStoredCommandIsKeptWhole();
    void earlyFailureIsShown();
    void earlyFailureLeftOpenOutlivesItsProgram();
    void oneLaunchWaitsOnAFolderThatDoesNotAnswer();
    void playsPressActionActsAsALeftPress();
    void listKeepsItsSelection_data();
    void listKeepsItsSelection();
    void doubleClickBelowTheEntriesPlaysTheSelectedGame();
    void emptyFolderSaysSo_data();
    void emptyFolderSaysSo();
    void listShowsWhereTheFocusIs();
    void placeholderLooksUnselected_data();
    void placeholderLooksUnselected();

private:
    void addGames();
    void addManyGames(int count);
    void openForm();
    void settle();
    QListView* list() const { return form_->findChild<QListView*>("List1"); }
    QStringList entries() const;
    int selectedRow() const;
    Status status() const;
    QPoint rowCentre(int row) const;
    void pressPlay(Qt::MouseButton button);
    void launchBy(const std::function<void()>& gesture);
    void doublePress(Qt::MouseButton button, QPoint where);
    void doubleClick(QPoint where);
    QString hoverText(QWidget* widget, QPoint where) const;
    QAccessibleInterface* accessibleEntry(int row) const;
    // A control the test needs. A missing one fails the run here, by name, in every build,
    // instead of a crash on a null pointer further on.
    template <typename T> T* control(const char* name) const {
        // Searches every descendant of the window by both type and object name, so a control that
        // exists under another type is reported as missing too.
        T* found = form_->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("The main window has no %s named %s", T::staticMetaObject.className(), name);
        return found;
    }

    // The folder that every case lists. Each case gets a new QTemporaryDir, so images written by
    // one case never show up in the next.
    std::unique_ptr<QTemporaryDir> folder_;
    // Records the program that a launch starts. init makes a new one for each case and arms it for
    // one start; a case that expects a second start must arm it again, as heldKeyActsOnce does.
    std::unique_ptr<StandInEmulator> emulator_;
    // The window under test. cleanup destroys it after every case, whether the case passed or
    // failed, and openForm replaces it when called again.
    std::unique_ptr<MainForm> form_;
};

void TestMainForm::init() {
    // Deleting the store first means each case starts from the default options.
    // optionsAreStoredOnlyByPlay and keyboardNeverPlays depend on the store being empty until Play
    // is pressed.
    QFile::remove(openOptionStore()->fileName());
    folder_ = std::make_unique<QTemporaryDir>();
    // The previous emulator_ is dropped before the next is built, so two of them never exist at
    // the same time.
    emulator_.reset();
    emulator_ = std::make_unique<StandInEmulator>();
    // Arms emulator_ for exactly one launch. waitForStart and arguments() in the cases then refer
    // to that launch.
    emulator_->expectStart();
}

void TestMainForm::cleanup() {
    // The window goes at the end of each case, before the next case's init replaces folder_ and
    // emulator_.
    form_.reset();
}

void TestMainForm::addGames() {
    // The three images that most cases refer to by row. alpha.gb at row 0 has only a title;
    // puzzle.gb at row 1 is expected to show both SGB and CGB; "zulu game.gbc" at row 2 is
    // expected to show CGB only. The space in the last name must reach the emulator as part of a
    // single argument, as doubleClickStartsTheGame checks.
    const QDir dir(folder_->path());
    writeImage(dir, "alpha.gb", ImageBytes().title("ALPHA").bytes());
    writeImage(dir, "puzzle.gb",
               ImageBytes().title("PUZZLE").at(0x143, 0x80).at(0x146, 0x03).bytes());
    writeImage(dir, "zulu game.gbc", ImageBytes().title("ZULU").at(0x143, 0x80).bytes());
}

void TestMainForm::addManyGames(int count) {
    // Writes game0.gb to game<count-1>.gb with the titles GAME 0 and so on. The callers only count
    // the entries, scroll, or press on a row by its number; none of them relies on which game
    // lands in which row.
    for (int i = 0; i < count; ++i)
        writeImage(QDir(folder_->path()), QStringLiteral("game%1.gb").arg(i),
                   ImageBytes().title(QByteArray("GAME ") + QByteArray::number(i)).bytes());
}

void TestMainForm::openForm() {
    // When called a second time, the new window is built before the old one is destroyed on
    // assignment. optionsAreStoredOnlyByPlay uses this to see the options as a fresh start-up
    // reads them.
    form_ = std::make_unique<MainForm>(folder_->path());
    form_->showWhenReady();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    settle();
}

// Until the reads the window started are in: the list after a rescan, the flags after a
// selection.
void TestMainForm::settle() {
    // qWaitFor processes events while it polls, so the results of the window's reads can reach it.
    // A read that is still running after 10 seconds fails the case.
    QVERIFY(QTest::qWaitFor([this] { return !form_->isReading(); }, 10000));
}

QStringList TestMainForm::entries() const {
    // Reads the model's strings directly, so rows scrolled out of sight count as well. The cast
    // relies on the list's model being a QStringListModel.
    return qobject_cast<QStringListModel*>(list()->model())->stringList();
}

int TestMainForm::selectedRow() const {
    // -1 means nothing is selected, as after a rescan. Only the first selected index is looked at.
    const QModelIndexList selected = list()->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

Status TestMainForm::status() const {
    // Reads the three panels by their object names, so a case compares text and both flags in one
    // step.
    return {control<QLabel>("FileNamePanel")->text(), control<QLabel>("SgbPanel")->isEnabled(),
            control<QLabel>("CgbPanel")->isEnabled()};
}

QPoint TestMainForm::rowCentre(int row) const {
    // The point is in viewport coordinates, which is what the mouse events sent to
    // list()->viewport() take.
    return list()->visualRect(list()->model()->index(row, 0)).center();
}

void TestMainForm::pressPlay(Qt::MouseButton button) {
    launchBy([this, button] {
        // Every mouse button goes through the same press and release on Command2. playButtons
        // checks that only the left button starts emulator_, while the right and middle buttons
        // show the command line.
        QWidget* play = control<QPushButton>("Command2");
        QTest::mousePress(play, button);
        QTest::mouseRelease(play, button);
    });
}

// A launch runs on a thread of its own: this waits until the one the gesture starts is over.
void TestMainForm::launchBy(const std::function<void()>& gesture) {
    // The spy is made before the gesture runs, so it is already listening when this launch
    // finishes, and it counts only finished signals that come after it was made.
    QSignalSpy finished(form_->findChild<BackgroundLaunch*>(), &BackgroundLaunch::finished);
    gesture();
    // Waits up to 10 seconds, processing events, for the first finished signal. A gesture that
    // starts no launch fails the case here.
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 10000);
}

// The second press of a quick pair arrives as a double-click event, whatever the button.
void TestMainForm::doublePress(Qt::MouseButton button, QPoint where) {
    // The event is built and sent straight to the viewport, so the view receives a
    // MouseButtonDblClick for the given button with no click before it from this helper.
    // rightPressInTheListRescans sends its own first click when a row needs one.
    QWidget* viewport = list()->viewport();
    QMouseEvent press(QEvent::MouseButtonDblClick, where, viewport->mapToGlobal(where), button,
                      button, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QTest::mouseRelease(viewport, button, {}, where);
}

// What a user's double-click brings: a click, then a double-click in place of the second
// press.
void TestMainForm::doubleClick(QPoint where) {
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, where);
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, where);
}

// The tooltip a user reads after resting the mouse on `where`, as drawn; empty when none
// shows. The move goes through the window, as the window system sends it.
QString TestMainForm::hoverText(QWidget* widget, QPoint where) const {
    // A hidden tooltip fades out for a while, still visible and with its old text.
    QToolTip::hideText();
    // If the old tooltip is still showing after 3 seconds, this marker text is returned instead,
    // so the caller's comparison fails with a readable reason rather than on the stale text.
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000))
        return QStringLiteral("(the last tooltip stays)");
    // The point is mapped from the widget into the window and sent to the window handle, so Qt
    // delivers it to whatever child lies under it, as it does with real pointer input.
    QTest::mouseMove(form_->windowHandle(), widget->mapTo(form_.get(), where));
    // Allows 3 seconds for the tooltip delay. If no tooltip shows, the result is an empty string.
    const bool shown = QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000);
    const QString text = shown ? shownText(QToolTip::text()) : QString();
    // Away from the controls, so the next hover starts a new tooltip.
    QTest::mouseMove(form_->windowHandle(), QPoint(form_->width() - 2, 2));
    return text;
}

QAccessibleInterface* TestMainForm::accessibleEntry(int row) const {
    // Returns null when the list has no accessible interface or the row is past its last child, so
    // a caller can QVERIFY the result instead of dereferencing a bad pointer.
    QAccessibleInterface* games = QAccessible::queryAccessibleInterface(list());
    return games != nullptr && row < games->childCount() ? games->child(row) : nullptr;
}

void TestMainForm::startUpSelectsTheFirstGame() {
    addGames();
    openForm();
    QCOMPARE(entries(), QStringList({entryOf("ALPHA", "alpha.gb"), entryOf("PUZZLE", "puzzle.gb"),
                                     entryOf("ZULU", "zulu game.gbc")}));
    // After the first fill, row 0 is selected and its file read, so the status names alpha.gb with
    // both flags off.
    QCOMPARE(selectedRow(), 0);
    QCOMPARE(status(), (Status{"alpha.gb", false, false}));
}

void TestMainForm::startUpWithoutImagesShowsThePlaceholder() {
    openForm();
    // An empty folder fills one placeholder row that is neither selected nor named in the status,
    // and the two flag panels keep their captions.
    QCOMPARE(entries(), QStringList{"No GB roms :)"});
    QCOMPARE(selectedRow(), -1);
    QCOMPARE(status(), (Status{"", false, false}));
    QCOMPARE(control<QLabel>("SgbPanel")->text(), "SGB");
    QCOMPARE(control<QLabel>("CgbPanel")->text(), "CGB");
}

void TestMainForm::folderViewSelectsTheNamedImage_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("row");
    QTest::addColumn<Status>("expected");
    QTest::addColumn<bool>("toldWhy");
    // The same raw name as the file the case writes with fopen, as QFile::decodeName turns it into
    // a QString. The row expects no selection and one message.
    const QString notText = QFile::decodeName("bad\xff name.gb");
    // clang-format off
    QTest::newRow("the last in the list") << "zulu game.gbc" << 2 << Status{"zulu game.gbc", false, true} << false;
    QTest::newRow("one in the middle") << "puzzle.gb" << 1 << Status{"puzzle.gb", true, true} << false;
    // An empty name selects the first game, as a plain start-up does. A name that matches no entry
    // leaves nothing selected and is reported once in a message box.
    QTest::newRow("none named") << "" << 0 << Status{"alpha.gb", false, false} << false;
    QTest::newRow("one not listed") << "gone.gb" << -1 << Status{"", false, false} << true;
    QTest::newRow("a name that is not valid text") << notText << -1 << Status{"", false, false} << true;
    // clang-format on
}

void TestMainForm::folderViewSelectsTheNamedImage() {
    QFETCH(QString, fileName);
    QFETCH(int, row);
    QFETCH(Status, expected);
    QFETCH(bool, toldWhy);
    addGames();
    // The listing leaves out a name that is not valid UTF-8.
    const QByteArray notText = QFile::encodeName(folder_->path()) + "/bad\xff name.gb";
    // fopen takes the byte path exactly as it was built, with no conversion through QString on the
    // way.
    std::FILE* image = std::fopen(notText.constData(), "wb");
    QVERIFY(image != nullptr);
    const QByteArray bytes = ImageBytes().title("BAD").bytes();
    QCOMPARE(std::fwrite(bytes.constData(), 1, bytes.size(), image), size_t(bytes.size()));
    QCOMPARE(std::fclose(image), 0);
    const ModalWatcher watcher;
    // The third field names the image to select. The fourth, "x", is a caption, as
    // folderViewNamesTheFolderInTheCaption shows.
    form_ = std::make_unique<MainForm>(FolderView{folder_->path(), {}, fileName, "x"});
    form_->showWhenReady();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    settle();
    QCOMPARE(selectedRow(), row);
    QCOMPARE(status(), expected);
    // QTRY is used because the message may appear after settle returns. Exactly one box is allowed
    // for a name that is not listed, and none for the others.
    QTRY_COMPARE(watcher.seen.size(), toldWhy ? 1 : 0);
    if (toldWhy)
        QVERIFY2(
            watcher.texts().first().startsWith("The image " + fileName + " is not in the list"),
            qPrintable(watcher.texts().first()));
    // Only the first filling selects it: a rescan leaves no selection, as always.
    QTest::keyClick(list(), Qt::Key_F5);
    settle();
    QCOMPARE(selectedRow(), -1);
}

void TestMainForm::folderViewNamesTheFolderInTheCaption() {
    openForm();
    QCOMPARE(form_->windowTitle(), "vexwerk's Tebrix");
    // The caption is added after an em dash. The title is read without showing or settling the new
    // window, so it must already be set when the window is constructed.
    form_ = std::make_unique<MainForm>(
        FolderView{folder_->path(), {}, {}, QStringLiteral("Game Boy — 緑")});
    QCOMPARE(form_->windowTitle(), "vexwerk's Tebrix — Game Boy — 緑");
}

void TestMainForm::folderViewPlaysInTheFolderOfImages() {
    addGames();
    // Play is pressed as soon as the window is exposed, with no settle, and must start the named
    // puzzle.gb with the image folder as the working folder.
    form_ = std::make_unique<MainForm>(
        FolderView{folder_->path(), {}, QStringLiteral("puzzle.gb"), "games"});
    form_->showWhenReady();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    pressPlay(Qt::LeftButton);
    QVERIFY(emulator_->waitForStart());
    // No option box is ticked in this case, so the path is the only argument and neither -nocrc
    // nor -cgb follows it.
    QCOMPARE(emulator_->arguments(),
             QByteArrayList({QFile::encodeName(folder_->path() + "/puzzle.gb")}));
    QCOMPARE(emulator_->workingFolder(), QFile::encodeName(folder_->path()));
}

void TestMainForm::selectionShowsTheGame_data() {
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<int>("row");
    QTest::addColumn<Status>("expected");
    // Rows count Down presses or name the clicked row, starting from the first game that start-up
    // selects. One Down therefore reaches puzzle.gb, the game expected with both flags on.
    QTest::newRow("arrow down once") << true << 1 << Status{"puzzle.gb", true, true};
    QTest::newRow("arrow down twice") << true << 2 << Status{"zulu game.gbc", false, true};
    QTest::newRow("click on the second") << false << 1 << Status{"puzzle.gb", true, true};
    QTest::newRow("click on the third") << false << 2 << Status{"zulu game.gbc", false, true};
}

void TestMainForm::selectionShowsTheGame() {
    QFETCH(bool, byKeyboard);
    QFETCH(int, row);
    QFETCH(Status, expected);
    addGames();
    openForm();
    if (byKeyboard) {
        // Each Down moves the selection one row; settle then waits for the selected file to be
        // read before the status is compared.
        list()->setFocus();
        for (int i = 0; i < row; ++i)
            QTest::keyClick(list(), Qt::Key_Down);
    } else {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rowCentre(row));
    }
    settle();
    QCOMPARE(selectedRow(), row);
    QCOMPARE(status(), expected);
}

void TestMainForm::placeholderAndVanishedFilesAreHarmless_data() {
    QTest::addColumn<bool>("withGames");
    QTest::addColumn<Status>("expected");
    QTest::newRow("placeholder") << false << Status{"", false, false};
    QTest::newRow("vanished file") << true << Status{"puzzle.gb", false, false};
}

void TestMainForm::placeholderAndVanishedFilesAreHarmless() {
    QFETCH(bool, withGames);
    QFETCH(Status, expected);
    if (withGames)
        addGames();
    openForm();
    // puzzle.gb is removed after the list was filled, so its row still shows. Clicking it must
    // give the name with both flags off rather than an error. In the placeholder row no such file
    // exists, and the remove does nothing.
    QFile::remove(QDir(folder_->path()).filePath("puzzle.gb"));
    const int row = withGames ? 1 : 0;
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rowCentre(row));
    settle();
    QCOMPARE(selectedRow(), row);
    QCOMPARE(status(), expected);
}

void TestMainForm::rightPressInTheListRescans_data() {
    QTest::addColumn<bool>("quickSecondPress");
    QTest::newRow("a press") << false;
    QTest::newRow("a quick second press") << true;
}

void TestMainForm::rightPressInTheListRescans() {
    QFETCH(bool, quickSecondPress);
    addGames();
    openForm();
    // For the quick second press, a first right click comes before beta.gb is written, so its
    // rescan cannot see that file. Four entries afterwards therefore prove that the double-click
    // event rescanned as well.
    if (quickSecondPress)
        QTest::mouseClick(list()->viewport(), Qt::RightButton, {}, rowCentre(2));
    writeImage(QDir(folder_->path()), "beta.gb", ImageBytes().title("BETA").bytes());
    if (quickSecondPress)
        doublePress(Qt::RightButton, rowCentre(2));
    else
        QTest::mousePress(list()->viewport(), Qt::RightButton, {}, rowCentre(2));
    settle();
    // beta.gb sorts between alpha.gb and puzzle.gb, so it is row 1 of four. A rescan leaves
    // nothing selected, but the status keeps showing the last game read, alpha.gb.
    QCOMPARE(entries().size(), 4);
    QCOMPARE(entries().at(1), entryOf("BETA", "beta.gb"));
    QCOMPARE(selectedRow(), -1);
    QCOMPARE(status(), (Status{"alpha.gb", false, false}));

    // A folder emptied since start-up gives an empty list, without the placeholder.
    for (const QString& name : QDir(folder_->path()).entryList(QDir::Files))
        QVERIFY(QFile::remove(QDir(folder_->path()).filePath(name)));
    // The press lands where row 0 used to be. The rescan finds no files, and the status is left as
    // it was.
    QTest::mousePress(list()->viewport(), Qt::RightButton, {}, rowCentre(0));
    settle();
    QCOMPARE(entries(), QStringList());
    QCOMPARE(status(), (Status{"alpha.gb", false, false}));
}

void TestMainForm::otherPressesInTheListDoNotRescan() {
    addGames();
    openForm();
    writeImage(QDir(folder_->path()), "beta.gb", ImageBytes().title("BETA").bytes());
    // Middle and left presses do not rescan, so beta.gb stays unlisted and there are still three
    // entries. The selection from the left press is checked with no settle, so the selection has
    // already moved by the time mousePress returns.
    QTest::mousePress(list()->viewport(), Qt::MiddleButton, {}, rowCentre(2));
    QTest::mousePress(list()->viewport(), Qt::LeftButton, {}, rowCentre(2));
    QCOMPARE(entries().size(), 3);
    QCOMPARE(selectedRow(), 2);
}

void TestMainForm::doubleClickStartsTheGame() {
    addGames();
    openForm();
    // Ticking Enable Color GameBoy adds -cgb after the path, and the launch stores the box as 1.
    control<QCheckBox>("EnableCGBCheck")->click();
    // What a user's double-click brings: a click, then a double-click in place of the
    // second press.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rowCentre(2));
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, rowCentre(2));
    QVERIFY(emulator_->waitForStart());
    const QByteArray path = QFile::encodeName(folder_->path() + "/zulu game.gbc");
    QCOMPARE(emulator_->arguments(), QByteArrayList({path, "-cgb"}));
    // The launch writes the options: LoadOptions reads 1 for a box that is ticked.
    QCOMPARE(LoadOptions(*openOptionStore()).EnableCGBCheck, 1);
}

void TestMainForm::playButtons_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestMainForm::playButtons() {
    QFETCH(Qt::MouseButton, button);
    addGames();
    openForm();
    control<QCheckBox>("NoCRCCheck")->click();
    // One Down selects puzzle.gb, whose path appears in the expected command line.
    QTest::keyClick(list(), Qt::Key_Down);
    const ModalWatcher watcher;
    pressPlay(button);

    const QString path = folder_->path() + "/puzzle.gb";
    // Only the left button starts emulator_. Right and middle show an OK-only box captioned Tebrix
    // that holds "ZAMP", the path and -nocrc; after 300 ms emulator_ has still not started.
    if (button == Qt::LeftButton) {
        QVERIFY(emulator_->waitForStart());
        QCOMPARE(emulator_->arguments(), QByteArrayList({QFile::encodeName(path), "-nocrc"}));
        QCOMPARE(watcher.seen.size(), 0);
    } else {
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen.first().caption, "Tebrix");
        QCOMPARE(watcher.seen.first().text, "ZAMP " + path + " -nocrc");
        QVERIFY(watcher.seen.first().okOnly);
        QTest::qWait(300);
        QVERIFY(!emulator_->started());
    }
    // Every button stores the options, so NoCRCCheck reads 1 in all three rows.
    QCOMPARE(LoadOptions(*openOptionStore()).NoCRCCheck, 1);
}

void TestMainForm::keyboardNeverPlays() {
    addGames();
    openForm();
    const ModalWatcher watcher;
    QWidget* play = control<QPushButton>("Command2");
    play->setFocus();
    // Space, Return and Enter on the focused Play button start nothing and show nothing. The store
    // also stays without keys, because only a press on Play writes it.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(play, key);
    QTest::qWait(300);
    QVERIFY(!emulator_->started());
    QCOMPARE(watcher.seen.size(), 0);
    QCOMPARE(openOptionStore()->read().keys(), QStringList());
}

// Play's launch waits on the store's lock, held by another launcher here, for half a second:
// the window answers meanwhile, before the launch is over.
void TestMainForm::playLeavesTheWindowFree() {
    addGames();
    openForm();
    // The lock file next to the store is taken by this case without waiting, so the launch's save
    // has to wait for it. tryLock(0) fails the case if something else already holds the lock.
    QVERIFY(QDir().mkpath(QFileInfo(openOptionStore()->fileName()).path()));
    QLockFile otherLauncher(openOptionStore()->fileName() + ".lock");
    QVERIFY(otherLauncher.tryLock(0));
    bool launchOver = false;
    bool answeredDuringLaunch = false;
    connect(form_->findChild<BackgroundLaunch*>(), &BackgroundLaunch::finished, this,
            [&launchOver] { launchOver = true; });
    // A zero-delay timer fires on the first pass of the event loop, inside pressPlay's wait. It
    // records true only if finished has not been handled by then, that is, if the window's loop
    // runs while the launch is still waiting on the lock.
    QTimer::singleShot(0, this, [&] { answeredDuringLaunch = !launchOver; });
    pressPlay(Qt::LeftButton);
    QVERIFY(answeredDuringLaunch);
    QVERIFY(emulator_->waitForStart());
}

void TestMainForm::renamedImageShowsTheWarningThenStarts() {
    addGames();
    openForm();
    // alpha.gb is renamed after the list was read, so at Play the selected entry's file is gone.
    // The warning is shown, and emulator_ still starts, with no arguments.
    QVERIFY(QFile::rename(folder_->path() + "/alpha.gb", folder_->path() + "/renamed.gb"));
    const ModalWatcher watcher;
    pressPlay(Qt::LeftButton);
    QCOMPARE(watcher.texts(), QStringList{shortNameErrorText()});
    QCOMPARE(watcher.seen.first().caption, "Tebrix");
    QVERIFY(emulator_->waitForStart());
    QCOMPARE(emulator_->arguments(), QByteArrayList());
}

void TestMainForm::closingDuringPlaysSaveLosesNothing() {
    addGames();
    const QString store = openOptionStore()->fileName();
    QVERIFY(QDir().mkpath(QFileInfo(store).path()));
    // Another launcher's lock keeps the save waiting for half a second.
    QLockFile otherLauncher(store + ".lock");
    QVERIFY(otherLauncher.tryLock(0));

    // CLOSE_DURING_PLAY_EXE runs as its own process on the folder and has 40 seconds to finish. It
    // must exit normally with code 0.
    QProcess launcher;
    launcher.start(CLOSE_DURING_PLAY_EXE, {folder_->path()});
    QVERIFY(launcher.waitForFinished(40000));
    QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
    QCOMPARE(launcher.exitCode(), 0);
    QVERIFY(emulator_->waitForStart());
    // Five values are read back, as many as OptionValues holds in this file, so the save finished
    // even though the process closed while it was waiting.
    QCOMPARE(openOptionStore()->read().size(), 5);
    // Hidden files are listed too, and only the store and its lock remain, so no temporary file
    // from the save is left behind in the store's folder.
    QCOMPARE(QDir(QFileInfo(store).path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({"Tebrix.conf", "Tebrix.conf.lock"}));
}

void TestMainForm::optionsAreStoredOnlyByPlay() {
    addGames();
    openForm();
    control<QCheckBox>("NoCRCCheck")->click();
    control<QLineEdit>("AltCmdText")->setText("  spaced  ");
    // Closing the window without pressing Play stores nothing. The next openForm shows the box
    // unchecked and the default command text.
    form_->close();
    openForm();
    QCOMPARE(control<QCheckBox>("NoCRCCheck")->checkState(), Qt::Unchecked);
    QCOMPARE(control<QLineEdit>("AltCmdText")->text(), kDefaultAltCmdText);

    control<QCheckBox>("NoCRCCheck")->click();
    control<QLineEdit>("AltCmdText")->setText("  spaced  ");
    {
        const ModalWatcher watcher;
        // The right button saves the options and shows the command line instead of starting it, so
        // this part of the case needs no emulator start.
        pressPlay(Qt::RightButton);
        QCOMPARE(watcher.seen.size(), 1);
    }
    openForm();
    QCOMPARE(control<QCheckBox>("NoCRCCheck")->checkState(), Qt::Checked);
    // The spaces around the text are stored and shown again exactly as typed.
    QCOMPARE(control<QLineEdit>("AltCmdText")->text(), "  spaced  ");
}

void TestMainForm::storedOptionsAreShownAtStartUp() {
    // The order matches the assertions: AutoCGBCheck 2, EnableCGBCheck 1, NoCRCCheck 0,
    // AltCmdCheck 2 and an empty command. A stored 2 shows as partially checked, and the automatic
    // box is also disabled.
    SaveOptions(*openOptionStore(), OptionValues{2, 1, 0, 2, ""});
    openForm();
    QCOMPARE(control<QCheckBox>("AutoCGBCheck")->checkState(), Qt::PartiallyChecked);
    QVERIFY(!control<QCheckBox>("AutoCGBCheck")->isEnabled());
    QCOMPARE(control<QCheckBox>("EnableCGBCheck")->checkState(), Qt::Checked);
    QCOMPARE(control<QCheckBox>("NoCRCCheck")->checkState(), Qt::Unchecked);
    QCOMPARE(control<QCheckBox>("AltCmdCheck")->checkState(), Qt::PartiallyChecked);
    QCOMPARE(control<QLineEdit>("AltCmdText")->text(), QString());
}

void TestMainForm::optionsSurviveATemporaryFolderThatTakesNoFiles() {
    {
        // Only two keys are written, directly and as strings in INI form. The window must read
        // them and use defaults for the rest.
        QSettings qt(openOptionStore()->fileName(), QSettings::IniFormat);
        qt.setValue("Options/EnableCGBCheck", "1");
        qt.setValue("Options/AltCmdText", "mine");
    }
    // TMPDIR is pointed at /proc/self, where no files can be created, for the rest of the case.
    // Options must still be read at start-up and saved by Play.
    const ScopedVariable tmpdir("TMPDIR", "/proc/self");
    addGames();
    openForm();
    QCOMPARE(control<QCheckBox>("EnableCGBCheck")->checkState(), Qt::Checked);
    control<QCheckBox>("NoCRCCheck")->click();
    {
        const ModalWatcher watcher;
        pressPlay(Qt::RightButton);
    }
    openForm();
    // Only NoCRCCheck was changed. EnableCGBCheck 1 and "mine" came from the file, and the other
    // two fields are 0.
    QCOMPARE(LoadOptions(*openOptionStore()), (OptionValues{0, 1, 1, 0, "mine"}));
}

void TestMainForm::windowFrame() {
    openForm();
    QCOMPARE(form_->windowTitle(), "vexwerk's Tebrix");
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // When QT_FONT_DPI is set, the window's logical DPI must follow it, so twips convert at that
    // setting.
    const qreal dpi = form_->logicalDpiX();
    if (qEnvironmentVariableIsSet("QT_FONT_DPI"))
        QCOMPARE(dpi, qEnvironmentVariableIntValue("QT_FONT_DPI"));
    // The layout's 5172 x 4944 twips, at 1440 twips to the inch. At 96 DPI that is 344.8 x 329.6,
    // rounded to 345 x 330 pixels.
    const QSize client(twipsToPixels(5172, dpi), twipsToPixels(4944, dpi));
    QCOMPARE(form_->size(), client);
    // Setting the minimum and maximum both equal to the size makes the window one that cannot be
    // resized.
    QCOMPARE(form_->minimumSize(), client);
    QCOMPARE(form_->maximumSize(), client);
    QVERIFY(!form_->windowIcon().isNull());
}

void TestMainForm::controlGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");
    // Each row's tag is the control's object name. The rectangle is left, top, width and height in
    // twips, relative to the container named in the row.
    const auto row = [](const char* name, const char* container, QRect twips, const char* caption) {
        QTest::newRow(name) << name << container << twips << caption;
    };
    row("Frame1", "MainForm", {120, 120, 2412, 4452}, "Games");
    row("List1", "Frame1", {120, 240, 2172, 4080}, "");
    row("Frame2", "MainForm", {2640, 120, 2412, 852}, "Options");
    row("NoCRCCheck", "Frame2", {120, 240, 1932, 252}, "Disable crc");
    row("EnableCGBCheck", "Frame2", {120, 480, 1932, 252}, "Enable Color GameBoy");
    row("AutoCGBCheck", "MainForm", {2640, 1080, 2412, 252}, "Use CGB only where applicable");
    row("AltCmdCheck", "MainForm", {2640, 1440, 972, 252}, "Use other:");
    row("AltCmdText", "MainForm", {2640, 1680, 2412, 288}, "");
    row("Command1", "MainForm", {2640, 4200, 372, 372}, "?");
    row("Command2", "MainForm", {3120, 4200, 1932, 372}, "Play");
    row("StatusBar1", "MainForm", {0, 4692, 5172, 252}, "");
}

void TestMainForm::controlGeometry() {
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);
    openForm();
    const QWidget* widget = form_->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), container);
    // Uses the same conversion as the window. For example, Command2's 3120, 4200, 1932 x 372 gives
    // 208, 280, 129 x 25 at 96 DPI.
    const QRect layout =
        toPixels({twips.x(), twips.y(), twips.width(), twips.height()}, form_->logicalDpiX());
    // The list keeps whole entries only, as a list box of integral height: its height is
    // checked with them (listShowsWholeEntriesOnly).
    if (name == "List1")
        QCOMPARE(widget->geometry().adjusted(0, 0, 0, layout.height() - widget->height()), layout);
    else
        QCOMPARE(widget->geometry(), layout);
    // Only group boxes and buttons have a caption to compare. For the list, the line edit and the
    // status bar, the caption column goes unused.
    if (const auto* box = qobject_cast<const QGroupBox*>(widget))
        QCOMPARE(box->title(), caption);
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        QCOMPARE(button->text(), caption);
}

void TestMainForm::twipsConversion_data() {
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<QRect>("expected");
    // Command2 of the main window: 3120, 4200, 1932 x 372 twips.
    QTest::newRow("96 DPI") << 96.0 << QRect(208, 280, 129, 25);
    // At 144 DPI each twip counts as 0.1 pixel: 1932 gives 193.2, rounded to 193, and 372 gives
    // 37.2, rounded to 37.
    QTest::newRow("144 DPI") << 144.0 << QRect(312, 420, 193, 37);
    QTest::newRow("192 DPI") << 192.0 << QRect(416, 560, 258, 50);
}

void TestMainForm::twipsConversion() {
    QFETCH(qreal, dpi);
    QFETCH(QRect, expected);
    QCOMPARE(toPixels({3120, 4200, 1932, 372}, dpi), expected);
    // 1440 twips make one inch, so they convert to the DPI itself, rounded to a whole pixel.
    QCOMPARE(twipsToPixels(1440, dpi), qRound(dpi));
}

void TestMainForm::noCaptionIsCutOff() {
    openForm();
    // A check box's size hint is its indicator and caption; a push button's also holds a
    // minimum width of the style's, so only its caption is measured.
    for (const QCheckBox* box : form_->findChildren<QCheckBox*>())
        QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(box->text()));
    for (const QPushButton* button : form_->findChildren<QPushButton*>()) {
        // The caption is measured as drawn, with an & mnemonic shown as an underline rather than
        // counted as a character.
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        QVERIFY2(text.width() < button->width() && text.height() < button->height(),
                 qPrintable(button->text()));
    }
    // Every label in the window, the status panels among them, must fit its text inside its
    // contents rect, that is, within any frame it has.
    for (const QLabel* panel : form_->findChildren<QLabel*>())
        QVERIFY2(panel->fontMetrics().horizontalAdvance(panel->text()) <=
                     panel->contentsRect().width(),
                 qPrintable(panel->text()));
}

void TestMainForm::aboutBoxIsModalAndOwned() {
    openForm();
    const ModalWatcher watcher;
    // The ? button must open exactly one modal box, of class ui::FrmAboutvex and owned by the
    // window. By the time click returns, no modal widget is active any more.
    control<QPushButton>("Command1")->click();
    QCOMPARE(watcher.seen.size(), 1);
    QCOMPARE(watcher.seen.first().className, "ui::FrmAboutvex");
    QCOMPARE(watcher.seen.first().owner, form_.get());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestMainForm::assistiveTechnologyReadsTheWindow() {
    addGames();
    openForm();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), "vexwerk's Tebrix");

    QAccessibleInterface* games = QAccessible::queryAccessibleInterface(list());
    QVERIFY(games);
    // The list is read as Games, like its frame's caption, with three children, each spoken as the
    // title, a comma and the file name.
    QCOMPARE(games->text(QAccessible::Name), "Games");
    QVERIFY(games->text(QAccessible::Description).contains("Double-click"));
    QCOMPARE(games->childCount(), 3);
    QCOMPARE(games->child(1)->text(QAccessible::Name), "PUZZLE, puzzle.gb");

    // One Down selects puzzle.gb, whose SGB panel reads supported and is enabled. A second Down
    // selects "zulu game.gbc": its SGB panel is disabled and reads not supported, while its CGB
    // panel reads supported.
    QTest::keyClick(list(), Qt::Key_Down);
    settle();
    QAccessibleInterface* sgb = QAccessible::queryAccessibleInterface(control<QLabel>("SgbPanel"));
    QCOMPARE(sgb->text(QAccessible::Name), "SGB: supported");
    QVERIFY(!sgb->state().disabled);
    QTest::keyClick(list(), Qt::Key_Down);
    settle();
    QCOMPARE(sgb->text(QAccessible::Name), "SGB: not supported");
    QVERIFY(sgb->state().disabled);
    QAccessibleInterface* cgb = QAccessible::queryAccessibleInterface(control<QLabel>("CgbPanel"));
    QCOMPARE(cgb->text(QAccessible::Name), "CGB: supported");
    QAccessibleInterface* name =
        QAccessible::queryAccessibleInterface(control<QLabel>("FileNamePanel"));
    QCOMPARE(name->text(QAccessible::Name), "zulu game.gbc");
    QCOMPARE(name->text(QAccessible::Description), "The file name of the selected game");
}

void TestMainForm::entriesTellTheirFileNames_data() {
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("title") << QByteArray("PUZZLE") << "puzzle.gb"
                           << "PUZZLE, puzzle.gb";
    // Without a title, the entry is spoken as the file name alone, with no comma. A 50-character
    // name is kept whole in both the tooltip and the spoken text.
    QTest::newRow("no title") << QByteArray() << "blank.gb"
                              << "blank.gb";
    QTest::newRow("no title, name cut")
        << QByteArray() << QString(50, 'n') + ".gb" << QString(50, 'n') + ".gb";
    // Markup and "&amp;" must reach the user as literal characters, and the spaces in the last
    // name, leading ones included, are kept too.
    QTest::newRow("markup") << QByteArray("BOLD") << "<b>x.gb"
                            << "BOLD, <b>x.gb";
    QTest::newRow("spaces and &") << QByteArray("AMP") << "  a &amp; b  .gb"
                                  << "AMP,   a &amp; b  .gb";
}

void TestMainForm::entriesTellTheirFileNames() {
    QFETCH(QByteArray, title);
    QFETCH(QString, fileName);
    QFETCH(QString, spoken);
    writeImage(QDir(folder_->path()), fileName, ImageBytes().title(title).bytes());
    openForm();
    // The entry is wider than the list: rest the mouse on its visible part.
    QCOMPARE(hoverText(list()->viewport(), QPoint(8, rowCentre(0).y())), fileName);
    QAccessibleInterface* entry = accessibleEntry(0);
    QVERIFY(entry);
    // The spoken name comes from the accessible child of row 0, not from the tooltip, so both
    // paths are checked in each row.
    QCOMPARE(entry->text(QAccessible::Name), spoken);
}

void TestMainForm::toolTipsExplainTheControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("mentions");
    // Each row lists phrases the tooltip must contain. All controls are hovered at the middle of
    // their width, 4 pixels above the bottom edge.
    QTest::newRow("list, below the entries")
        << "List1"
        << QStringList{"Double-click", "Return", "Right-click", "F5", "Menu key", "Shift+F10"};
    QTest::newRow("Play") << "Command2" << QStringList{"Left button", "Right or middle button"};
    QTest::newRow("greyed check box") << "AutoCGBCheck" << QStringList{"Not available"};
    QTest::newRow("Disable crc") << "NoCRCCheck"
                                 << QStringList{"Adds -nocrc to the command line",
                                                "another emulator"};
    QTest::newRow("Enable Color GameBoy")
        << "EnableCGBCheck" << QStringList{"Adds -cgb to the command line", "another emulator"};
    QTest::newRow("Use other:") << "AltCmdCheck" << QStringList{"in place of ZAMP"};
    QTest::newRow("other command")
        << "AltCmdText" << QStringList{"shell", "nothing in it is expanded"};
    QTest::newRow("?") << "Command1" << QStringList{"version", "guide"};
    QTest::newRow("file name panel") << "FileNamePanel" << QStringList{"file name"};
}

void TestMainForm::toolTipsExplainTheControls() {
    QFETCH(QString, name);
    QFETCH(QStringList, mentions);
    addGames();
    openForm();
    auto* control = form_->findChild<QWidget*>(name);
    QVERIFY(control);
    // Below the last entry, where the list shows its own tooltip.
    const QPoint where(control->width() / 2, control->height() - 4);
    const QString shown = hoverText(control, where);
    for (const QString& mention : mentions)
        QVERIFY2(shown.contains(mention), qPrintable(shown));
    // A screen reader reads the same hint.
    QCOMPARE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description),
             control->toolTip());
}

void TestMainForm::flagPanelsSayWhatTheGameSupports() {
    addGames();
    openForm();
    auto* sgb = control<QLabel>("SgbPanel");
    auto* cgb = control<QLabel>("CgbPanel");
    const QPoint middle(sgb->width() / 2, sgb->height() / 2);
    // Start-up selects alpha.gb, so the SGB panel first explains that there is no support. After
    // Down, puzzle.gb supports both.
    QCOMPARE(hoverText(sgb, middle), "The selected game does not support the Super Game Boy.");
    QTest::keyClick(list(), Qt::Key_Down);
    QCOMPARE(hoverText(sgb, middle), "The selected game supports the Super Game Boy.");
    QCOMPARE(hoverText(cgb, middle), "The selected game supports the Game Boy Color.");
}

void TestMainForm::returnPlaysTheSelectedGame_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<bool>("starts");
    QTest::newRow("Return") << Qt::Key_Return << false << true;
    QTest::newRow("Enter") << Qt::Key_Enter << false << true;
    // An auto-repeated Return, as a held key sends, starts nothing.
    QTest::newRow("Return held down, repeating") << Qt::Key_Return << true << false;
}

void TestMainForm::returnPlaysTheSelectedGame() {
    QFETCH(Qt::Key, key);
    QFETCH(bool, autoRepeat);
    QFETCH(bool, starts);
    addGames();
    openForm();
    control<QCheckBox>("NoCRCCheck")->click();
    QTest::keyClick(list(), Qt::Key_Down);
    const ModalWatcher watcher;
    // The event is built by hand so that the row's auto-repeat flag is set on it, with the text a
    // Return key carries.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QStringLiteral("\r"), autoRepeat);
    QApplication::sendEvent(list(), &press);
    if (starts) {
        QVERIFY(emulator_->waitForStart());
        const QByteArray path = QFile::encodeName(folder_->path() + "/puzzle.gb");
        QCOMPARE(emulator_->arguments(), QByteArrayList({path, "-nocrc"}));
        QCOMPARE(LoadOptions(*openOptionStore()).NoCRCCheck, 1);
    } else {
        QTest::qWait(300);
        QVERIFY(!emulator_->started());
    }
    // Return either starts the game or is ignored; in no row does it show a message.
    QCOMPARE(watcher.seen.size(), 0);
}

// Key events as the window system delivers them, each written as a letter and a timestamp:
// P a press, R a release, p and r the same flagged as auto-repeats, F the focus going to
// another window and coming back.
void TestMainForm::heldKeyActsOnce_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("starts");
    QTest::addColumn<int>("messages");
    const Qt::KeyboardModifiers none;
    const int menu = Qt::Key_Menu;
    const int f10 = Qt::Key_F10;
    // clang-format off
    QTest::newRow("Return pressed once") << int(Qt::Key_Return) << none << "P10 R90" << 1 << 0;
    QTest::newRow("Return pressed twice") << int(Qt::Key_Return) << none << "P10 R90 W P300 R380" << 2 << 0;
    QTest::newRow("Return held, repeats flagged") << int(Qt::Key_Return) << none << "P10 r700 p700 r740 p740 R760" << 1 << 0;
    // Unflagged repeats arrive as a release and a press with the same timestamp, as in R700 P700.
    // These must read as the key still held, so there is one start.
    QTest::newRow("Return held, repeats unflagged") << int(Qt::Key_Return) << none << "P10 R700 P700 R740 P740 R760" << 1 << 0;
    // Presses at 700 and 740 with no release since the first press start nothing more.
    QTest::newRow("Return held, releases lost") << int(Qt::Key_Return) << none << "P10 P700 P740" << 1 << 0;
    // Only flagged repeats arrive: the key went down before the list had the focus, so nothing
    // starts.
    QTest::newRow("Return held before the list had the focus") << int(Qt::Key_Return) << none << "p700 r740 p740" << 0 << 0;
    // F sends the list a focus-out and a focus-in before any release. The press at 900, after the
    // wait, then counts as new, so there are two starts.
    QTest::newRow("Return released in another window") << int(Qt::Key_Return) << none << "P10 F W P900 R990" << 2 << 0;
    QTest::newRow("Enter held, repeats unflagged") << int(Qt::Key_Enter) << none << "P10 R700 P700" << 1 << 0;
    // The Menu key and Shift+F10 each give one launch that shows the command line, even while
    // held, and no start. F10 without Shift does nothing.
    QTest::newRow("Menu key") << menu << none << "P10 R90" << 0 << 1;
    QTest::newRow("Menu key held, repeats unflagged") << menu << none << "P10 R700 P700 R740 P740" << 0 << 1;
    QTest::newRow("Shift+F10") << f10 << Qt::KeyboardModifiers(Qt::ShiftModifier) << "P10 R90" << 0 << 1;
    QTest::newRow("F10 alone") << f10 << none << "P10 R90" << 0 << 0;
    // clang-format on
}

void TestMainForm::heldKeyActsOnce() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, events);
    QFETCH(int, starts);
    QFETCH(int, messages);
    addGames();
    openForm();
    control<QCheckBox>("NoCRCCheck")->click();
    QTest::keyClick(list(), Qt::Key_Down);
    settle();
    // finished counts every launch, whether it started the game or showed a message, so starts +
    // messages is the total expected at the end.
    QSignalSpy launches(form_->findChild<BackgroundLaunch*>(), &BackgroundLaunch::finished);
    const ModalWatcher watcher;
    int awaited = 0;
    for (const QString& event : events.split(' ')) {
        // One launch at a time: a second press comes once the first launch is over, as a
        // player's would.
        if (event == "W") {
            ++awaited;
            QTRY_COMPARE_WITH_TIMEOUT(launches.size(), awaited, 10000);
            // The next start records itself apart: two stand-ins writing one record at once
            // would fail, and be reported as an emulator that ended at once.
            QVERIFY(emulator_->waitForStart());
            emulator_->expectStart();
            continue;
        }
        if (event == "F") {
            QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(list(), &out);
            QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(list(), &in);
            continue;
        }
        // The case of the letter chooses press or release and sets the auto-repeat flag (lower
        // case is flagged); the digits are the timestamp. For example, "r700" is a flagged release
        // at 700 ms.
        const QChar kind = event.front();
        const bool press = kind.toUpper() == 'P';
        QKeyEvent keyEvent(press ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, {},
                           kind.isLower());
        keyEvent.setTimestamp(event.mid(1).toULongLong());
        QApplication::sendEvent(list(), &keyEvent);
    }
    // Waits for the expected number of launches, then 300 ms more to see that no further launch
    // follows.
    QTRY_COMPARE_WITH_TIMEOUT(launches.size(), starts + messages, 10000);
    QTest::qWait(300);
    QCOMPARE(launches.size(), starts + messages);
    QCOMPARE(watcher.seen.size(), messages);
    const QString commandLine = "ZAMP " + folder_->path() + "/puzzle.gb -nocrc";
    if (messages > 0)
        QCOMPARE(watcher.seen.first().text, commandLine);
    // Every start in this case uses puzzle.gb with -nocrc, since NoCRCCheck was ticked and one
    // Down selected that game.
    if (starts > 0)
        QCOMPARE(emulator_->arguments(),
                 QByteArrayList({QFile::encodeName(folder_->path() + "/puzzle.gb"), "-nocrc"}));
    // Either way the options are saved, as by any press on Play.
    QCOMPARE(LoadOptions(*openOptionStore()).NoCRCCheck, starts + messages > 0 ? 1 : 0);
}

// After a rescan nothing is selected, and the first arrow key selects the first game, also
// when the list has lost the focus and gained it again meanwhile (where Qt sets its current
// row).
void TestMainForm::arrowAfterARescanSelectsTheFirstGame_data() {
    QTest::addColumn<bool>("focusLeft");
    QTest::addColumn<int>("key");
    QTest::newRow("Down") << false << int(Qt::Key_Down);
    QTest::newRow("Down, focus away and back") << true << int(Qt::Key_Down);
    QTest::newRow("Up, focus away and back") << true << int(Qt::Key_Up);
}

void TestMainForm::arrowAfterARescanSelectsTheFirstGame() {
    QFETCH(bool, focusLeft);
    QFETCH(int, key);
    addGames();
    openForm();
    // Two Downs select "zulu game.gbc", and F5 then rescans, which leaves nothing selected.
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_F5);
    settle();
    QCOMPARE(selectedRow(), -1);
    if (focusLeft) {
        control<QLineEdit>("AltCmdText")->setFocus();
        list()->setFocus();
    }
    // From no selection, either Down or Up must select row 0, whatever current row Qt kept through
    // the focus change.
    QTest::keyClick(list(), Qt::Key(key));
    settle();
    QCOMPARE(selectedRow(), 0);
    QCOMPARE(status(), (Status{"alpha.gb", false, false}));
    // A further Down then moves on to row 1 as usual.
    QTest::keyClick(list(), Qt::Key_Down);
    settle();
    QCOMPARE(selectedRow(), 1);
}

void TestMainForm::f5ReadsTheFolderAgain_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("in the list") << "List1";
    QTest::newRow("in the command box") << "AltCmdText";
}

void TestMainForm::f5ReadsTheFolderAgain() {
    QFETCH(QString, focus);
    addGames();
    openForm();
    writeImage(QDir(folder_->path()), "beta.gb", ImageBytes().title("BETA").bytes());
    // F5 rescans with the focus in the command box as well, so the key takes effect outside the
    // list too.
    auto* focused = form_->findChild<QWidget*>(focus);
    QVERIFY(focused);
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key_F5);
    settle();
    QCOMPARE(entries().size(), 4);
    QCOMPARE(entries().at(1), entryOf("BETA", "beta.gb"));
    QCOMPARE(selectedRow(), -1);
    QCOMPARE(status(), (Status{"alpha.gb", false, false}));
}

void TestMainForm::focusStartsOnTheListAndNeverRestsOnPlay() {
    addGames();
    openForm();
    QCOMPARE(form_->focusWidget(), list());
    QWidget* play = control<QPushButton>("Command2");
    QWidget* focus = list();
    QWidgetList visited;
    // Twelve Tab steps must come back round to the list at least once, and Play must never take
    // the focus on the way.
    for (int step = 0; step < 12; ++step) {
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = form_->focusWidget();
        visited.append(focus);
    }
    QVERIFY(!visited.contains(play));
    QVERIFY(visited.contains(list()));

    // After a right press on Play, the focus stays on the list, so pressing Play does not take it
    // away.
    list()->setFocus();
    const ModalWatcher watcher;
    pressPlay(Qt::RightButton);
    QCOMPARE(watcher.seen.size(), 1);
    QCOMPARE(form_->focusWidget(), list());
}

void TestMainForm::clickOnTheSelectedGameReadsItAgain() {
    addGames();
    openForm();
    QCOMPARE(status(), (Status{"alpha.gb", false, false}));
    // alpha.gb is rewritten with both flag bytes set after start-up read it. Clicking the row that
    // is already selected reads the file again, so the status turns SGB and CGB on.
    writeImage(QDir(folder_->path()), "alpha.gb",
               ImageBytes().title("ALPHA").at(0x143, 0x80).at(0x146, 0x03).bytes());
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rowCentre(0));
    settle();
    QCOMPARE(selectedRow(), 0);
    QCOMPARE(status(), (Status{"alpha.gb", true, true}));
}

void TestMainForm::fileNamePanelShowsPlainText() {
    writeImage(QDir(folder_->path()), "<b>x.gb", ImageBytes().title("BOLD").bytes());
    openForm();
    auto* panel = control<QLabel>("FileNamePanel");
    QCOMPARE(panel->text(), "<b>x.gb");
    // Assistive technology reads a label as it is drawn.
    QCOMPARE(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name), "<b>x.gb");
}

void TestMainForm::listHasNoHorizontalScrollBar() {
    addGames();
    openForm();
    // The entries are wider than the viewport, so a horizontal bar would show if the list allowed
    // one.
    QVERIFY(list()->sizeHintForColumn(0) > list()->viewport()->width());
    QVERIFY(!list()->horizontalScrollBar()->isVisible());
}

// The original's list shows 20 whole entries, its line 13 pixels at 96 DPI; so does this one,
// at any DPI, each entry high enough for its font's ascenders and descenders.
void TestMainForm::listShowsTwentyGames() {
    addManyGames(25);
    openForm();
    QWidget* viewport = list()->viewport();
    int whole = 0;
    // A row counts as whole when its top is at or below the viewport's top edge and its bottom is
    // inside the viewport. With 25 games, exactly 20 rows must qualify.
    for (int row = 0; row < list()->model()->rowCount(); ++row) {
        const QRect entry = list()->visualRect(list()->model()->index(row, 0));
        if (entry.top() >= 0 && entry.bottom() < viewport->height())
            ++whole;
        QVERIFY2(list()->fontMetrics().height() <= entry.height(),
                 qPrintable(QStringLiteral("a line of %1 px in an entry of %2 px")
                                .arg(list()->fontMetrics().height())
                                .arg(entry.height())));
    }
    QCOMPARE(whole, 20);
}

// As a list box of integral height: no entry is cut off at the bottom, at any DPI. The list
// keeps the place the layout gives it and is shorter only by what holds no whole entry.
void TestMainForm::listShowsWholeEntriesOnly() {
    addManyGames(25);
    openForm();
    QWidget* viewport = list()->viewport();
    for (int row = 0; row < list()->model()->rowCount(); ++row) {
        const QRect entry = list()->visualRect(list()->model()->index(row, 0));
        // Entries run on past the right edge; only their rows count.
        if (entry.bottom() >= 0 && entry.top() < viewport->height())
            QVERIFY2(entry.top() >= 0 && entry.bottom() < viewport->height(),
                     qPrintable(QStringLiteral("entry %1 at %2 to %3 in a list %4 px high")
                                    .arg(row)
                                    .arg(entry.top())
                                    .arg(entry.bottom())
                                    .arg(viewport->height())));
    }
    // The list's place in the layout: at 96 DPI, 120, 240 twips give 8, 16 pixels, and 2172 x 4080
    // give 145 x 272.
    const QRect layout = toPixels({120, 240, 2172, 4080}, form_->logicalDpiX());
    const QRect shown = list()->geometry();
    QCOMPARE(shown.topLeft(), layout.topLeft());
    QCOMPARE(shown.width(), layout.width());
    // The list may be shorter than its place, but by less than one entry's height, so the part cut
    // away could only have held part of a row.
    QVERIFY(shown.height() <= layout.height());
    QVERIFY2(layout.height() - shown.height() <
                 list()->visualRect(list()->model()->index(0, 0)).height(),
             qPrintable(QStringLiteral("%1 px of %2").arg(shown.height()).arg(layout.height())));
}

// Every character of Windows-1252 that a title can hold is drawn as itself in its cell of
// the list's fixed-pitch face: never as the solid block a face draws for one it lacks (Wine's
// 13-pixel Courier has no picture of ƒ ˆ Œ ˜ œ Ÿ), never left out so that the characters
// after it move a cell to the left (Qt's text layout draws no soft hyphen), never below its
// row. Each character stands between spaces, so one drawn in a neighbour's cell leaves its
// own empty.
void TestMainForm::everyCharacterDrawsInItsCell() {
    QByteArray bytes;
    // Starts at 0x21, leaving out the space, because spaces separate the characters in each title.
    for (int byte = 0x21; byte <= 0xFF; ++byte) {
        // 0x7F is a control character; 0x80 (€) never reaches a title, which drops it like
        // 0x00; the other five have no character in Windows-1252.
        const bool none = byte == 0x7F || byte == 0x80 || byte == 0x81 || byte == 0x8D ||
                          byte == 0x8F || byte == 0x90 || byte == 0x9D;
        if (!none)
            bytes += char(byte);
    }
    // Eight to a title field, its last byte (the colour flag) left out: c c c c c c c c.
    constexpr int kPerTitle = 8;
    // The bytes go eight to an image. Each title puts a space after every character and drops the
    // last one, so eight characters make 15 columns, with character i at column 2i.
    for (int start = 0; start < bytes.size(); start += kPerTitle) {
        QByteArray title;
        for (const char byte : bytes.mid(start, kPerTitle)) {
            title += byte;
            title += ' ';
        }
        writeImage(QDir(folder_->path()), QStringLiteral("chars%1.gb").arg(start),
                   ImageBytes().title(title.chopped(1)).bytes());
    }
    openForm();
    // Nothing selected and no focus mark: every entry drawn in the list's own colours.
    QTest::keyClick(list(), Qt::Key_F5);
    settle();
    control<QLineEdit>("AltCmdText")->setFocus();
    // The width of M serves as the cell width of the fixed-pitch face. The character at column c
    // starts margin + c x cell pixels from the entry's left edge.
    const qreal cell = QFontMetricsF(list()->font()).horizontalAdvance(QLatin1Char('M'));
    // Where Qt's item views start an entry's text.
    const int margin =
        list()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list()) + 1;
    QStringList wrong;
    QSet<QChar> seen;
    // The list's top, then its end.
    for (const bool end : {false, true}) {
        if (end)
            list()->scrollToBottom();
        // The view lays out its entries anew once the events of the refill are through.
        QCoreApplication::processEvents();
        // The image is grabbed after the scroll, so each pass sees the rows that are visible now.
        // Rows outside the viewport are skipped and checked in the other pass.
        const QImage image = list()->viewport()->grab().toImage();
        // Cell rectangles are in logical pixels and are scaled by this ratio before the ink in
        // them is measured.
        const qreal ratio = image.devicePixelRatio();
        for (int row = 0; row < list()->model()->rowCount(); ++row) {
            const QModelIndex index = list()->model()->index(row, 0);
            const QRect place = list()->visualRect(index);
            if (place.top() < 0 || place.bottom() >= list()->viewport()->height())
                continue;
            const QString entry = index.data().toString();
            for (int column = 0; column < 2 * kPerTitle; column += 2) {
                const QChar character = entry.at(column);
                // seen limits each character to a single check, at its first visible place, and
                // must end up holding every byte written, which proves each character was looked
                // at.
                if (character == QLatin1Char(' ') || seen.contains(character))
                    continue;
                seen.insert(character);
                const QRectF cellRect(place.left() + margin + column * cell, place.top(), cell,
                                      place.height());
                const InkIn ink = inkIn(
                    image,
                    QRectF(cellRect.topLeft() * ratio, cellRect.size() * ratio).toAlignedRect());
                // The no-break space is blank in any face.
                if (ink.solidBlock || (ink.pixels == 0 && character != QChar(0xA0)))
                    wrong << QStringLiteral("%1 (U+%2)%3")
                                 .arg(character)
                                 .arg(character.unicode(), 4, 16, QLatin1Char('0'))
                                 .arg(ink.solidBlock ? " a block" : " nothing");
            }
        }
    }
    // Comparing counts catches a character that never appeared in a visible row in either pass.
    QCOMPARE(seen.size(), bytes.size());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
}

// A rescan of a list scrolled down shows the refilled list from its top, nothing selected,
// as a list box that is filled anew does.
void TestMainForm::rescanShowsTheTopOfTheList_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("F5") << true;
    QTest::newRow("a right press") << false;
}

void TestMainForm::rescanShowsTheTopOfTheList() {
    QFETCH(bool, byKey);
    addManyGames(40);
    openForm();
    list()->setFocus();
    // End selects the last of the 40 games and scrolls down, so the scroll bar is past 0 before
    // the rescan.
    QTest::keyClick(list(), Qt::Key_End);
    settle();
    QVERIFY(list()->verticalScrollBar()->value() > 0);
    // The right press lands on row 39, which End brought into view.
    if (byKey)
        QTest::keyClick(list(), Qt::Key_F5);
    else
        QTest::mousePress(list()->viewport(), Qt::RightButton, {}, rowCentre(39));
    settle();
    QCOMPARE(entries().size(), 40);
    QCOMPARE(selectedRow(), -1);
    // The refill starts at the top, with row 0 under the viewport's top-left corner.
    QCOMPARE(list()->verticalScrollBar()->value(), 0);
    QCOMPARE(list()->indexAt(QPoint(2, 2)).row(), 0);
}

void TestMainForm::greyedBoxTurnsCheckedThenToggles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("NoCRCCheck, mouse") << "NoCRCCheck" << false;
    QTest::newRow("EnableCGBCheck, mouse") << "EnableCGBCheck" << false;
    QTest::newRow("AltCmdCheck, mouse") << "AltCmdCheck" << false;
    QTest::newRow("AltCmdCheck, space bar") << "AltCmdCheck" << true;
}

void TestMainForm::greyedBoxTurnsCheckedThenToggles() {
    QFETCH(QString, name);
    QFETCH(bool, byKeyboard);
    // All four values are 2, so every box starts greyed, that is, partially checked.
    SaveOptions(*openOptionStore(), OptionValues{2, 2, 2, 2, ""});
    addGames();
    openForm();
    auto* box = form_->findChild<QCheckBox*>(name);
    QVERIFY(box);
    QCOMPARE(box->checkState(), Qt::PartiallyChecked);
    // On the square: the box's empty width right of a short caption takes no clicks.
    const auto click = [&] {
        if (byKeyboard)
            QTest::keyClick(box, Qt::Key_Space);
        else
            QTest::mouseClick(box, Qt::LeftButton, {},
                              QPoint(box->height() / 2, box->height() / 2));
    };
    QList<Qt::CheckState> states;
    // A greyed box goes to checked on the first click and then alternates; it never returns to
    // partially checked.
    for (int i = 0; i < 4; ++i) {
        click();
        states.append(box->checkState());
    }
    QCOMPARE(states,
             QList<Qt::CheckState>({Qt::Checked, Qt::Unchecked, Qt::Checked, Qt::Unchecked}));
    // A fifth click leaves the box checked, and the right press on Play then stores it as 1.
    click();
    const ModalWatcher watcher;
    pressPlay(Qt::RightButton);
    const OptionValues stored = LoadOptions(*openOptionStore());
    const QMap<QString, int> values{{"NoCRCCheck", stored.NoCRCCheck},
                                    {"EnableCGBCheck", stored.EnableCGBCheck},
                                    {"AltCmdCheck", stored.AltCmdCheck}};
    QCOMPARE(values.value(name), 1);
}

void TestMainForm::statusPanelsKeepTheirPlaces() {
    addGames();
    openForm();
    const QStatusBar* bar = control<QStatusBar>("StatusBar1");
    const qreal dpi = bar->logicalDpiX();
    const QList<QLabel*> panels = {control<QLabel>("FileNamePanel"), control<QLabel>("SgbPanel"),
                                   control<QLabel>("CgbPanel")};
    // The right edges of the three panels in twips. At 96 DPI they are 276.7, 310 and 343.3,
    // rounded to 277, 310 and 343 pixels.
    const int ends[] = {4150, 4650, 5150};
    QCOMPARE(panels.first()->x(), 0);
    for (int i = 0; i < panels.size(); ++i) {
        const QLabel* panel = panels[i];
        QVERIFY2(bar->rect().contains(panel->geometry()), panel->objectName().toLatin1());
        // right() + 1 is the first pixel past the panel, so it must equal the converted edge.
        QCOMPARE(panel->geometry().right() + 1, twipsToPixels(ends[i], dpi));
        if (i > 0)
            QVERIFY2(panel->x() > panels[i - 1]->geometry().right() + 1,
                     qPrintable(panel->objectName() + " has no gap before it"));
        // Room for the tallest letters and the descenders below the baseline.
        QVERIFY2(panel->fontMetrics().height() <= panel->contentsRect().height(),
                 qPrintable(QStringLiteral("%1: %2 px of text in %3 px")
                                .arg(panel->objectName())
                                .arg(panel->fontMetrics().height())
                                .arg(panel->contentsRect().height())));
    }
}

// At the layout's 7.8 pt where the caption fits its box, as all four do in Tahoma at 100 % and
// 200 %; a caption that does not is shrunk alone, to the largest size at which it fits.
void TestMainForm::optionCaptionsAtTheirSize() {
    openForm();
    const bool tahoma = QFontInfo(control<QCheckBox>("NoCRCCheck")->font()).family() == "Tahoma";
    const bool wholeScale = form_->logicalDpiX() == 96 || form_->logicalDpiX() == 192;
    for (const char* name : {"NoCRCCheck", "EnableCGBCheck", "AutoCGBCheck", "AltCmdCheck"}) {
        QCheckBox* box = control<QCheckBox>(name);
        const qreal points = box->font().pointSizeF();
        QVERIFY2(box->sizeHint().width() <= box->width(), name);
        // The exact 7.8 pt is required only in that face and at 96 or 192 DPI. At other scales a
        // caption may have been shrunk.
        if (tahoma && wholeScale)
            QVERIFY2(qFuzzyCompare(points, 7.8),
                     qPrintable(QStringLiteral("%1 at %2 pt").arg(name).arg(points)));
        // A box at any other size must have been shrunk just enough: 0.2 pt more must make its
        // size hint wider than the box.
        if (qFuzzyCompare(points, 7.8))
            continue;
        QFont larger = box->font();
        larger.setPointSizeF(points + 0.2);
        box->setFont(larger);
        QVERIFY2(box->sizeHint().width() > box->width(), name);
    }
}

// The check box drawn inside the Options frame, below its top border line: the first row
// drawn in the frame's right part, where neither its title nor a caption reaches.
void TestMainForm::optionBoxesStayInsideTheirFrame() {
    openForm();
    auto* frame = control<QGroupBox>("Frame2");
    const QImage image = frame->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // The column is 6 pixels in from the right edge, past any title or caption. Rows there match
    // the top-left background until the border begins.
    const int column = int((frame->width() - 6) * ratio);
    const QRgb background = image.pixel(column, 0);
    int borderRow = 0;
    while (borderRow < image.height() && image.pixel(column, borderRow) == background)
        ++borderRow;
    // The row index is converted back to logical pixels, so it can be compared with widget
    // positions.
    const qreal border = borderRow / ratio;
    for (const char* name : {"NoCRCCheck", "EnableCGBCheck"}) {
        QCheckBox* box = control<QCheckBox>(name);
        QStyleOptionButton option;
        option.initFrom(box);
        // The indicator's rect is in the box's own coordinates, and adding box->y() puts it in the
        // frame's, the same coordinates as border.
        const QRect indicator =
            box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QVERIFY2(indicator.top() + box->y() > border,
                 qPrintable(QStringLiteral("%1: indicator from %2, border at %3")
                                .arg(name)
                                .arg(indicator.top() + box->y())
                                .arg(border)));
    }
}

// The Options frame's top border runs above its check boxes, clear of them at every scale Qt
// draws at: found as the first row drawn in the frame's right part, where its title does not
// reach.
void TestMainForm::optionFrameBorderClearsItsBoxes_data() {
    QTest::addColumn<qreal>("pixelRatio");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
}

void TestMainForm::optionFrameBorderClearsItsBoxes() {
    QFETCH(qreal, pixelRatio);
    openForm();
    auto* frame = control<QGroupBox>("Frame2");
    // The frame is rendered at the row's pixel ratio into an image that is first filled with the
    // window colour, so every pixel the frame leaves undrawn equals background.
    QImage image(frame->size() * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    const QRgb background = frame->palette().color(QPalette::Window).rgb();
    image.fill(background);
    frame->render(&image);
    // For example, at 1.5, a first border row at image row 15 gives (15 + 1.5) / 1.5 = 11 logical
    // pixels for the border's bottom.
    const int column = int((frame->width() - 6) * pixelRatio);
    int borderRow = 0;
    while (borderRow < image.height() && image.pixel(column, borderRow) == background)
        ++borderRow;
    // The border's lowest row, a pixel of the layout's below its first.
    const qreal borderBottom = (borderRow + pixelRatio) / pixelRatio;
    // The box's top in the frame's coordinates. The border must end above it.
    const int boxTop = control<QCheckBox>("NoCRCCheck")->y();
    QVERIFY2(
        borderBottom < boxTop,
        qPrintable(QStringLiteral("border down to %1, box from %2").arg(borderBottom).arg(boxTop)));
}

void TestMainForm::tahomaStandInIsUsedWhenInstalled() {
    if (!QFile::exists("/usr/share/wine/fonts/tahoma.ttf"))
        QSKIP("No face with Tahoma's metrics here (Debian: fonts-wine)");
    openForm();
    QCOMPARE(QFontInfo(control<QCheckBox>("NoCRCCheck")->font()).family(), "Tahoma");
    QCOMPARE(QFontInfo(control<QLabel>("SgbPanel")->font()).family(), "Tahoma");
}

// "?" and Play are bold, and read so at 100 % and at Qt's 200 %: beside the window's regular
// face at the same size, not merely set wider apart.
void TestMainForm::boldCaptionsReadBold_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("pixelRatio");
    QTest::newRow("? at 100 %") << "Command1" << 1.0;
    QTest::newRow("? at 200 %") << "Command1" << 2.0;
    QTest::newRow("Play at 100 %") << "Command2" << 1.0;
    QTest::newRow("Play at 200 %") << "Command2" << 2.0;
}

void TestMainForm::boldCaptionsReadBold() {
    QFETCH(QString, name);
    QFETCH(qreal, pixelRatio);
    openForm();
    const auto* button = control<QPushButton>(qPrintable(name));
    QVERIFY(button->font().bold());
    QString measured;
    // readsBold is given the caption, the button's font, a regular font from tahomaFont at the
    // same point size, and the pixel ratio. On failure, the text it fills in is printed.
    QVERIFY2(readsBold(button->text(), button->font(), tahomaFont(button->font().pointSizeF()),
                       pixelRatio, &measured),
             qPrintable(measured));
}

void TestMainForm::longCommandLineStaysOnScreen() {
    addGames();
    openForm();
    // "ZAMP --option value" is 19 characters, so 2000 copies plus the final "ZAMP" make 38,004
    // characters, with no space between the copies.
    const QString command = QStringLiteral("ZAMP --option value").repeated(2000) + "ZAMP";
    control<QCheckBox>("AltCmdCheck")->click();
    control<QLineEdit>("AltCmdText")->setText(command);
    const ModalWatcher watcher;
    pressPlay(Qt::RightButton);
    QCOMPARE(watcher.seen.size(), 1);
    // The message holds the whole command, then a space and the path of alpha.gb, and the box must
    // still lie on screen.
    QCOMPARE(watcher.seen.first().text, command + ' ' + folder_->path() + "/alpha.gb");
    QVERIFY(watcher.seen.first().onScreen);
}

void TestMainForm::longStoredCommandIsKeptWhole() {
    // A 100,000-character command, stored with AltCmdCheck 1, must load whole into the line edit
    // and come back unchanged from the save that a right press on Play makes.
    const QString command = QStringLiteral("x").repeated(100000);
    SaveOptions(*openOptionStore(), OptionValues{0, 0, 0, 1, command});
    openForm();
    QCOMPARE(control<QLineEdit>("AltCmdText")->text(), command);
    {
        const ModalWatcher watcher;
        pressPlay(Qt::RightButton);
    }
    QCOMPARE(LoadOptions(*openOptionStore()).AltCmdText, command);
}

// A launch that waits on a folder which does not answer (a hung file holds every lookup in
// it): presses meanwhile start no further launch, and past a few seconds the window says that
// the folder is not answering. Once it answers, the launch ends and Play works again.
void TestMainForm::oneLaunchWaitsOnAFolderThatDoesNotAnswer() {
    QWidget window;
    auto folder = std::make_shared<ReadLatch>();
    auto launches = std::make_shared<std::atomic<int>>(0);
    // A BackgroundLaunch made on its own, outside MainForm. Its launch function counts its calls,
    // blocks in the latch on the program folder, and returns no program.
    BackgroundLaunch launch(
        &window,
        [folder, launches](Qt::MouseButton, const LaunchRequest& request, const ShowMessage&) {
            ++*launches;
            folder->pass(request.programFolder);
            return std::optional<SpawnedProgram>();
        });
    QSignalSpy finished(&launch, &BackgroundLaunch::finished);
    const ModalWatcher watcher;
    const LaunchRequest request{{}, "GAME, game.gb", folder_->path()};
    const QString notAnswering = folderNotAnsweringText(folder_->path());
    // Releases the latch on any exit from the case, so a failed check does not leave the launch
    // thread blocked.
    const auto answer = qScopeGuard([folder] { folder->release(); });

    launch.start(Qt::LeftButton, request);
    // Returns once one caller is held in the latch, so the first launch is blocked before the
    // second press.
    QVERIFY(folder->waitForWaiting(1));
    launch.start(Qt::LeftButton, request); // a quick second press: nothing more, nothing said
    QTRY_COMPARE_WITH_TIMEOUT(watcher.texts(), QStringList{notAnswering}, 20000);
    launch.start(Qt::LeftButton, request); // pressed again while it waits: said again
    QCOMPARE(watcher.texts(), QStringList({notAnswering, notAnswering}));
    // Three presses but only one call: presses made while a launch is held start nothing more.
    QCOMPARE(launches->load(), 1);

    folder->release();
    // Once released, the launch finishes, and a later press makes a second call with no further
    // message.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    launch.start(Qt::LeftButton, request);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 10000);
    QCOMPARE(launches->load(), 2);
    QCOMPARE(watcher.texts().size(), 2);
}

void TestMainForm::earlyFailureIsShown() {
    // The installed ZAMP writes one line to standard error and exits with 3. This must appear in
    // an OK-only box captioned Tebrix, in the text earlyFailureText builds.
    emulator_->install("ZAMP", "echo \"ZAMP: invalid option -- 'n'\" >&2; exit 3");
    addGames();
    openForm();
    const ModalWatcher watcher;
    pressPlay(Qt::LeftButton);
    QVERIFY(emulator_->waitForStart());
    QTRY_COMPARE_WITH_TIMEOUT(watcher.seen.size(), 1, 10000);
    QCOMPARE(watcher.seen.first().caption, "Tebrix");
    QVERIFY(watcher.seen.first().okOnly);
    QCOMPARE(watcher.seen.first().text,
             earlyFailureText("ZAMP", false, 3, "ZAMP: invalid option -- 'n'"));
}

// The message stays up while the wait for the program's output ends and the keeper of its
// output ends too, after which the program's watcher goes: the box must not be shown inside
// anything of the watcher's.
void TestMainForm::earlyFailureLeftOpenOutlivesItsProgram() {
    // This ZAMP also leaves a two-second sleep running in the background after it exits with 3.
    emulator_->install("ZAMP", "echo 'ZAMP: cannot run this image' >&2; sleep 2 & exit 3");
    addGames();
    openForm();
    // The watcher is given kEarlyEndMilliseconds plus 1500 ms, more than the early-end wait
    // itself.
    const ModalWatcher watcher(kEarlyEndMilliseconds + 1500);
    pressPlay(Qt::LeftButton);
    QVERIFY(emulator_->waitForStart());
    QTRY_COMPARE_WITH_TIMEOUT(watcher.seen.size(), 1, 20000);
    QCOMPARE(watcher.seen.first().text,
             earlyFailureText("ZAMP", false, 3, "ZAMP: cannot run this image"));
    QTest::qWait(500); // whatever was left to run after the box
    // Still one box after 500 ms: nothing that ran after the box showed a second one.
    QCOMPARE(watcher.seen.size(), 1);
}

void TestMainForm::playsPressActionActsAsALeftPress() {
    addGames();
    openForm();
    control<QCheckBox>("NoCRCCheck")->click();
    QAccessibleInterface* play =
        QAccessible::queryAccessibleInterface(control<QPushButton>("Command2"));
    QCOMPARE(play->role(), QAccessible::Button);
    QCOMPARE(play->text(QAccessible::Name), "Play");
    QAccessibleActionInterface* actions = play->actionInterface();
    QVERIFY(actions);
    // Play offers only the press action. Doing it launches as a left press does: a start with
    // -nocrc, with the option stored.
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(emulator_->waitForStart());
    QCOMPARE(emulator_->arguments(),
             QByteArrayList({QFile::encodeName(folder_->path() + "/alpha.gb"), "-nocrc"}));
    QCOMPARE(LoadOptions(*openOptionStore()).NoCRCCheck, 1);
}

void TestMainForm::listKeepsItsSelection_data() {
    QTest::addColumn<bool>("onTheSelectedEntry");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("click below the entries") << false << Qt::KeyboardModifiers();
    QTest::newRow("Ctrl+click below the entries")
        << false << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Ctrl+click on the selected entry")
        << true << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void TestMainForm::listKeepsItsSelection() {
    QFETCH(bool, onTheSelectedEntry);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    addGames();
    openForm();
    // Row 1, puzzle.gb, is selected first. A plain or Ctrl click below the last entry, or a Ctrl
    // click on the row itself, must not clear the selection, so Play still shows puzzle.gb's path.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rowCentre(1));
    const QPoint below(list()->viewport()->width() / 2, list()->viewport()->height() - 4);
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, modifiers,
                      onTheSelectedEntry ? rowCentre(1) : below);
    settle();
    QCOMPARE(selectedRow(), 1);
    QCOMPARE(status(), (Status{"puzzle.gb", true, true}));
    const ModalWatcher watcher;
    pressPlay(Qt::RightButton);
    QCOMPARE(watcher.texts(), QStringList{"ZAMP " + folder_->path() + "/puzzle.gb"});
}

void TestMainForm::doubleClickBelowTheEntriesPlaysTheSelectedGame() {
    addGames();
    openForm();
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rowCentre(2));
    // A double-click on the empty space below the entries plays the selected row, "zulu game.gbc",
    // and keeps it selected.
    doubleClick(QPoint(list()->viewport()->width() / 2, list()->viewport()->height() - 4));
    QVERIFY(emulator_->waitForStart());
    QCOMPARE(emulator_->arguments(),
             QByteArrayList{QFile::encodeName(folder_->path() + "/zulu game.gbc")});
    QCOMPARE(selectedRow(), 2);
}

void TestMainForm::emptyFolderSaysSo_data() {
    QTest::addColumn<bool>("rescanned");
    QTest::addColumn<QString>("how");
    QTest::newRow("placeholder, Play") << false << "Play";
    QTest::newRow("placeholder, Return") << false << "Return";
    QTest::newRow("placeholder, double-click") << false << "double-click";
    QTest::newRow("emptied and read again, Play") << true << "Play";
    QTest::newRow("emptied and read again, double-click") << true << "double-click";
}

void TestMainForm::emptyFolderSaysSo() {
    QFETCH(bool, rescanned);
    QFETCH(QString, how);
    // In the emptied rows, games are listed first, then every file is removed and F5 gives an
    // empty list. The other rows start from the placeholder.
    if (rescanned)
        addGames();
    openForm();
    if (rescanned) {
        for (const QString& name : QDir(folder_->path()).entryList(QDir::Files))
            QVERIFY(QFile::remove(QDir(folder_->path()).filePath(name)));
        QTest::keyClick(list(), Qt::Key_F5);
        settle();
        QCOMPARE(entries(), QStringList());
    }
    const ModalWatcher watcher;
    if (how == "Play")
        pressPlay(Qt::LeftButton);
    else if (how == "Return")
        launchBy([this] { QTest::keyClick(list(), Qt::Key_Return); });
    else
        launchBy([this] { doubleClick(rowCentre(0)); });
    // Every gesture ends in a launch that shows noImagesText for the folder, and nothing else.
    QCOMPARE(watcher.texts(), QStringList{noImagesText(folder_->path())});
}

namespace {

// The largest difference of one colour channel between two pictures of the same size.
int strongestDifference(const QImage& first, const QImage& second) {
    // Both pictures are converted to 32-bit RGB, so pixel() gives values that can be compared
    // whatever their formats.
    const QImage a = first.convertToFormat(QImage::Format_RGB32);
    const QImage b = second.convertToFormat(QImage::Format_RGB32);
    int strongest = 0;
    // The loops walk the first picture's size, so the second must be at least that large.
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // For example, pixels (200, 10, 10) and (40, 10, 200) differ by 160 in red and 190 in
            // blue, so the result is 190.
            strongest = std::max({strongest, std::abs(qRed(p) - qRed(q)),
                                  std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return strongest;
}

} // namespace

void TestMainForm::listShowsWhereTheFocusIs() {
    addGames();
    openForm();
    QCOMPARE(form_->focusWidget(), list());
    QWidget* viewport = list()->viewport();
    // The current entry's rectangle, clipped to the viewport, is grabbed once with the focus on
    // the list and again with the focus in the command box.
    const QRect entry = list()->visualRect(list()->currentIndex()) & viewport->rect();
    const QImage focused = viewport->grab(entry).toImage();
    control<QLineEdit>("AltCmdText")->setFocus();
    QVERIFY(!list()->hasFocus());
    const QImage unfocused = viewport->grab(entry).toImage();
    // A mark that stands out from the selection's colour, not a faint shade of it.
    const int difference = strongestDifference(focused, unfocused);
    // At least 128 on some channel: the two grabs must differ strongly somewhere in the entry.
    QVERIFY2(difference >= 128, qPrintable(QString::number(difference)));
}

// The "No GB roms :)" line is not selected and is drawn so: on the list's background, with
// the dotted frame only while the list has the keyboard focus.
void TestMainForm::placeholderLooksUnselected_data() {
    QTest::addColumn<bool>("focused");
    QTest::newRow("list focused") << true;
    QTest::newRow("focus elsewhere") << false;
}

void TestMainForm::placeholderLooksUnselected() {
    QFETCH(bool, focused);
    openForm();
    if (!focused)
        control<QLineEdit>("AltCmdText")->setFocus();
    QCOMPARE(list()->hasFocus(), focused);
    QWidget* viewport = list()->viewport();
    const QRect entry = list()->visualRect(list()->model()->index(0, 0)) & viewport->rect();
    const QImage image = viewport->grab(entry).toImage().convertToFormat(QImage::Format_RGB32);
    int tinted = 0;
    int framePixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Chroma is the spread between the strongest and the weakest channel; grey pixels give
            // 0. For example, (120, 120, 150) gives 30, over 24, and counts as tinted.
            const int chroma = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) -
                               std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            tinted += chroma > 24 ? 1 : 0;
            // Dark pixels in column 0 count as the dotted frame's left edge.
            framePixels += x == 0 && qGray(pixel) < 128 ? 1 : 0;
        }
    }
    QCOMPARE(tinted, 0);
    // The frame's pixels must be present exactly when the list has the focus.
    QCOMPARE(framePixels > 0, focused);
}

REGISTER_UI_TEST(TestMainForm);
#include "tst_mainform.moc"
