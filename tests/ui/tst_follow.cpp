// The list follows its folder: images added, removed, renamed or rewritten there while it
// is shown come into the list without a rescan, the selection and the scroll position kept.
#include "CartridgeImages.h"
#include "GameEntries.h"
#include "ModalWatcher.h"
#include "TmpfsMount.h"
#include "UiTests.h"
#include "catalogue/GameEntry.h"
#include "settings/OptionSettings.h"
#include "settings/OptionStore.h"
#include "ui/folders/FolderFollow.h"
#include "ui/window/MainForm.h"

#include <QFile>
#include <QLabel>
#include <QListView>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include <sys/inotify.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace ui;

namespace {

// How long a change may take to show in the list: about a second, with room for a machine
// that is busy with other work.
constexpr int kFollowTimeout = 10000;

QByteArray image(const QByteArray& title, bool sgb = false) {
    ImageBytes bytes;
    bytes.title(title);
    if (sgb)
        bytes.at(0x146, 0x03);
    return bytes.bytes();
}

// Takes every inotify instance this user may have left, as a machine at its limit has none
// left: a window made meanwhile cannot watch its folder. The instances go with this object,
// or with the process, whatever ends it.
class InotifyExhaustion {
public:
    InotifyExhaustion() {
        for (int fd; (fd = inotify_init1(IN_CLOEXEC)) >= 0;)
            fds_.push_back(fd);
        error_ = errno;
    }
    ~InotifyExhaustion() { release(); }
    InotifyExhaustion(const InotifyExhaustion&) = delete;
    InotifyExhaustion& operator=(const InotifyExhaustion&) = delete;

    // The limit of instances was reached, not another.
    bool reachedTheLimit() const { return error_ == EMFILE; }
    void release() {
        for (const int fd : fds_)
            close(fd);
        fds_.clear();
    }

private:
    std::vector<int> fds_;
    int error_ = 0;
};

// A kernel setting of /proc/sys, set for as long as this lives, then given back.
class KernelSetting {
public:
    KernelSetting(const QString& path, const QByteArray& value) : file_(path) {
        if (!file_.open(QIODevice::ReadWrite))
            return;
        original_ = file_.readAll().trimmed();
        set_ = file_.seek(0) && file_.write(value) == value.size() && file_.flush();
    }
    ~KernelSetting() { restore(); }
    KernelSetting(const KernelSetting&) = delete;
    KernelSetting& operator=(const KernelSetting&) = delete;

    bool isSet() const { return set_; }
    void restore() {
        if (set_ && file_.seek(0))
            file_.write(original_);
        set_ = false;
    }

private:
    QFile file_;
    QByteArray original_;
    bool set_ = false;
};

} // namespace

class TestFollow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void changesShowAsARescanShowsThem_data();
    void changesShowAsARescanShowsThem();
    void scrollPositionStays_data();
    void scrollPositionStays();
    void aBurstEndsAsARescan();
    void lostChangesAreReadWhole();
    void unwatchableFolderStaysAsReadAndF5ReadsIt();
    void aWatchHoldsNoCardFromBeingUnmounted();
    void aRescanMeanwhileLosesNoChange();

private:
    void openForm(const QString& folder);
    void settle();
    QListView* list() const { return form_->findChild<QListView*>("List1"); }
    FolderFollow* follow() const { return form_->findChild<FolderFollow*>(); }
    QStringList entries() const;
    QString selectedFileName() const;
    QString statusFileName() const;
    void select(const QString& fileName);
    QString path(const QString& name) const { return QDir(folder_->path()).filePath(name); }

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<MainForm> form_;
};

void TestFollow::init() {
    QFile::remove(settings::openOptionStore()->fileName());
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

void TestFollow::cleanup() {
    form_.reset();
}

void TestFollow::openForm(const QString& folder) {
    form_ = std::make_unique<MainForm>(folder);
    form_->showWhenReady();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    settle();
}

void TestFollow::settle() {
    QVERIFY(QTest::qWaitFor([this] { return !form_->isReading(); }, 10000));
}

QStringList TestFollow::entries() const {
    return qobject_cast<QStringListModel*>(list()->model())->stringList();
}

QString TestFollow::selectedFileName() const {
    const QModelIndexList selected = list()->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString()
                              : catalogue::FileNameOf(selected.first().data().toString());
}

QString TestFollow::statusFileName() const {
    return form_->findChild<QLabel*>("FileNamePanel")->text();
}

void TestFollow::select(const QString& fileName) {
    const QStringList shown = entries();
    for (int row = 0; row < shown.size(); ++row) {
        if (catalogue::FileNameOf(shown[row]) != fileName)
            continue;
        const QModelIndex index = list()->model()->index(row, 0);
        list()->scrollTo(index);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualRect(index).center());
        settle();
        QCOMPARE(selectedFileName(), fileName);
        return;
    }
    QFAIL(qPrintable("no entry for " + fileName));
}

// In list order: ALPHA (alpha.gb), MIDDLE (mid.gb), ZULU (zulu.gb); one of them selected,
// then the folder changed. Each case ends with the list a rescan would give, the game named
// selected (none: nothing is), and the status bar showing the game named.
void TestFollow::changesShowAsARescanShowsThem_data() {
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("selectedAfter");
    QTest::addColumn<QString>("statusAfter");
    QTest::addColumn<bool>("sgbAfter");
    // clang-format off
    QTest::newRow("an image added above the selected one") << "mid.gb" << "add beta.gb" << "mid.gb" << "mid.gb" << false;
    QTest::newRow("an image added below it") << "mid.gb" << "add yankee.gb" << "mid.gb" << "mid.gb" << false;
    QTest::newRow("another image removed") << "mid.gb" << "remove alpha.gb" << "mid.gb" << "mid.gb" << false;
    QTest::newRow("the selected image removed") << "mid.gb" << "remove mid.gb" << "zulu.gb" << "zulu.gb" << false;
    QTest::newRow("the selected image removed, the last") << "zulu.gb" << "remove zulu.gb" << "" << "zulu.gb" << false;
    QTest::newRow("another image renamed") << "mid.gb" << "rename alpha.gb omega.gb" << "mid.gb" << "mid.gb" << false;
    QTest::newRow("the selected image renamed") << "mid.gb" << "rename mid.gb moved.gb" << "moved.gb" << "moved.gb" << false;
    QTest::newRow("an image renamed to no image's name") << "mid.gb" << "rename alpha.gb alpha.bak" << "mid.gb" << "mid.gb" << false;
    QTest::newRow("a file renamed to an image's name") << "mid.gb" << "rename notes.tmp notes.gb" << "mid.gb" << "mid.gb" << false;
    QTest::newRow("the selected image rewritten, another title") << "mid.gb" << "write mid.gb AAA" << "mid.gb" << "mid.gb" << false;
    QTest::newRow("the selected image rewritten, other flags") << "mid.gb" << "write mid.gb MIDDLE sgb" << "mid.gb" << "mid.gb" << true;
    QTest::newRow("another image rewritten") << "mid.gb" << "write zulu.gb ABC" << "mid.gb" << "mid.gb" << false;
    QTest::newRow("an image replaced by a folder") << "mid.gb" << "folder alpha.gb" << "mid.gb" << "mid.gb" << false;
    QTest::newRow("a file that is no image added") << "mid.gb" << "add notes.txt" << "mid.gb" << "mid.gb" << false;
    // clang-format on
}

void TestFollow::changesShowAsARescanShowsThem() {
    QFETCH(QString, selected);
    QFETCH(QString, change);
    QFETCH(QString, selectedAfter);
    QFETCH(QString, statusAfter);
    QFETCH(bool, sgbAfter);
    writeImage(path("alpha.gb"), image("ALPHA"));
    writeImage(path("mid.gb"), image("MIDDLE"));
    writeImage(path("zulu.gb"), image("ZULU"));
    writeImage(path("notes.tmp"), image("NOTES"));
    openForm(folder_->path());
    QTRY_COMPARE(follow()->following(), FolderFollow::Following::Yes);
    select(selected);
    const QStringList before = entries();

    const QStringList words = change.split(' ');
    if (words[0] == "add")
        writeImage(path(words[1]), image(words[1].section('.', 0, 0).toUpper().toLatin1()));
    else if (words[0] == "remove")
        QVERIFY(QFile::remove(path(words[1])));
    else if (words[0] == "rename")
        QVERIFY(QFile::rename(path(words[1]), path(words[2])));
    else if (words[0] == "write")
        writeImage(path(words[1]), image(words[2].toLatin1(), words.size() > 3));
    else if (words[0] == "folder")
        QVERIFY(QFile::remove(path(words[1])) && QDir(folder_->path()).mkdir(words[1]));

    const QStringList rescan = gameEntries(folder_->path());
    // Only a file that is no image, or new flags, leave the list as it was.
    QCOMPARE(rescan == before, words[1] == "notes.txt" || sgbAfter);
    QTRY_COMPARE_WITH_TIMEOUT(entries(), rescan, kFollowTimeout);
    QTRY_COMPARE(selectedFileName(), selectedAfter);
    QTRY_COMPARE(statusFileName(), statusAfter);
    QTRY_COMPARE(form_->findChild<QLabel*>("SgbPanel")->isEnabled(), sgbAfter);
}

// 60 games, GAME 10 to GAME 69, scrolled down to GAME 30 and GAME 35 selected: a change above,
// below or at the top entry leaves the same games in sight and the same game selected.
void TestFollow::scrollPositionStays_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("topAfter");
    // clang-format off
    QTest::newRow("an image added above") << "add a.gb A" << "GAME 30";
    QTest::newRow("an image removed above") << "remove game10.gb" << "GAME 30";
    QTest::newRow("an image added below") << "add z.gb Z" << "GAME 30";
    QTest::newRow("the top image removed") << "remove game30.gb" << "GAME 31";
    QTest::newRow("a hundred images added above") << "add 100 A" << "GAME 30";
    QTest::newRow("a hundred images added below") << "add 100 Z" << "GAME 30";
    // clang-format on
}

void TestFollow::scrollPositionStays() {
    QFETCH(QString, change);
    QFETCH(QString, topAfter);
    for (int i = 10; i < 70; ++i)
        writeImage(path(QStringLiteral("game%1.gb").arg(i)),
                   image("GAME " + QByteArray::number(i)));
    openForm(folder_->path());
    QTRY_COMPARE(follow()->following(), FolderFollow::Following::Yes);
    select("game35.gb");
    list()->scrollTo(list()->model()->index(20, 0), QAbstractItemView::PositionAtTop);
    const auto topTitle = [this] {
        return catalogue::displayTitleOf(list()->indexAt(QPoint(1, 1)).data().toString());
    };
    QCOMPARE(topTitle(), "GAME 30");

    const QStringList words = change.split(' ');
    bool many = false;
    if (const int count = words[1].toInt(&many); many) {
        for (int i = 0; i < count; ++i)
            writeImage(path(words[2] + QString::number(i) + ".gb"),
                       image(words[2].toLatin1() + ' ' + QByteArray::number(i)));
    } else if (words[0] == "add") {
        writeImage(path(words[1]), image(words[2].toLatin1()));
    } else {
        QVERIFY(QFile::remove(path(words[1])));
    }
    const QStringList rescan = gameEntries(folder_->path());
    QTRY_COMPARE_WITH_TIMEOUT(entries(), rescan, kFollowTimeout);
    QCOMPARE(topTitle(), topAfter);
    QCOMPARE(selectedFileName(), "game35.gb");
}

// Thousands of images copied in, some removed, renamed and rewritten, all at once: the list
// ends as a rescan gives it, with the selection kept.
void TestFollow::aBurstEndsAsARescan() {
    for (int i = 0; i < 400; ++i)
        writeImage(path(QStringLiteral("old%1.gb").arg(i)), image("OLD " + QByteArray::number(i)));
    openForm(folder_->path());
    QTRY_COMPARE(follow()->following(), FolderFollow::Following::Yes);
    select("old350.gb");
    for (int i = 0; i < 3000; ++i)
        writeImage(path(QStringLiteral("new%1.gbc").arg(i)), image("NEW " + QByteArray::number(i)));
    for (int i = 0; i < 100; ++i) {
        QVERIFY(QFile::remove(path(QStringLiteral("old%1.gb").arg(i))));
        QVERIFY(QFile::rename(path(QStringLiteral("old%1.gb").arg(i + 100)),
                              path(QStringLiteral("renamed%1.gb").arg(i))));
        writeImage(path(QStringLiteral("old%1.gb").arg(i + 200)),
                   image("REWRITTEN " + QByteArray::number(i)));
    }
    const QStringList rescan = gameEntries(folder_->path());
    QTRY_COMPARE_WITH_TIMEOUT(entries(), rescan, 60000);
    QCOMPARE(selectedFileName(), "old350.gb");
    QCOMPARE(statusFileName(), "old350.gb");
}

// The kernel keeps a watch's changes in a queue of a set length: changes past it are lost,
// and the watch is told only that some were. Then the folder is read whole, quietly, and the
// list still ends as a rescan gives it.
void TestFollow::lostChangesAreReadWhole() {
    for (int i = 0; i < 20; ++i)
        writeImage(path(QStringLiteral("old%1.gb").arg(i)), image("OLD " + QByteArray::number(i)));
    {
        // The length is taken when the watch is made: a queue of one change.
        KernelSetting queue("/proc/sys/fs/inotify/max_queued_events", "1");
        if (!queue.isSet())
            QSKIP("The length of inotify's queues cannot be set here (needs root)");
        openForm(folder_->path());
        QTRY_COMPARE(follow()->following(), FolderFollow::Following::Yes);
    }
    select("old5.gb");
    QSignalSpy merged(follow(), &FolderFollow::changesMerged);
    for (int i = 0; i < 200; ++i)
        writeImage(path(QStringLiteral("new%1.gb").arg(i)), image("NEW " + QByteArray::number(i)));
    QVERIFY(QFile::remove(path("old1.gb")));
    const QStringList rescan = gameEntries(folder_->path());
    QTRY_COMPARE_WITH_TIMEOUT(entries(), rescan, 30000);
    bool readWhole = false;
    for (const QList<QVariant>& report : merged)
        readWhole = readWhole || report.at(0).toBool();
    QVERIFY(readWhole);
    QCOMPARE(selectedFileName(), "old5.gb");
}

// No inotify instance to be had, as at the limit of max_user_instances: the list stays as
// read and nothing is said; F5 reads the folder again as ever.
void TestFollow::unwatchableFolderStaysAsReadAndF5ReadsIt() {
    writeImage(path("alpha.gb"), image("ALPHA"));
    const ModalWatcher watcher;
    InotifyExhaustion exhaustion;
    if (!exhaustion.reachedTheLimit())
        QSKIP("The inotify instances of this user could not all be taken");
    openForm(folder_->path());
    QTRY_COMPARE(follow()->following(), FolderFollow::Following::No);
    exhaustion.release();
    const QStringList read = entries();
    writeImage(path("beta.gb"), image("BETA"));
    QTest::qWait(1500);
    QCOMPARE(entries(), read);
    QCOMPARE(watcher.seen.size(), 0);
    QTest::keyClick(list(), Qt::Key_F5);
    settle();
    QCOMPARE(entries(), gameEntries(folder_->path()));
    QCOMPARE(entries().size(), 2);
    QCOMPARE(watcher.seen.size(), 0);
}

// A folder on a card that is unmounted while shown: the watch does not keep the card busy,
// and the list stays as it was until another folder is shown.
void TestFollow::aWatchHoldsNoCardFromBeingUnmounted() {
    const QString card = path("card");
    QVERIFY(QDir().mkpath(card));
    TmpfsMount mount(card, 0);
    if (!mount.isMounted())
        QSKIP(qPrintable("A tmpfs cannot be mounted here: " + mount.error()));
    const auto unmounted = qScopeGuard([&] { umount2(QFile::encodeName(card), MNT_DETACH); });
    writeImage(card + "/alpha.gb", image("ALPHA"));
    writeImage(card + "/beta.gb", image("BETA"));
    const ModalWatcher watcher;
    openForm(card);
    QTRY_COMPARE(follow()->following(), FolderFollow::Following::Yes);
    const QStringList shown = entries();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(umount2(QFile::encodeName(card), 0), 0);
    QTRY_COMPARE(follow()->following(), FolderFollow::Following::No);
    QTest::qWait(500);
    QCOMPARE(entries(), shown);
    QCOMPARE(watcher.seen.size(), 0);
    // Another folder shown is followed again.
    writeImage(path("gamma.gb"), image("GAMMA"));
    form_->openPath(QFile::encodeName(folder_->path()));
    settle();
    QTRY_COMPARE(follow()->following(), FolderFollow::Following::Yes);
    writeImage(path("delta.gb"), image("DELTA"));
    const QStringList rescan = gameEntries(folder_->path());
    QTRY_COMPARE_WITH_TIMEOUT(entries(), rescan, kFollowTimeout);
}

// Changes while F5 reads the folder are in the list once the read is shown, whether the read
// saw them or not.
void TestFollow::aRescanMeanwhileLosesNoChange() {
    for (int i = 0; i < 200; ++i)
        writeImage(path(QStringLiteral("old%1.gb").arg(i)), image("OLD " + QByteArray::number(i)));
    openForm(folder_->path());
    QTRY_COMPARE(follow()->following(), FolderFollow::Following::Yes);
    for (int round = 0; round < 5; ++round) {
        QTest::keyClick(list(), Qt::Key_F5);
        for (int i = 0; i < 50; ++i)
            writeImage(path(QStringLiteral("new%1-%2.gb").arg(round).arg(i)),
                       image("NEW " + QByteArray::number(i)));
        QVERIFY(QFile::remove(path(QStringLiteral("old%1.gb").arg(round))));
    }
    const QStringList rescan = gameEntries(folder_->path());
    QTRY_COMPARE_WITH_TIMEOUT(entries(), rescan, kFollowTimeout);
}

REGISTER_UI_TEST(TestFollow);
#include "tst_follow.moc"
