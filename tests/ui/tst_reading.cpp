#include "CartridgeImages.h"
#include "HangingMount.h"
#include "Isolation.h"
#include "ModalWatcher.h"
#include "ReadLatch.h"
#include "StallingMount.h"
#include "StandInEmulator.h"
#include "TmpfsMount.h"
#include "UiTests.h"
#include "catalogue/GameEntry.h"
#include "catalogue/GameList.h"
#include "catalogue/HeaderProbe.h"
#include "common/BackgroundThreads.h"
#include "settings/OptionSettings.h"
#include "ui/background/BackgroundLaunch.h"
#include "ui/folders/FolderReads.h"
#include "ui/list/ReadingPage.h"
#include "ui/look/Fonts.h"
#include "ui/window/FrmAboutvex.h"
#include "ui/window/MainForm.h"
#include "ui/window/Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

#include <new>
#include <optional>
#include <unistd.h>

using namespace ui;

namespace {

// What the window holds at the moment it is first shown.
class FirstShow : public QObject {
public:
    explicit FirstShow(QWidget* window) { window->installEventFilter(this); }

    QStringList entries;
    int selectedRow = -2;
    QString fileNamePanel;
    QString command;
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || seen)
            return false;
        auto* window = static_cast<QWidget*>(watched);
        auto* list = window->findChild<QListView*>("List1");
        entries = qobject_cast<QStringListModel*>(list->model())->stringList();
        const QModelIndexList selected = list->selectionModel()->selectedIndexes();
        selectedRow = selected.isEmpty() ? -1 : selected.first().row();
        fileNamePanel = window->findChild<QLabel*>("FileNamePanel")->text();
        command = window->findChild<QLineEdit*>("AltCmdText")->text();
        seen = true;
        return false;
    }
};

} // namespace

// The window while its folder is read: it appears at once, shows how far a long read has
// come, answers throughout, and only the newest read reaches the list.
class TestReading : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void smallFolderAppearsInItsFinalState_data();
    void smallFolderAppearsInItsFinalState();
    void longReadShowsProgressAndTheWindowAnswers();
    void playDuringAReadSavesTheOptionsAndStartsNothing_data();
    void playDuringAReadSavesTheOptionsAndStartsNothing();
    void rescanDuringAReadShowsOnlyTheNewest();
    void closingDuringAReadLeavesTheReadsBehind();
    void newestSelectionWins();
    void aSelectionThatStallsLeavesTheWindowAnswering();
    void theProgramsOwnReadsFillTheWindow();
    void aSelectionThatHangsHoldsUpOnlyItself();
    void readThatFailsIsSaid();
    void progressTextKeepsItsLinesApart();
    void aStoreThatHangsHoldsNothingUp();
    void unreadableFolderIsSaid_data();
    void unreadableFolderIsSaid();

private:
    void addGames();
    std::unique_ptr<StallingMount> stallingShare() const;
    void openForm(HeaderReads reads, const QString& folder = {});
    void settleOnFirstGame();
    QListView* list() const { return form_->findChild<QListView*>("List1"); }
    QWidget* readingPage() const { return form_->findChild<QWidget*>("ReadingPage"); }
    QStringList entries() const {
        return qobject_cast<QStringListModel*>(list()->model())->stringList();
    }
    QString fileNamePanel() const { return form_->findChild<QLabel*>("FileNamePanel")->text(); }
    HeaderReads latchedTitles() const;

    std::unique_ptr<QTemporaryDir> folder_;
    std::shared_ptr<ReadLatch> latch_;
    std::unique_ptr<MainForm> form_;
};

void TestReading::init() {
    QFile::remove(settings::openOptionStore()->fileName());
    folder_ = std::make_unique<QTemporaryDir>();
    latch_ = std::make_shared<ReadLatch>();
}

void TestReading::cleanup() {
    form_.reset();
    latch_->release();
    QVERIFY(QTest::qWaitFor([] { return common::readingThreadsRunning() == 0; }, 10000));
}

void TestReading::addGames() {
    const QDir dir(folder_->path());
    writeImage(dir, "alpha.gb", ImageBytes().title("ALPHA").bytes());
    writeImage(dir, "puzzle.gb",
               ImageBytes().title("PUZZLE").at(0x143, 0x80).at(0x146, 0x03).bytes());
    writeImage(dir, "zulu game.gbc", ImageBytes().title("ZULU").at(0x143, 0x80).bytes());
}

// The games of addGames on a share whose server stalls the opens it is told to stall.
std::unique_ptr<StallingMount> TestReading::stallingShare() const {
    const QString share = folder_->filePath("share");
    QDir().mkpath(share);
    return std::make_unique<StallingMount>(
        share,
        StallingMount::Files{
            {"alpha.gb", ImageBytes().title("ALPHA").bytes()},
            {"puzzle.gb", ImageBytes().title("PUZZLE").at(0x143, 0x80).at(0x146, 0x03).bytes()},
            {"zulu game.gbc", ImageBytes().title("ZULU").at(0x143, 0x80).bytes()}},
        std::chrono::seconds(10));
}

void TestReading::openForm(HeaderReads reads, const QString& folder) {
    form_ = std::make_unique<MainForm>(
        FolderView{folder.isEmpty() ? folder_->path() : folder, {}, {}, {}}, std::move(reads));
    form_->showWhenReady();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

// The first game is shown, and nothing more is read.
void TestReading::settleOnFirstGame() {
    QTRY_COMPARE(fileNamePanel(), "alpha.gb");
    QVERIFY(QTest::qWaitFor([this] { return !form_->isReading(); }, 10000));
}

HeaderReads TestReading::latchedTitles() const {
    HeaderReads reads;
    reads.title = [latch = latch_](int folderFd, const char* name, bool knownRegular) {
        latch->pass(QString::fromUtf8(name));
        return catalogue::readTitleAt(folderFd, name, knownRegular);
    };
    return reads;
}

// A store that answers later than the list, but within the delay a quick read is held back
// for, is a store on a share: here it answers after 50 ms that it cannot be read, and the
// window shows the defaults.
void TestReading::smallFolderAppearsInItsFinalState_data() {
    QTest::addColumn<bool>("storeAnswersLate");
    QTest::addColumn<QString>("command");
    QTest::newRow("the store answers at once") << false << QString("stored");
    QTest::newRow("the store answers later than the list")
        << true << QString(settings::kDefaultAltCmdText);
}

void TestReading::smallFolderAppearsInItsFinalState() {
    QFETCH(bool, storeAnswersLate);
    QFETCH(QString, command);
    addGames();
    settings::SaveOptions(*settings::openOptionStore(), {0, 0, 0, 0, "stored"});
    const QTemporaryDir config;
    std::unique_ptr<HangingMount> store;
    std::optional<ScopedVariable> configHome;
    if (storeAnswersLate) {
        QVERIFY(QDir(config.path()).mkdir("Tebrix"));
        store = std::make_unique<HangingMount>(config.filePath("Tebrix"),
                                               std::chrono::milliseconds(50));
        if (!store->isMounted())
            QSKIP(qPrintable("cannot mount a file system that hangs: " + store->error()));
        configHome.emplace("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    }
    form_ = std::make_unique<MainForm>(folder_->path());
    const FirstShow shown(form_.get());
    QSignalSpy ready(form_.get(), &MainForm::gameListReady);
    form_->showWhenReady();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QCOMPARE(ready.count(), 1);
    QVERIFY(shown.seen);
    QCOMPARE(shown.entries.size(), 3);
    QCOMPARE(shown.selectedRow, 0);
    QCOMPARE(shown.fileNamePanel, "alpha.gb");
    QCOMPARE(shown.command, command);
    QVERIFY(readingPage()->isHidden());
}

void TestReading::longReadShowsProgressAndTheWindowAnswers() {
    addGames();
    settings::SaveOptions(*settings::openOptionStore(), {0, 0, 0, 0, "stored"});
    openForm(latchedTitles());
    QVERIFY(latch_->waitForWaiting(1));
    QVERIFY(readingPage()->isVisible());
    QVERIFY(list()->isHidden());
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(readingPage());
    QTRY_COMPARE(page->text(QAccessible::Name), "Reading the folder… 0 of 3");
    QCOMPARE(form_->findChild<QLineEdit*>("AltCmdText")->text(), "stored");
    {
        const ModalWatcher watcher;
        QTest::mouseClick(form_->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen.first().className, "ui::FrmAboutvex");
    }

    QSignalSpy ready(form_.get(), &MainForm::gameListReady);
    latch_->release();
    QVERIFY(ready.wait(10000));
    QVERIFY(readingPage()->isHidden());
    QVERIFY(list()->isVisible());
    QCOMPARE(entries().size(), 3);
    QTRY_COMPARE(fileNamePanel(), "alpha.gb");
    QCOMPARE(form_->focusWidget(), list());
}

// The keys act on the reading page, which has the focus in the list's place. Every press
// saves the options first.
void TestReading::playDuringAReadSavesTheOptionsAndStartsNothing_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Play") << 0;
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Menu key") << int(Qt::Key_Menu);
}

void TestReading::playDuringAReadSavesTheOptionsAndStartsNothing() {
    QFETCH(int, key);
    addGames();
    StandInEmulator emulator;
    emulator.expectStart();
    openForm(latchedTitles());
    QVERIFY(latch_->waitForWaiting(1));
    QTRY_VERIFY(readingPage()->isVisible());
    // The options are in: a press saves them.
    QTRY_COMPARE(form_->findChild<QLineEdit*>("AltCmdText")->text(),
                 QString(settings::kDefaultAltCmdText));
    form_->findChild<QCheckBox*>("NoCRCCheck")->click();
    const ModalWatcher watcher;
    auto* play = form_->findChild<QPushButton*>("Command2");
    if (key == 0) {
        QTest::mousePress(play, Qt::LeftButton);
        QTest::mouseRelease(play, Qt::LeftButton);
    } else {
        QCOMPARE(QApplication::focusWidget(), readingPage());
        QTest::keyClick(readingPage(), Qt::Key(key));
    }
    QTRY_COMPARE(watcher.seen.size(), 1);
    QVERIFY(watcher.seen.first().text.contains("still being read"));
    // The message comes once the options are saved.
    QCOMPARE(settings::LoadOptions(*settings::openOptionStore()).NoCRCCheck, settings::kChecked);
    QTest::qWait(300);
    QVERIFY(!emulator.started());
}

void TestReading::rescanDuringAReadShowsOnlyTheNewest() {
    addGames();
    openForm(latchedTitles());
    QVERIFY(latch_->waitForWaiting(1));
    writeImage(QDir(folder_->path()), "beta.gb", ImageBytes().title("BETA").bytes());
    QSignalSpy ready(form_.get(), &MainForm::gameListReady);
    QTest::keyClick(form_.get(), Qt::Key_F5);
    QVERIFY(latch_->waitForWaiting(2));
    latch_->release();
    QVERIFY(ready.wait(10000));
    QVERIFY(QTest::qWaitFor([] { return common::readingThreadsRunning() == 0; }, 10000));
    QCoreApplication::processEvents();
    QCOMPARE(ready.count(), 1);
    QCOMPARE(entries().size(), 4);
    QCOMPARE(entries().at(1), catalogue::makeGameEntry("BETA", "beta.gb"));
}

void TestReading::closingDuringAReadLeavesTheReadsBehind() {
    addGames();
    openForm(latchedTitles());
    QVERIFY(latch_->waitForWaiting(1));
    QVERIFY(form_->close());
    QVERIFY(!form_->isVisible());
    form_.reset();
    // What the reads bring back now finds no window and must touch none.
    latch_->release();
    QVERIFY(QTest::qWaitFor([] { return common::readingThreadsRunning() == 0; }, 10000));
    QCoreApplication::processEvents();
}

void TestReading::newestSelectionWins() {
    addGames();
    HeaderReads reads;
    reads.flags = [latch = std::make_shared<ReadLatch>(std::set<QString>{"puzzle.gb"}),
                   this](const QString& path) {
        if (QFileInfo(path).fileName() == "puzzle.gb")
            latch_->pass("");
        return catalogue::readGameFlags(path);
    };
    openForm(reads);
    QTRY_COMPARE(fileNamePanel(), "alpha.gb");
    QVERIFY(QTest::qWaitFor([this] { return !form_->isReading(); }, 10000));
    QSignalSpy shown(form_.get(), &MainForm::gameShown);
    QTest::keyClick(list(), Qt::Key_Down);
    QVERIFY(latch_->waitForWaiting(1));
    QTest::keyClick(list(), Qt::Key_Down);
    QCOMPARE(fileNamePanel(), "alpha.gb");
    latch_->release();
    QVERIFY(shown.wait(10000));
    QVERIFY(QTest::qWaitFor([this] { return !form_->isReading(); }, 10000));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(fileNamePanel(), "zulu game.gbc");
}

// A share's server that stalls on one file: the selection's read waits on a thread of its
// own, and the window's own thread never opens a file there, where a cached name's open is
// no promise of an answer.
void TestReading::aSelectionThatStallsLeavesTheWindowAnswering() {
    const std::unique_ptr<StallingMount> share = stallingShare();
    StallingMount& mount = *share;
    if (!mount.isMounted())
        QSKIP(qPrintable(mount.error()));
    HeaderReads reads; // the program's own, but for a stuck wait that outlasts the test
    reads.stuckWait = std::chrono::minutes(1);
    openForm(reads, folder_->filePath("share"));
    settleOnFirstGame();

    mount.stallOpens("puzzle.gb");
    QTest::keyClick(list(), Qt::Key_Down);
    QVERIFY(mount.waitForStalled(1));
    QVERIFY2(!mount.openedBy("puzzle.gb", getpid()), "the window's thread opened the image");
    QCOMPARE(mount.waiting(), 1); // the window came back from the selection before the open
    QCOMPARE(fileNamePanel(), "alpha.gb");
    mount.release();
    QTRY_COMPARE(fileNamePanel(), "puzzle.gb");
    QVERIFY(form_->findChild<QLabel*>("SgbPanel")->isEnabled());
}

// The reads as the program makes them, with no reader of the test's: on a file system whose
// opens never wait, with the images in the page cache, the headers after the first few go to
// the kernel a batch at a time, and each selection's flags are read at once on the window's
// thread. Every entry and every game's flags come out as a read of each file gives them.
void TestReading::theProgramsOwnReadsFillTheWindow() {
    const QString disk = folder_->filePath("disk");
    QVERIFY(QDir().mkpath(disk));
    const TmpfsMount tmpfs(disk, 0, "4m");
    if (!tmpfs.isMounted())
        QSKIP(qPrintable("cannot mount a tmpfs: " + tmpfs.error()));
    struct Game {
        QString fileName;
        bool sgb;
        bool cgb;
    };
    QList<Game> games;
    QStringList entries;
    for (int i = 0; i < 100; ++i) {
        const QByteArray title = "GAME " + QByteArray::number(i).rightJustified(3, '0');
        const QString fileName = QStringLiteral("g%1.gb").arg(99 - i); // another order on disk
        games.append({fileName, i % 5 == 0, i % 3 == 0});
        ImageBytes image;
        image.title(title).at(0x143, games.last().cgb ? 0x80 : 0x00);
        image.at(0x146, games.last().sgb ? 0x03 : 0x00);
        writeImage(QDir(disk), fileName, image.bytes());
        entries.append(catalogue::makeGameEntry(QString::fromLatin1(title), fileName));
    }
    form_ = std::make_unique<MainForm>(FolderView{disk, {}, {}, {}});
    QSignalSpy ready(form_.get(), &MainForm::gameListReady);
    form_->showWhenReady();
    QVERIFY(ready.count() == 1 || ready.wait(10000));
    QCOMPARE(this->entries(), entries);
    for (const Game& game : games) {
        if (game.fileName != games.first().fileName)
            QTest::keyClick(list(), Qt::Key_Down);
        QTRY_COMPARE(fileNamePanel(), game.fileName);
        QCOMPARE(form_->findChild<QLabel*>("SgbPanel")->isEnabled(), game.sgb);
        QCOMPARE(form_->findChild<QLabel*>("CgbPanel")->isEnabled(), game.cgb);
    }
}

// A selection whose read no longer returns is left behind once it has waited as long as a
// stuck read is waited for: the selections after it are read beside it, and what it answers
// at last is dropped.
void TestReading::aSelectionThatHangsHoldsUpOnlyItself() {
    const std::unique_ptr<StallingMount> share = stallingShare();
    StallingMount& mount = *share;
    if (!mount.isMounted())
        QSKIP(qPrintable(mount.error()));
    HeaderReads reads;
    reads.stuckWait = std::chrono::milliseconds(200);
    openForm(reads, folder_->filePath("share"));
    settleOnFirstGame();

    mount.stallOpens("puzzle.gb");
    QTest::keyClick(list(), Qt::Key_Down);
    QVERIFY(mount.waitForStalled(1));
    QTest::keyClick(list(), Qt::Key_Down);
    QTRY_COMPARE(fileNamePanel(), "zulu game.gbc");
    QVERIFY(form_->findChild<QLabel*>("CgbPanel")->isEnabled());
    QVERIFY(!form_->isReading());
    QCOMPARE(mount.waiting(), 1);
    mount.release();
    QVERIFY(QTest::qWaitFor([] { return common::readingThreadsRunning() == 0; }, 10000));
    QCoreApplication::processEvents();
    QCOMPARE(fileNamePanel(), "zulu game.gbc");
}

void TestReading::readThatFailsIsSaid() {
    addGames();
    HeaderReads reads;
    reads.title = [](int folderFd, const char* name, bool knownRegular) {
        if (QByteArray(name) == "puzzle.gb")
            throw std::bad_alloc();
        return catalogue::readTitleAt(folderFd, name, knownRegular);
    };
    const ModalWatcher watcher;
    openForm(reads);
    QTRY_COMPARE(watcher.seen.size(), 1);
    QVERIFY(watcher.seen.first().text.startsWith("The folder could not be read in full"));
    QCOMPARE(entries().size(), 2);
    QVERIFY(form_->isVisible());
}

// In the list's narrow place, with the window's font: no line of the text wraps inside the
// count, and the lines keep apart.
void TestReading::progressTextKeepsItsLinesApart() {
    QWidget frame;
    frame.setFont(tahomaFont(kSmallPoints));
    frame.resize(400, 400);
    auto* page = new ReadingPage(&frame);
    placeInTwips(page, {120, 240, 2172, 4080});
    catalogue::ReadProgress progress;
    progress.listed = true;
    progress.images = 100000;
    progress.read = 63700;
    page->showProgress(progress);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    const QLocale locale;
    QCOMPARE(page->accessibleName(),
             "Reading the folder… " + locale.toString(63700) + " of " + locale.toString(100000));
    QList<QLabel*> labels;
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->isVisible())
            labels.append(label);
    std::sort(labels.begin(), labels.end(),
              [](const QLabel* a, const QLabel* b) { return a->y() < b->y(); });
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const QLabel* label = labels[i];
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <=
                     label->contentsRect().width(),
                 qPrintable(label->text() + " does not fit one line"));
        if (i > 0)
            QVERIFY(label->y() >= labels[i - 1]->geometry().bottom() + 2);
    }
}

void TestReading::aStoreThatHangsHoldsNothingUp() {
    addGames();
    // Only the store's own folder hangs: the desktop's libraries keep theirs in the same
    // configuration folder.
    const QTemporaryDir config;
    QVERIFY(QDir(config.path()).mkdir("Tebrix"));
    auto store =
        std::make_unique<HangingMount>(config.filePath("Tebrix"), std::chrono::seconds(30));
    if (!store->isMounted())
        QSKIP(qPrintable("cannot mount a file system that hangs: " + store->error()));
    const ScopedVariable configHome("XDG_CONFIG_HOME", QFile::encodeName(config.path()));

    openForm({});
    QCOMPARE(entries().size(), 3);
    auto* command = form_->findChild<QLineEdit*>("AltCmdText");
    QCOMPARE(command->text(), "Text1");
    QTRY_COMPARE_WITH_TIMEOUT(command->text(), QString(settings::kDefaultAltCmdText), 10000);
    // Play does not wait on the store it could not read: it saves nothing there.
    {
        const ModalWatcher watcher;
        QSignalSpy finished(form_->findChild<BackgroundLaunch*>(), &BackgroundLaunch::finished);
        auto* play = form_->findChild<QPushButton*>("Command2");
        QTest::mousePress(play, Qt::RightButton);
        QTest::mouseRelease(play, Qt::RightButton);
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 5000);
        QCOMPARE(watcher.seen.size(), 1);
    }
    form_.reset();
    store.reset(); // the read still waiting on the store fails now
}

void TestReading::unreadableFolderIsSaid_data() {
    QTest::addColumn<bool>("onRescan");
    QTest::addColumn<bool>("fileInItsPlace");
    QTest::addColumn<QString>("reason");
    QTest::newRow("gone at start-up") << false << false << "it no longer exists";
    QTest::newRow("a file at start-up") << false << true << "it is not a folder";
    QTest::newRow("gone on a rescan") << true << false << "it no longer exists";
    QTest::newRow("a file on a rescan") << true << true << "it is not a folder";
}

void TestReading::unreadableFolderIsSaid() {
    QFETCH(bool, onRescan);
    QFETCH(bool, fileInItsPlace);
    QFETCH(QString, reason);
    QDir games(folder_->filePath("games"));
    const auto makeUnreadable = [&] {
        QVERIFY(games.removeRecursively());
        if (fileInItsPlace)
            writeImage(QDir(folder_->path()), "games", "not a folder");
    };
    if (onRescan) {
        QVERIFY(games.mkpath("."));
        writeImage(games, "alpha.gb", ImageBytes().title("ALPHA").bytes());
    } else {
        makeUnreadable();
    }
    const ModalWatcher watcher;
    form_ = std::make_unique<MainForm>(FolderView{games.path(), {}, {}, {}});
    QSignalSpy ready(form_.get(), &MainForm::gameListReady);
    form_->showWhenReady();
    QVERIFY(ready.wait(10000));
    if (onRescan) {
        QCOMPARE(entries().size(), 1);
        makeUnreadable();
        form_->List1_MouseDown(Qt::RightButton);
        QVERIFY(ready.wait(10000));
    }
    QTRY_COMPARE(watcher.seen.size(), 1);
    const QString said = "cannot be read: " + reason + ".";
    QVERIFY2(watcher.seen.first().text.contains(said), qPrintable(watcher.seen.first().text));
    QCOMPARE(entries(), QStringList());
    form_->Command2_MouseDown(Qt::LeftButton);
    QTRY_COMPARE(watcher.seen.size(), 2);
    QVERIFY2(watcher.seen.last().text.contains(said), qPrintable(watcher.seen.last().text));
}

REGISTER_UI_TEST(TestReading);
#include "tst_reading.moc"
