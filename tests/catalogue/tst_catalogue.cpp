#include "AwkwardFiles.h"
#include "CartridgeImages.h"
#include "Deadline.h"
#include "DeepFolder.h"
#include "GameEntries.h"
#include "ReadLatch.h"
#include "StallingFileSystem.h"
#include "TmpfsMount.h"
#include "catalogue/FindIndex.h"
#include "catalogue/FlagsAtOnce.h"
#include "catalogue/FolderListing.h"
#include "catalogue/FolderWatch.h"
#include "catalogue/GameEntry.h"
#include "catalogue/GameList.h"
#include "catalogue/GameSort.h"
#include "catalogue/HeaderProbe.h"
#include "catalogue/ImageChunks.h"
#include "catalogue/ListEdit.h"
#include "catalogue/ReadRing.h"
#include "catalogue/StorageWaits.h"
#include "catalogue/TitleBatch.h"
#include "common/BackgroundThreads.h"
#include "common/PathNames.h"
#include "common/ProgramFolder.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/magic.h>
#include <linux/seccomp.h>
#include <malloc.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace catalogue;

namespace {

QString entryOf(const QString& column, const QString& fileName) {
    return column.leftJustified(TitleColumnWidth, QLatin1Char(' ')) + fileName;
}

QString bracketed(const QString& fileName) {
    return entryOf(QLatin1Char('[') + fileName + QLatin1Char(']'), fileName);
}

// A copy of the program that prints its program folder, as name in folder.
bool copyLister(int folder, const QByteArray& name) {
    QFile lister(QStringLiteral(LIST_PROGRAM_FOLDER_EXE));
    return lister.open(QIODevice::ReadOnly) &&
           DeepFolder::writeFileIn(folder, name.constData(), lister.readAll(), 0755);
}

// What the program prints, line by line; started in workingFolder, or in this process's
// working folder when that is empty.
QStringList runLister(const QString& program, const QString& workingFolder,
                      const QStringList& arguments = {}) {
    QProcess lister;
    lister.setWorkingDirectory(workingFolder);
    lister.start(program, arguments);
    if (!lister.waitForFinished(30000))
        return {"did not finish"};
    return QString::fromUtf8(lister.readAllStandardOutput()).split('\n');
}

// The image names in the order the folder's listing gives them, which is the order in which
// the readers take them.
QStringList listedImages(const QDir& folder) {
    DIR* listing = opendir(QFile::encodeName(folder.path()).constData());
    QStringList names;
    while (const dirent* item = listing ? readdir(listing) : nullptr) {
        if (QByteArray(item->d_name).endsWith(".gb"))
            names.append(QString::fromUtf8(item->d_name));
    }
    if (listing)
        closedir(listing);
    return names;
}

// The first image name the folder's listing gives, which the first thread reads first.
QString firstListedImage(const QDir& folder) {
    return listedImages(folder).value(0);
}

// How many of this process's descriptors are open on path.
int descriptorsOn(const QString& path) {
    const QByteArray target = QFile::encodeName(QFileInfo(path).canonicalFilePath());
    DIR* descriptors = opendir("/proc/self/fd");
    int count = 0;
    while (const dirent* item = descriptors ? readdir(descriptors) : nullptr) {
        char link[4096];
        const ssize_t length = readlinkat(dirfd(descriptors), item->d_name, link, sizeof link);
        count += length > 0 && QByteArray(link, length) == target;
    }
    if (descriptors)
        closedir(descriptors);
    return count;
}

// How many read system calls (read, pread and their kind) this process has made; io_uring's
// reads are not among them.
qint64 readCalls() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("syscr:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// Refuses io_uring to the calling thread and to the threads it starts from now on, as a
// container's seccomp profile refuses it to a whole program.
bool forbidIoUring() {
    sock_filter rules[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_io_uring_setup, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(rules)), rules};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program) == 0;
}

// The last time path was read, in seconds.
qint64 accessTime(const QString& path) {
    struct stat info {};
    static_cast<void>(stat(QFile::encodeName(path).constData(), &info));
    return info.st_atim.tv_sec;
}

// The bytes malloc has handed out and not had back, over every arena.
qint64 heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return qint64(heap.uordblks + heap.hblkhd);
}

// Whether the file system of folder reads what the page cache holds without handing the
// read to a worker: the disks' own file systems do.
bool readsWithinTheCall(const QString& folder) {
    struct statfs info;
    if (statfs(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    switch (info.f_type) {
    case EXT4_SUPER_MAGIC:
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

// Images img-0.gb to img-(count - 1).gb titled G0, G1, ...
void writeNumberedImages(const QDir& folder, int count) {
    for (int i = 0; i < count; ++i)
        writeImage(folder, QStringLiteral("img-%1.gb").arg(i),
                   ImageBytes().title("G" + QByteArray::number(i)).bytes());
}

// The real title read, after the latch lets the name pass.
TitleReader latchedReader(std::shared_ptr<ReadLatch> latch) {
    return [latch](int folderFd, const char* name, bool knownRegular) {
        latch->pass(QString::fromUtf8(name));
        return readTitleAt(folderFd, name, knownRegular);
    };
}

// Reads left behind end once let go; a test leaves none running.
bool readingThreadsEnd() {
    return QTest::qWaitFor([] { return common::readingThreadsRunning() == 0; }, 10000);
}

// The user guide's URL, built by hand from the folder's bytes.
QString guideUrl(const QByteArray& folder) {
    return QString::fromLatin1("file://" + folder.toPercentEncoding("/") + "/Tebrix.txt");
}

} // namespace

class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }

    void headerRules_data();
    void headerRules();
    void colourScanPastAChunk();
    void imagesThatCannotBeRead_data();
    void imagesThatCannotBeRead();
    void fifoSwappedInAfterListing();
    void otherFilesSwappedInAfterListing_data();
    void otherFilesSwappedInAfterListing();
    void batchedReadsReadAsReadsAlone();
    void flagsAtOnceAreTheFlagsOfAReadAlone();
    void flagsAtOnceLetGoWhileTheKernelReads();
    void flagsAtOnceLooksUpNoName();
    void flagsAtOnceLeavesTheAccessTime();
    void flagsAtOnceLeavesAnImageItMayNotReadWithoutATime();
    void batchedFolderReadListsAsReadsAlone();
    void plainReadsServeWhereIoUringIsForbidden();

    void entryLayout_data();
    void entryLayout();
    void fileNameOfTextsWithoutAName();
    void displayTitleOf_data();
    void displayTitleOf();
    void entriesListedByFileName_data();
    void entriesListedByFileName();

    void listsOnlyMatchingImagesInOrder();
    void badInputsLeaveGoodImagesListed();
    void bigFolderIsReadConcurrently();
    void unreadableFolderGivesItsError_data();
    void unreadableFolderGivesItsError();
    void folderReadSaysWhetherOpensWait_data();
    void folderReadSaysWhetherOpensWait();
    void jobThreadRunsItsJobsInTurn();
    void jobThreadLeftBehindWhileItsJobHangs();
    void waitingIsToldFromWork();
    void everyIndexIsHandedOutOnce_data();
    void everyIndexIsHandedOutOnce();
    void eachReadListsTheFolderAsItIsNow();
    void hungReadsAreLeftBehind_data();
    void hungReadsAreLeftBehind();
    void aStuckImageHoldsUpOnlyItself_data();
    void aStuckImageHoldsUpOnlyItself();
    void aStalledOpenOnAShareCostsOnlyItsImage();
    void readsCutShortLeaveNoDescriptorOnTheFolder_data();
    void readsCutShortLeaveNoDescriptorOnTheFolder();
    void readersLeftBehindKeepOnlyTheirImage();
    void waitingStorageHasManyReadsInFlight();
    void readersShareFewMallocArenas();
    void failedReadsLeaveTheReadIncomplete();
    void calledOffReadEnds();
    void aHungReadHoldsNoOtherDescriptor();
    void sortCases_data();
    void sortCases();
    void sortOrderIsTheFoldedOrder_data();
    void sortOrderIsTheFoldedOrder();
    void imageBeyondPathMax();
    void programFolderIsTheExecutablesFolder_data();
    void programFolderIsTheExecutablesFolder();
    void programFolderFromDeepInside_data();
    void programFolderFromDeepInside();
    void programFolderWithoutProc();
    void pathParts_data();
    void pathParts();
    void findHoldsTitlesAndFileNames_data();
    void findHoldsTitlesAndFileNames();
    void findGoesRoundALongList_data();
    void findGoesRoundALongList();
    void findAgreesWithAPlainSearch();
    void listEditMakesTheListARescanGives_data();
    void listEditMakesTheListARescanGives();
    void folderWatchReadsOnlyWhatChanged();
    void folderWatchEndsWithItsFolder_data();
    void folderWatchEndsWithItsFolder();

private:
    QDir dir() const { return QDir(folder_->path()); }
    void addNamesThatAreNoImages() const;
    std::unique_ptr<QTemporaryDir> folder_;
};

// Image names on things that are no images: reading any of them must neither block nor
// read without end, and none is listed.
void CatalogueTest::addNamesThatAreNoImages() const {
    makeAwkwardFile("folder", dir().filePath("folder.gb"));
    makeAwkwardFile("fifo", dir().filePath("fifo.gb"));
    makeAwkwardFile("link to /dev/zero", dir().filePath("zero.gb"));
    makeAwkwardFile("link to /dev/urandom", dir().filePath("random.gb"));
    makeAwkwardFile("link to " + dir().filePath("nowhere"), dir().filePath("broken.gb"));
}

void CatalogueTest::headerRules_data() {
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("sgb");

    // clang-format off
    QTest::newRow("letters then zeros") << ImageBytes().title("PUZZLE").bytes() << "PUZZLE" << "NoCGB" << "GB";
    QTest::newRow("all zeros") << ImageBytes().bytes() << "" << "NoCGB" << "GB";
    QTest::newRow("zero between letters is dropped, not an end") << ImageBytes().title(QByteArray("AB\0CD", 5)).bytes() << "ABCD" << "NoCGB" << "GB";
    QTest::newRow("0x80 inside the title is dropped") << ImageBytes().title("AB\x80" "CD").bytes() << "ABCD" << "NoCGB" << "GB";
    QTest::newRow("15 letters and colour flag 0x80") << ImageBytes().title("FIFTEEN_LETTERS").at(0x143, 0x80).bytes() << "FIFTEEN_LETTERS" << "CGB" << "GB";
    QTest::newRow("0xC0 ends the title, the scan runs on to 0x146") << ImageBytes().title("GAME").at(0x143, 0xC0).at(0x144, "01").at(0x146, 0x00).bytes() << QString("GAME") + QChar(0xC0) << "NoCGB" << "GB";
    QTest::newRow("0xC0 then a later 0x80 wins") << ImageBytes().title("GAME").at(0x143, 0xC0).at(0x144, "01").at(0x146, 0x80).bytes() << QString("GAME") + QChar(0xC0) << "CGB" << QString(QChar(0x20AC));
    QTest::newRow("16 letters then 0x00") << ImageBytes().title("SIXTEEN_LETTERS!").bytes() << "SIXTEEN_LETTERS!" << "NoCGB" << "GB";
    QTest::newRow("Super Game Boy") << ImageBytes().title("SGBGAME").at(0x146, 0x03).bytes() << "SGBGAME" << "NoCGB" << "SGB";
    QTest::newRow("other SGB byte is its character") << ImageBytes().at(0x146, 0x01).bytes() << "" << "NoCGB" << QString(QChar(0x01));
    QTest::newRow("Windows-1252 letters") << ImageBytes().title("\x99\xC9T\xE9").at(0x146, 0x9F).bytes() << QString::fromUtf8("™ÉTé") << "NoCGB" << QString(QChar(0x178));
    QTest::newRow("colour scan reaches the end of the file") << ImageBytes(0x147).title("FULLTITLEFULLTIT").at(0x144, "\x01\x02\x03").bytes() << "FULLTITLEFULLTIT" << "NoCGB" << "SGB";
    QTest::newRow("ends after the title: no SGB byte") << ImageBytes(0x144).title("SHORT").bytes() << "SHORT" << "NoCGB" << "GB";
    QTest::newRow("ends inside the title") << ImageBytes(0x140).title("CUT").bytes() << "" << "NoCGB" << "GB";
    QTest::newRow("0 bytes") << QByteArray() << "" << "NoCGB" << "GB";
    QTest::newRow("200 bytes") << QByteArray(200, 'x') << "" << "NoCGB" << "GB";
    // clang-format on
}

void CatalogueTest::headerRules() {
    QFETCH(QByteArray, image);
    QFETCH(QString, title);
    QFETCH(QString, colour);
    QFETCH(QString, sgb);
    const QString path = dir().filePath("game.gb");
    writeImage(path, image);
    QCOMPARE(ReadTitle(path), title);
    QCOMPARE(ReadColorFlag(path), colour);
    QCOMPARE(ReadSgbFlag(path), sgb);
}

void CatalogueTest::colourScanPastAChunk() {
    // No 0x00 or 0x80 until far past the header: the scan reads on in pieces.
    ImageBytes image(0x3000);
    image.at(0x143, QByteArray(0x3000 - 0x143, '\xFF')).at(0x2ABC, 0x80);
    writeImage(dir(), "long.gb", image.bytes());
    QCOMPARE(ReadColorFlag(dir().filePath("long.gb")), "CGB");
}

void CatalogueTest::imagesThatCannotBeRead_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("missing") << "missing.gb";
    QTest::newRow("folder") << "folder.gb";
    QTest::newRow("fifo") << "fifo.gb";
    QTest::newRow("link to /dev/zero") << "zero.gb";
    QTest::newRow("link to /dev/urandom") << "random.gb";
    QTest::newRow("broken link") << "broken.gb";
}

void CatalogueTest::imagesThatCannotBeRead() {
    QFETCH(QString, path);
    addNamesThatAreNoImages();

    const QString full = dir().filePath(path);
    QCOMPARE(ReadTitle(full), QString());
    QCOMPARE(ReadColorFlag(full), "NoCGB");
    QCOMPARE(ReadSgbFlag(full), "GB");
}

void CatalogueTest::fifoSwappedInAfterListing() {
    // The listing saw a regular file; by the time it is opened a FIFO stands there. The
    // open must not wait for a writer, and the name is no longer an image.
    const QByteArray name = "swapped.gb";
    makeAwkwardFile("fifo", dir().filePath(name));
    const int folderFd = open(QFile::encodeName(dir().path()).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(folderFd >= 0);
    QCOMPARE(readTitleAt(folderFd, name.constData(), true), std::nullopt);
    QCOMPARE(readTitleAt(folderFd, "removed-since.gb", true), std::nullopt);
    close(folderFd);
}

void CatalogueTest::otherFilesSwappedInAfterListing_data() {
    QTest::addColumn<QString>("swappedIn");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a link to an image") << "link";
}

// The listing saw a regular file, so nothing is looked at before the open: what was opened
// must still be a regular file, and a link there now is not followed (it might lead to a
// device, whose opening can already do something).
void CatalogueTest::otherFilesSwappedInAfterListing() {
    QFETCH(QString, swappedIn);
    writeImage(dir(), "real.gb", ImageBytes().title("REAL").bytes());
    const QByteArray name = "swapped.gb";
    const QByteArray path = QFile::encodeName(dir().filePath(name));
    if (swappedIn == "folder")
        QVERIFY(dir().mkdir(name));
    else
        QCOMPARE(symlink("real.gb", path.constData()), 0);
    const int folderFd = open(QFile::encodeName(dir().path()).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(folderFd >= 0);
    const auto closeFolder = qScopeGuard([folderFd] { close(folderFd); });
    QCOMPARE(readTitleAt(folderFd, name.constData(), true), std::nullopt);
    // Where the listing said nothing of the kind, a link to an image is an image.
    const auto title = readTitleAt(folderFd, name.constData(), false);
    QCOMPARE(title, swappedIn == "link" ? std::optional<QString>("REAL") : std::nullopt);
}

// What the listing saw as regular files may be anything by the time they are read; a batch
// must make of each what a read of its own makes.
void CatalogueTest::batchedReadsReadAsReadsAlone() {
    const std::unique_ptr<TitleBatch> batch = TitleBatch::create();
    if (!batch)
        QSKIP("This system does not allow io_uring");
    writeImage(dir(), "real.gb", ImageBytes().title("REAL").bytes());
    writeImage(dir(), "short.gb", QByteArray(0x13A, 'x'));
    writeImage(dir(), "empty.gb", QByteArray());
    makeAwkwardFile("fifo", dir().filePath("fifo.gb"));
    makeAwkwardFile("folder", dir().filePath("folder.gb"));
    makeAwkwardFile("link to real.gb", dir().filePath("link.gb"));
    const std::vector<QByteArray> names = {"real.gb",   "short.gb", "empty.gb",   "fifo.gb",
                                           "folder.gb", "link.gb",  "missing.gb", "real.gb"};
    std::vector<const char*> pointers;
    for (const QByteArray& name : names)
        pointers.push_back(name.constData());
    const int folderFd = open(QFile::encodeName(dir().path()).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(folderFd >= 0);
    const auto closeFolder = qScopeGuard([folderFd] { close(folderFd); });
    std::vector<std::optional<std::optional<QString>>> batched(names.size());
    batch->read(folderFd, pointers.data(), int(names.size()),
                [&](int image, const common::ListedRead& read, const char* field) {
                    batched.at(image) = titleOfListedRead(read, field);
                });
    for (std::size_t i = 0; i < names.size(); ++i) {
        QVERIFY2(batched[i].has_value(), names[i].constData());
        QCOMPARE(*batched[i], readTitleAt(folderFd, names[i].constData(), true));
    }
    QCOMPARE(*batched.front(), std::optional<QString>("REAL"));
}

// Whatever the window's thread reads at once is what the flags' thread would read; what it
// cannot settle there it leaves to that thread.
void CatalogueTest::flagsAtOnceAreTheFlagsOfAReadAlone() {
    const std::unique_ptr<FlagsAtOnce> atOnce = FlagsAtOnce::create();
    if (!atOnce)
        QSKIP("This system does not allow io_uring");
    const auto image = [](qsizetype size) { return ImageBytes(size).title("FLAGS"); };
    struct Case {
        QByteArray name;
        QByteArray bytes;
        bool settled; // read at once, not left to the flags' thread
    };
    const std::vector<Case> cases = {
        {"colour.gbc", image(0x200).at(0x143, 0x80).bytes(), true},
        {"sgb.gb", image(0x200).at(0x143, 0x00).at(0x146, 0x03).bytes(), true},
        {"both.gbc",
         image(0x200).at(0x143, 0xC0).at(0x144, 'A').at(0x145, 0x80).at(0x146, 0x03).bytes(), true},
        {"ends before sgb.gb", image(0x145).at(0x143, 0xC0).bytes(), true},
        {"empty.gb", QByteArray(), true},
        {"no end in sight.gb", QByteArray(0x143, '\0') + QByteArray(8192, 'x'), false},
    };
    for (const Case& c : cases)
        writeImage(dir(), c.name, c.bytes);
    makeAwkwardFile("folder", dir().filePath("folder.gb"));
    makeAwkwardFile("link to colour.gbc", dir().filePath("link.gbc"));
    // A disk's file system reads from the page cache within the call. Others (tmpfs, an
    // overlay, a share) hand the read to the kernel's worker, and whether it is done before
    // the call returns is a race: there a read may be left, and what settles is compared.
    const bool settlesHere = readsWithinTheCall(dir().path());
    for (const Case& c : cases) {
        const QString path = dir().filePath(c.name);
        const std::optional<GameFlags> flags = atOnce->read(path);
        QVERIFY2(flags.has_value() == c.settled || (!flags && !settlesHere), c.name.constData());
        if (flags) {
            const GameFlags alone = readGameFlags(path);
            QVERIFY2(flags->sgb == alone.sgb && flags->cgb == alone.cgb, c.name.constData());
        }
    }
    // A link is looked at before it is opened, and a folder tells nothing: both are left.
    QVERIFY(!atOnce->read(dir().filePath("link.gbc")));
    QVERIFY(!atOnce->read(dir().filePath("folder.gb")));
    QVERIFY(!atOnce->read(dir().filePath("missing.gb")));
}

// A selection's reader may go while the kernel still reads for it (a cold file, a share, a
// stick): what the kernel writes into stays, and stays known as kept rather than lost.
void CatalogueTest::flagsAtOnceLetGoWhileTheKernelReads() {
    for (int i = 0; i < 8; ++i) {
        std::unique_ptr<FlagsAtOnce> atOnce = FlagsAtOnce::create();
        if (!atOnce)
            QSKIP("This system does not allow io_uring");
        const QString path = dir().filePath(QString("cold-%1.gb").arg(i));
        writeImage(path, ImageBytes(0x8000).title("COLD").bytes());
        const int fd = open(QFile::encodeName(path).constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        // Written out and dropped from memory, so the read has to go to the disk.
        QCOMPARE(fdatasync(fd), 0);
        QCOMPARE(posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED), 0);
        close(fd);
        atOnce->read(path);
        atOnce.reset();
    }
    // The same with a read that is sure to be out: one that stalls on a share.
    const QString folder = dir().filePath("share");
    QVERIFY(dir().mkdir("share"));
    StallingFileSystem share(folder,
                             {{"game.gb", ImageBytes().title("GAME").at(0x143, 0x80).bytes(),
                               StallingFileSystem::Stall::InRead}});
    if (!share.isMounted())
        QSKIP(qPrintable("a FUSE file system cannot be mounted here: " + share.error()));
    const QString path = folder + "/game.gb";
    QVERIFY(QFileInfo::exists(path)); // now its name is cached, as after a listing
    const int kept = ReadRing::kept();
    {
        const std::unique_ptr<FlagsAtOnce> atOnce = FlagsAtOnce::create();
        QVERIFY(!atOnce->read(path));
        QVERIFY(share.waitForHeld(1));
    }
    QCOMPARE(ReadRing::kept(), kept + 1);
    share.release(); // the kernel writes into the ring that was kept
}

// A selection's flags read at once never ask a file system to look a name up: a name the
// kernel has not cached is left to the other way of reading.
void CatalogueTest::flagsAtOnceLooksUpNoName() {
    const std::unique_ptr<FlagsAtOnce> atOnce = FlagsAtOnce::create();
    if (!atOnce)
        QSKIP("This system does not allow io_uring");
    const QString folder = dir().filePath("share");
    QVERIFY(dir().mkdir("share"));
    StallingFileSystem share(folder,
                             {{"game.gb", ImageBytes().title("GAME").at(0x143, 0x80).bytes()}});
    if (!share.isMounted())
        QSKIP(qPrintable("a FUSE file system cannot be mounted here: " + share.error()));
    QVERIFY(!atOnce->read(folder + "/game.gb"));
    // A look-up handed to the kernel's worker would reach the share soon after.
    QVERIFY(!QTest::qWaitFor([&] { return share.lookups("game.gb") > 0; }, 1000));
}

// Marking an image read can wait on the disk's journal: a read at once marks nothing.
void CatalogueTest::flagsAtOnceLeavesTheAccessTime() {
    const std::unique_ptr<FlagsAtOnce> atOnce = FlagsAtOnce::create();
    if (!atOnce)
        QSKIP("This system does not allow io_uring");
    const QString path = dir().filePath("game.gb");
    writeImage(path, ImageBytes().title("GAME").at(0x143, 0x80).bytes());
    // Last read long before its last change: any read now would mark it read again.
    constexpr qint64 kLongAgo = 1'000'000'000;
    const timespec times[2] = {{kLongAgo, 0}, {0, UTIME_OMIT}};
    QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    atOnce->read(path);
    // A read handed to the kernel's worker would mark it soon after.
    QVERIFY(!QTest::qWaitFor([&] { return accessTime(path) != kLongAgo; }, 500));
}

// Only the owner of a file may read it without marking it read: anyone else's image is left
// to the other way of reading.
void CatalogueTest::flagsAtOnceLeavesAnImageItMayNotReadWithoutATime() {
    if (geteuid() != 0)
        QSKIP("Reads another user's image as nobody, which takes root");
    const QString path = dir().filePath("game.gb");
    writeImage(path, ImageBytes().title("GAME").at(0x143, 0x80).bytes());
    QCOMPARE(chmod(QFile::encodeName(dir().path()).constData(), 0755), 0);
    constexpr int kNoIoUring = 2;
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(255);
        const std::unique_ptr<FlagsAtOnce> atOnce = FlagsAtOnce::create();
        _exit(!atOnce ? kNoIoUring : atOnce->read(path) ? 1 : 0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    if (WEXITSTATUS(status) == kNoIoUring)
        QSKIP("This system does not allow io_uring");
    QCOMPARE(WEXITSTATUS(status), 0);
}

// A folder big enough that its readers read in batches lists what reads one by one list.
void CatalogueTest::batchedFolderReadListsAsReadsAlone() {
    writeNumberedImages(dir(), 700);
    writeImage(dir(), "short.gb", QByteArray(0x13A, 'x'));
    makeAwkwardFile("folder", dir().filePath("folder.gb"));
    makeAwkwardFile("link to img-1.gb", dir().filePath("link.gb"));
    const auto progress = std::make_shared<ReadProgress>();
    const qint64 callsBefore = readCalls();
    const GameListRead batched = readGameList(dir().path(), progress);
    const qint64 calls = readCalls() - callsBefore;
    const TitleReader alone = [](int folderFd, const char* name, bool knownRegular) {
        return readTitleAt(folderFd, name, knownRegular);
    };
    const GameListRead read = readGameList(dir().path(), std::make_shared<ReadProgress>(), alone);
    QCOMPARE(batched.entries, read.entries);
    QVERIFY(batched.complete);
    QCOMPARE(batched.entries.size(), 702);
    QCOMPARE(progress->read.load(), progress->images.load());
    // Read alone, each image takes a read call of its own.
    if (!TitleBatch::create())
        QSKIP("This system does not allow io_uring: each image was read alone");
    if (!batched.opensNeverWait)
        QSKIP("The folder's file system may wait in an open: each image was read alone");
    QVERIFY2(calls < 700 / 2, qPrintable(QString("%1 read calls").arg(calls)));
}

// Where io_uring is forbidden (a container's seccomp profile, a system that turns it off, an
// older kernel), each image is read with system calls of its own, and the list is the same.
void CatalogueTest::plainReadsServeWhereIoUringIsForbidden() {
    writeNumberedImages(dir(), 700);
    const QStringList expected = gameEntries(dir().path());
    GameListRead read;
    bool forbidden = false;
    bool atOnce = true;
    qint64 calls = 0;
    std::thread reading([&] {
        forbidden = forbidIoUring();
        atOnce = FlagsAtOnce::create() != nullptr;
        const qint64 before = readCalls();
        read = readGameList(dir().path(), std::make_shared<ReadProgress>());
        calls = readCalls() - before;
    });
    reading.join();
    QVERIFY(forbidden);
    QVERIFY(!atOnce);
    QCOMPARE(read.entries, expected);
    QVERIFY(read.complete);
    QVERIFY2(calls >= 700, qPrintable(QString("%1 read calls").arg(calls)));
}

void CatalogueTest::entryLayout_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("entry");

    // clang-format off
    QTest::newRow("title") << "PUZZLE" << "puzzle.gb" << "PUZZLE" + QString(39, ' ') + "puzzle.gb";
    QTest::newRow("empty title") << "" << "blank.gb" << "[blank.gb]" + QString(35, ' ') + "blank.gb";
    QTest::newRow("16-letter title") << "SIXTEEN_LETTERS!" << "a.gbc" << "SIXTEEN_LETTERS!" + QString(29, ' ') + "a.gbc";
    QTest::newRow("leading and trailing spaces") << "GAME" << "  spaced out.gb  " << entryOf("GAME", "  spaced out.gb  ");
    QTest::newRow("shell characters") << "GAME" << R"(a "b" 'c' $HOME; `x` | y \z.gb)" << entryOf("GAME", R"(a "b" 'c' $HOME; `x` | y \z.gb)");
    QTest::newRow("non-ASCII letters") << "" << "Pokémon Грин 緑.gb" << bracketed("Pokémon Грин 緑.gb");
    QTest::newRow("display title of 44") << "" << QString(42, 'n') << "[" + QString(42, 'n') + "] " + QString(42, 'n');
    QTest::newRow("display title of 45 is cut") << "" << QString(43, 'n') << "[" + QString(43, 'n') + " " + QString(43, 'n');
    QTest::newRow("very long name is cut") << "" << QString(200, 'x') + ".gb" << "[" + QString(43, 'x') + " " + QString(200, 'x') + ".gb";
    QTest::newRow("cut never splits a character") << "" << QString(42, 'e') + QString::fromUtf8("😀.gb") << "[" + QString(42, 'e') + "  " + QString(42, 'e') + QString::fromUtf8("😀.gb");
    // clang-format on
}

void CatalogueTest::entryLayout() {
    QFETCH(QString, title);
    QFETCH(QString, fileName);
    QFETCH(QString, entry);
    QCOMPARE(makeGameEntry(title, fileName), entry);
    QCOMPARE(FileNameOf(entry), fileName);
}

void CatalogueTest::fileNameOfTextsWithoutAName() {
    QCOMPARE(FileNameOf(QString()), QString());
    QCOMPARE(FileNameOf("No GB roms :)"), QString());
    QCOMPARE(FileNameOf(QString(45, ' ')), QString());
}

void CatalogueTest::displayTitleOf_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("title") << "PUZZLE" << "puzzle.gb" << "PUZZLE";
    QTest::newRow("spaces inside the title stay") << "MOSS KNIGHT" << "m.gb" << "MOSS KNIGHT";
    QTest::newRow("empty title") << "" << "blank.gb" << "[blank.gb]";
    QTest::newRow("file name with leading spaces") << "GAME" << "  padded.gb" << "GAME";
    QTest::newRow("cut display title") << "" << QString(43, 'n') << "[" + QString(43, 'n');
    // clang-format on
}

void CatalogueTest::displayTitleOf() {
    QFETCH(QString, title);
    QFETCH(QString, fileName);
    QFETCH(QString, shown);
    QCOMPARE(catalogue::displayTitleOf(makeGameEntry(title, fileName)), shown);
}

void CatalogueTest::entriesListedByFileName_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("byFileName");
    const QString spacedName = 'x' + QString(50, ' ') + "y.gb";
    // clang-format off
    QTest::newRow("title") << "PUZZLE" << "puzzle.gb" << false;
    QTest::newRow("empty title") << "" << "blank.gb" << true;
    QTest::newRow("empty title, name cut") << "" << QString(60, 'n') << true;
    QTest::newRow("empty title, spaces at the cut") << "" << spacedName << true;
    QTest::newRow("title that starts the bracketed name") << "[A" << "A.gb" << false;
    QTest::newRow("title that is the bracketed name") << "[B.GB]" << "B.GB" << true;
    // clang-format on
}

void CatalogueTest::entriesListedByFileName() {
    QFETCH(QString, title);
    QFETCH(QString, fileName);
    QFETCH(bool, byFileName);
    QCOMPARE(catalogue::isListedByFileName(makeGameEntry(title, fileName)), byFileName);
}

void CatalogueTest::listsOnlyMatchingImagesInOrder() {
    writeImage(dir(), "a.gb", ImageBytes().title("ZULU").bytes());
    writeImage(dir(), "b.gb", ImageBytes().title("ALPHA").bytes());
    writeImage(dir(), "twin-b.GB", ImageBytes().title("TWIN").bytes());
    writeImage(dir(), "Twin-a.cgb", ImageBytes().title("TWIN").bytes());
    writeImage(dir(), "lower.gbc", ImageBytes().title("alpine").bytes());
    writeImage(dir(), "upper.GBC", ImageBytes().title("BETA").bytes());
    writeImage(dir(), "blank.Gb", ImageBytes().bytes());
    for (const char* other : {"game.sgb", "game.gb.bak", "gb", "game.gbx", "readme.txt"})
        writeImage(dir(), other, ImageBytes().title("NOT LISTED").bytes());

    const QStringList expected = {
        bracketed("blank.Gb"),        entryOf("ALPHA", "b.gb"),      entryOf("alpine", "lower.gbc"),
        entryOf("BETA", "upper.GBC"), entryOf("TWIN", "Twin-a.cgb"), entryOf("TWIN", "twin-b.GB"),
        entryOf("ZULU", "a.gb"),
    };
    QCOMPARE(gameEntries(dir().path()), expected);
}

void CatalogueTest::badInputsLeaveGoodImagesListed() {
    writeImage(dir(), "good.gb", ImageBytes().title("GOOD").bytes());
    writeImage(dir(), "empty.gb", QByteArray());
    writeImage(dir(), "short.gb", QByteArray(200, 'x'));
    writeImage(dir(), "locked.gb", ImageBytes().title("LOCKED").bytes());
    QVERIFY(QFile::setPermissions(dir().filePath("locked.gb"), QFileDevice::Permissions()));
    writeImage(dir(), "target.bin", ImageBytes().title("LINKED").bytes());
    QVERIFY(QFile::link("target.bin", dir().filePath("link.gb")));
    writeImage(dir(), ".hidden.gb", ImageBytes().title("HIDDEN").bytes());
    // A name that is not valid UTF-8, made from raw bytes: Qt cannot hold it (nor remove it).
    const QByteArray rawName = QFile::encodeName(dir().path()) + "/raw\xFF.gb";
    const auto removeRaw = qScopeGuard([&] { unlink(rawName.constData()); });
    {
        const int fd = open(rawName.constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        close(fd);
    }
    addNamesThatAreNoImages();
    makeAwkwardFile("socket", dir().filePath("socket.gb"));
    {
        // 8 GiB, almost all of it a hole.
        QFile huge(dir().filePath("huge.gb"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        huge.write(ImageBytes().title("HUGE").bytes());
        QVERIFY(huge.resize(qint64(8) << 30));
    }

    // Root reads a file whatever its permissions; anyone else sees it listed by its name.
    const QStringList expected =
        geteuid() == 0 ? QStringList{bracketed("empty.gb"),        bracketed("short.gb"),
                                     entryOf("GOOD", "good.gb"),   entryOf("HUGE", "huge.gb"),
                                     entryOf("LINKED", "link.gb"), entryOf("LOCKED", "locked.gb")}
                       : QStringList{bracketed("empty.gb"),      bracketed("locked.gb"),
                                     bracketed("short.gb"),      entryOf("GOOD", "good.gb"),
                                     entryOf("HUGE", "huge.gb"), entryOf("LINKED", "link.gb")};
    QCOMPARE(gameEntries(dir().path()), expected);
}

void CatalogueTest::bigFolderIsReadConcurrently() {
    // Enough images for every reading thread to get several ranges, with names that are no
    // images spread among them: each thread must refuse those as a lone reader does.
    QStringList expected;
    for (int i = 0; i < 1500; ++i) {
        const QString name = QStringLiteral("game %1.gb").arg(i);
        const QByteArray title = i % 7 == 0 ? QByteArray() : "T" + QByteArray::number(i % 97);
        writeImage(dir(), name, ImageBytes().title(title).bytes());
        expected.append(makeGameEntry(QString::fromLatin1(title), name));
    }
    addNamesThatAreNoImages();
    for (int i = 0; i < 50; ++i)
        QVERIFY(dir().mkdir(QStringLiteral("folder %1.gbc").arg(i)));
    sortGameEntries(expected);
    QCOMPARE(gameEntries(dir().path()), expected);
}

// Only a local file system may be opened from the window's thread; anything else (here a
// kernel's own, where a share's would fail the same way) is taken to wait.
void CatalogueTest::folderReadSaysWhetherOpensWait_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("neverWait");
    QTest::newRow("tmpfs") << "tmpfs" << true;
    QTest::newRow("proc") << "proc" << false;
    QTest::newRow("a share") << "share" << false;
}

void CatalogueTest::folderReadSaysWhetherOpensWait() {
    QFETCH(QString, kind);
    QFETCH(bool, neverWait);
    QString folder = "/proc/self";
    std::optional<TmpfsMount> mount;
    std::optional<StallingFileSystem> share;
    if (kind == "share") {
        folder = dir().filePath("share");
        QVERIFY(QDir(folder).mkpath("."));
        share.emplace(folder, std::vector<StallingFileSystem::File>{
                                  {"game.gb", ImageBytes().title("GAME").bytes()}});
        if (!share->isMounted())
            QSKIP(qPrintable("a FUSE file system cannot be mounted here: " + share->error()));
    }
    if (kind == "tmpfs") {
        folder = dir().filePath("card");
        QVERIFY(QDir(folder).mkpath("."));
        mount.emplace(folder, 0);
        if (!mount->isMounted())
            QSKIP(qPrintable("a tmpfs cannot be mounted here: " + mount->error()));
        writeImage(QDir(folder), "game.gb", ImageBytes().title("GAME").bytes());
    }
    QCOMPARE(readGameList(folder, std::make_shared<ReadProgress>()).opensNeverWait, neverWait);
}

void CatalogueTest::unreadableFolderGivesItsError_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error");
    QTest::newRow("gone") << "gone" << ENOENT;
    QTest::newRow("a file") << "file" << ENOTDIR;
    QTest::newRow("no permission") << "closed" << EACCES;
}

void CatalogueTest::unreadableFolderGivesItsError() {
    QFETCH(QString, kind);
    QFETCH(int, error);
    const QString folder = dir().filePath("games");
    if (kind == "file")
        writeImage(folder, ImageBytes().title("FILE").bytes());
    if (kind == "closed") {
        QVERIFY(QDir(folder).mkpath("."));
        writeImage(QDir(folder), "game.gb", ImageBytes().title("GAME").bytes());
        QVERIFY(chmod(QFile::encodeName(folder).constData(), 0) == 0);
        // Root reads any folder: the read is made as nobody, in a process of its own.
        if (geteuid() == 0) {
            const pid_t child = fork();
            if (child == 0) {
                if (setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(255);
                _exit(readGameList(folder, std::make_shared<ReadProgress>()).folderError);
            }
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), error);
            return;
        }
    }
    const GameListRead read = readGameList(folder, std::make_shared<ReadProgress>());
    QCOMPARE(read.folderError, error);
    QVERIFY(!read.complete);
    QCOMPARE(read.entries, QStringList());
    QVERIFY(folderUnreadableText(folder, error).contains(folder));
}

void CatalogueTest::jobThreadRunsItsJobsInTurn() {
    struct Ran {
        std::mutex mutex;
        std::vector<int> jobs;
        void add(int job) {
            const std::lock_guard lock(mutex);
            jobs.push_back(job);
        }
        std::vector<int> taken() {
            const std::lock_guard lock(mutex);
            return jobs;
        }
    };
    const auto latch = std::make_shared<ReadLatch>();
    const auto ran = std::make_shared<Ran>();
    {
        common::JobThread thread;
        QVERIFY(thread.run([latch, ran] {
            latch->pass("");
            ran->add(1);
        }));
        QVERIFY(latch->waitForWaiting(1));
        QVERIFY(thread.run([ran] { ran->add(2); }));
        QVERIFY(thread.run([ran] { ran->add(3); }));
        latch->release();
        QVERIFY(QTest::qWaitFor([&] { return ran->taken().size() == 3; }, 10000));
    }
    QCOMPARE(ran->taken(), (std::vector<int>{1, 2, 3}));
    QVERIFY(readingThreadsEnd());
}

void CatalogueTest::jobThreadLeftBehindWhileItsJobHangs() {
    const auto latch = std::make_shared<ReadLatch>();
    {
        common::JobThread thread;
        QVERIFY(thread.run([latch] { latch->pass(""); }));
        QVERIFY(latch->waitForWaiting(1));
        QCOMPARE(common::readingThreadsRunning(), 1);
    } // returns at once: the job still hangs
    latch->release();
    QVERIFY(readingThreadsEnd());
}

void CatalogueTest::waitingIsToldFromWork() {
    // A sleep stands for a read that a device or a network answers: the thread waits; work
    // alone never does.
    QVERIFY(waitsDuring([] { QThread::msleep(30); }) > 0);
    QCOMPARE(waitsDuring([] {}), 0);
}

void CatalogueTest::everyIndexIsHandedOutOnce_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("threads");
    QTest::newRow("nothing") << 0 << 4;
    QTest::newRow("one index, many threads") << 1 << 32;
    QTest::newRow("fewer indices than threads") << 5 << 32;
    QTest::newRow("one thread") << 1000 << 1;
    QTest::newRow("uneven ranges") << 1001 << 3;
    QTest::newRow("many indices") << 100000 << 32;
}

void CatalogueTest::everyIndexIsHandedOutOnce() {
    QFETCH(int, count);
    QFETCH(int, threads);
    std::vector<std::atomic<int>> taken(static_cast<std::size_t>(count));
    ImageChunks chunks{std::size_t(count)};
    const auto takeAll = [&] {
        ImageChunks::Cursor cursor;
        while (const auto i = chunks.next(cursor))
            taken[*i].fetch_add(1, std::memory_order_relaxed);
    };
    {
        std::vector<std::jthread> helpers;
        for (int i = 1; i < threads; ++i)
            helpers.emplace_back(takeAll);
        takeAll();
    }
    QVERIFY(std::all_of(taken.begin(), taken.end(), [](const auto& n) { return n == 1; }));
}

void CatalogueTest::eachReadListsTheFolderAsItIsNow() {
    writeImage(dir(), "one.gb", ImageBytes().title("ONE").bytes());
    QCOMPARE(gameEntries(dir().path()), QStringList{entryOf("ONE", "one.gb")});
    QVERIFY(QFile::remove(dir().filePath("one.gb")));
    QCOMPARE(gameEntries(dir().path()), QStringList());
    QCOMPARE(gameEntries(dir().filePath("no such folder")), QStringList());
}

void CatalogueTest::hungReadsAreLeftBehind_data() {
    QTest::addColumn<bool>("firstRead");
    QTest::newRow("an image in the middle") << false;
    // The first images are read by one thread alone, before any other starts.
    QTest::newRow("the first image read") << true;
}

void CatalogueTest::hungReadsAreLeftBehind() {
    QFETCH(bool, firstRead);
    const Deadline deadline(60);
    writeNumberedImages(dir(), 100);
    const QString hung = firstRead ? firstListedImage(dir()) : QStringLiteral("img-37.gb");
    const auto latch = std::make_shared<ReadLatch>(std::set{hung});
    const auto progress = std::make_shared<ReadProgress>();
    const GameListRead read =
        readGameList(dir().path(), progress, latchedReader(latch), std::chrono::milliseconds(200));
    latch->release();
    QVERIFY(!read.complete);
    QCOMPARE(read.entries.size(), 99);
    QVERIFY(!read.entries.contains(entryOf("G" + hung.mid(4).chopped(3), hung)));
    QCOMPARE(progress->images.load(), 100U);
    QCOMPARE(progress->read.load(), 99U);
    QVERIFY(readingThreadsEnd());
}

void CatalogueTest::aStuckImageHoldsUpOnlyItself_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("8 images") << 8;
    QTest::newRow("3 images") << 3;
}

// However few the images, one whose read never returns is left out once the wait for stuck
// reads has passed, and the rest are listed.
void CatalogueTest::aStuckImageHoldsUpOnlyItself() {
    QFETCH(int, count);
    const Deadline deadline(60);
    writeNumberedImages(dir(), count);
    const QString stuck = listedImages(dir()).last();
    const auto latch = std::make_shared<ReadLatch>(std::set{stuck});
    const auto progress = std::make_shared<ReadProgress>();
    GameListRead read;
    std::atomic<bool> returned{false};
    std::thread reading([&] {
        read = readGameList(dir().path(), progress, latchedReader(latch),
                            std::chrono::milliseconds(200));
        returned = true;
    });
    const bool ended = QTest::qWaitFor([&] { return returned.load(); }, 10000);
    latch->release();
    reading.join();
    QVERIFY(ended);
    QVERIFY(!read.complete);
    QCOMPARE(read.entries.size(), count - 1);
    QCOMPARE(progress->read.load(), std::size_t(count - 1));
    QVERIFY(readingThreadsEnd());
}

// On a share, the listing may say nothing of how its reads will go: here its first names
// are gone by the time they are read, which asks the share nothing, while one image's open
// never returns. Only that image is missing.
void CatalogueTest::aStalledOpenOnAShareCostsOnlyItsImage() {
    const Deadline deadline(60);
    std::vector<StallingFileSystem::File> files;
    for (int i = 0; i < 4; ++i)
        files.push_back(
            {"gone-" + QByteArray::number(i) + ".gb", {}, StallingFileSystem::Stall::Gone});
    for (int i = 0; i < 200; ++i) {
        const QByteArray number = QByteArray::number(i);
        files.push_back(
            {"img-" + number + ".gb", ImageBytes().title("G" + number).bytes(),
             i == 150 ? StallingFileSystem::Stall::InOpen : StallingFileSystem::Stall::None});
    }
    const QString folder = dir().filePath("share");
    QVERIFY(dir().mkdir("share"));
    StallingFileSystem share(folder, files);
    if (!share.isMounted())
        QSKIP(qPrintable("a FUSE file system cannot be mounted here: " + share.error()));
    for (const StallingFileSystem::File& file : files) {
        struct stat info;
        static_cast<void>(stat(QFile::encodeName(folder + '/' + file.name).constData(), &info));
    }
    const GameListRead read =
        readGameList(folder, std::make_shared<ReadProgress>(), {}, std::chrono::milliseconds(300));
    share.release();
    QVERIFY(!read.complete);
    QCOMPARE(read.entries.size(), 199);
    QVERIFY(!read.entries.contains(entryOf("G150", "img-150.gb")));
    QVERIFY(readingThreadsEnd());
}

void CatalogueTest::readsCutShortLeaveNoDescriptorOnTheFolder_data() {
    QTest::addColumn<bool>("calledOff");
    QTest::newRow("called off") << true;
    QTest::newRow("left behind on a stuck image") << false;
}

// However a read ends, the folder is closed once its reads have: a card can be taken out.
void CatalogueTest::readsCutShortLeaveNoDescriptorOnTheFolder() {
    QFETCH(bool, calledOff);
    const Deadline deadline(60);
    writeNumberedImages(dir(), 100);
    for (int i = 0; i < 3; ++i) {
        const auto latch = std::make_shared<ReadLatch>(std::set<QString>{"img-42.gb"});
        const auto progress = std::make_shared<ReadProgress>();
        std::thread reading([&] {
            readGameList(dir().path(), progress, latchedReader(latch),
                         std::chrono::milliseconds(100));
        });
        if (calledOff && latch->waitForWaiting(1))
            progress->cancelled = true;
        reading.join();
        latch->release();
        QVERIFY(readingThreadsEnd());
    }
    QCOMPARE(descriptorsOn(dir().path()), 0);
}

// A reader left behind on an image that hangs holds what it needs for that image, not the
// listing and the entries of the read: a folder read again and again grows by nothing.
void CatalogueTest::readersLeftBehindKeepOnlyTheirImage() {
    const Deadline deadline(120);
    writeNumberedImages(dir(), 10000);
    const auto latch = std::make_shared<ReadLatch>(std::set<QString>{"img-5000.gb"});
    const auto readOnce = [&] {
        return readGameList(dir().path(), std::make_shared<ReadProgress>(), latchedReader(latch),
                            std::chrono::milliseconds(100))
            .entries.size();
    };
    QCOMPARE(readOnce(), 9999);
    const qint64 before = heapInUse();
    for (int i = 0; i < 4; ++i)
        QCOMPARE(readOnce(), 9999);
    const qint64 grown = heapInUse() - before;
    latch->release();
    QVERIFY(readingThreadsEnd());
    // Four reads' listings and entries would be more than 6 MiB.
    QVERIFY2(grown < (qint64(1) << 20), qPrintable(QString("grew by %1 bytes").arg(grown)));
}

// Where reads wait on the storage, many are kept in flight whatever the number of images:
// a share answers them side by side.
void CatalogueTest::waitingStorageHasManyReadsInFlight() {
    const Deadline deadline(60);
    writeNumberedImages(dir(), 200);
    // The first images' reads wait a little, as a share's do; every other read waits until
    // the latch lets it go.
    const QStringList first = listedImages(dir()).mid(0, 8);
    const auto latch = std::make_shared<ReadLatch>();
    const TitleReader reader = [latch, first](int folderFd, const char* name, bool knownRegular) {
        if (first.contains(QString::fromUtf8(name)))
            QThread::msleep(20);
        else
            latch->pass(QString::fromUtf8(name));
        return readTitleAt(folderFd, name, knownRegular);
    };
    std::thread reading([&] {
        readGameList(dir().path(), std::make_shared<ReadProgress>(), reader,
                     std::chrono::seconds(60));
    });
    const bool inFlight = latch->waitForWaiting(64);
    latch->release();
    reading.join();
    QVERIFY(inFlight);
    QVERIFY(readingThreadsEnd());
}

// Each thread that allocates may get a malloc arena of its own, and each arena takes 64 MiB
// of the address space: a read on many threads must leave the window room to allocate.
void CatalogueTest::readersShareFewMallocArenas() {
    writeNumberedImages(dir(), 640);
    QProcess counting;
    counting.start(QStringLiteral(COUNT_MALLOC_ARENAS_EXE), {dir().path()});
    QVERIFY(counting.waitForFinished(60000));
    QCOMPARE(counting.exitCode(), 0);
    bool ok = false;
    const int arenas = counting.readAllStandardOutput().trimmed().toInt(&ok);
    QVERIFY(ok);
    const int cores = int(std::max(1U, std::thread::hardware_concurrency()));
    QVERIFY2(arenas <= cores + 1, qPrintable(QString("%1 arenas").arg(arenas)));
}

void CatalogueTest::failedReadsLeaveTheReadIncomplete() {
    writeNumberedImages(dir(), 40);
    const TitleReader failing = [](int folderFd, const char* name, bool knownRegular) {
        if (QByteArray(name) == "img-5.gb")
            throw std::bad_alloc();
        return readTitleAt(folderFd, name, knownRegular);
    };
    const GameListRead read = readGameList(dir().path(), std::make_shared<ReadProgress>(), failing);
    QVERIFY(!read.complete);
    QCOMPARE(read.entries.size(), 39);
    QVERIFY(!read.entries.contains(entryOf("G5", "img-5.gb")));
    QVERIFY(readGameList(dir().path(), std::make_shared<ReadProgress>()).complete);
    QVERIFY(readingThreadsEnd());
}

void CatalogueTest::calledOffReadEnds() {
    writeNumberedImages(dir(), 20);
    const auto latch = std::make_shared<ReadLatch>();
    const auto progress = std::make_shared<ReadProgress>();
    std::atomic<bool> returned{false};
    std::thread reading([&] {
        readGameList(dir().path(), progress, latchedReader(latch));
        returned = true;
    });
    QVERIFY(latch->waitForWaiting(1));
    progress->cancelled = true;
    // Returns while its reads still wait, long before the wait for hung reads is over.
    const bool ended = QTest::qWaitFor([&] { return returned.load(); }, 2000);
    latch->release();
    reading.join();
    QVERIFY(ended);
    QVERIFY(progress->read < 20);
    QVERIFY(readingThreadsEnd());
}

void CatalogueTest::aHungReadHoldsNoOtherDescriptor() {
    // A pipe the program has open while a read hangs: once the program closes its writing
    // end, the reading end must see the end, as no reader holds a copy of it.
    int pipeEnds[2];
    QCOMPARE(pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK), 0);
    const auto closeReadingEnd = qScopeGuard([&] { close(pipeEnds[0]); });
    writeNumberedImages(dir(), 3);
    const auto latch = std::make_shared<ReadLatch>();
    std::thread reading([&] {
        readGameList(dir().path(), std::make_shared<ReadProgress>(), latchedReader(latch));
    });
    const bool waiting = latch->waitForWaiting(1);
    close(pipeEnds[1]);
    char byte;
    const ssize_t got = read(pipeEnds[0], &byte, 1);
    latch->release();
    reading.join();
    QVERIFY(waiting);
    QCOMPARE(got, 0);
    QVERIFY(readingThreadsEnd());
}

void CatalogueTest::sortCases_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("sorted");
    // clang-format off
    QTest::newRow("case is ignored") << QStringList{"b", "A", "a", "B"} << QStringList{"A", "a", "B", "b"};
    QTest::newRow("a shorter beginning first") << QStringList{"ab", "A"} << QStringList{"A", "ab"};
    QTest::newRow("letters outside the BMP fold") << QStringList{"\U00010400b", "\U00010428a"} << QStringList{"\U00010428a", "\U00010400b"};
    QTest::newRow("folded pair, then exact text") << QStringList{"\U00010428", "\U00010400"} << QStringList{"\U00010400", "\U00010428"};
    QTest::newRow("Greek sigmas fold together") << QStringList{"σb", "Σa"} << QStringList{"Σa", "σb"};
    QTest::newRow("a letter beyond ASCII folds into it") << QStringList{"kb", "\u212Aa"} << QStringList{"\u212Aa", "kb"};
    // clang-format on
    // Titles alike in their first sixteen letters part further on, before the file names.
    const QString later = makeGameEntry("SIXTEEN LETTERS b", "a.gb");
    const QString earlier = makeGameEntry("SIXTEEN LETTERS a", "b.gb");
    QTest::newRow("titles part beyond their beginning")
        << QStringList{later, earlier} << QStringList{earlier, later};
}

void CatalogueTest::sortCases() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, sorted);
    sortGameEntries(entries);
    QCOMPARE(entries, sorted);
}

void CatalogueTest::sortOrderIsTheFoldedOrder_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("a short list") << 3000;
    QTest::newRow("one sorted in parts and merged") << 70000;
}

void CatalogueTest::sortOrderIsTheFoldedOrder() {
    // Entries of letters that fold in and out of ASCII, a character outside the BMP, and
    // shared beginnings, against the plain rule: case-folded text, then the exact text.
    QFETCH(int, count);
    const QStringList pieces = {"a", "A", "b", "B", "À", "à", "É", "é", "Σ", "σ", "ς", "ß", "ẞ",
                                "[", "_", " ", "1", "😀", "İ", "ı", "ǅ", "ǆ", "Ǆ", "µ", "𐐀", "𐐨"};
    QRandomGenerator random(13122026);
    QStringList entries;
    for (int i = 0; i < count; ++i) {
        QString title;
        for (int length = random.bounded(1, 6); length > 0; --length)
            title += pieces.at(random.bounded(pieces.size()));
        entries.append(makeGameEntry(title, title + ".gb"));
    }
    QStringList expected = entries;
    std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
        const int folded = a.toCaseFolded().compare(b.toCaseFolded());
        return folded != 0 ? folded < 0 : a < b;
    });
    sortGameEntries(entries);
    QCOMPARE(entries, expected);
}

void CatalogueTest::imageBeyondPathMax() {
    const DeepFolder deep(dir().path());
    QVERIFY(deep.isValid());
    QVERIFY(deep.writeFile("game.gb",
                           ImageBytes().title("DEEP").at(0x143, 0x80).at(0x146, 0x03).bytes()));
    const KeptWorkingFolder kept;
    const QString folder = common::usableFolder(deep.path());
    QCOMPARE(folder, ".");
    QCOMPARE(gameEntries(folder), QStringList{makeGameEntry("DEEP", "game.gb")});
    const QString path = common::pathInFolder(folder, "game.gb");
    QCOMPARE(ReadTitle(path), "DEEP");
    QCOMPARE(ReadColorFlag(path), "CGB");
    QCOMPARE(ReadSgbFlag(path), "SGB");
    QCOMPARE(ReadColorFlag(common::pathInFolder(folder, "missing.gb")), "NoCGB");
}

void CatalogueTest::programFolderIsTheExecutablesFolder_data() {
    QTest::addColumn<QByteArray>("folderName");
    QTest::addColumn<bool>("changesIntoIt");
    QTest::newRow("plain") << QByteArray("games") << false;
    QTest::newRow("spaces and quotes") << QByteArray(" my \"games\" $HOME; ") << false;
    QTest::newRow("not valid UTF-8") << QByteArray("games \xFF\xFE") << true;
    QTest::newRow("paths in it could pass PATH_MAX")
        << QByteArrayList(16, QByteArray(250, 'p')).join('/') << true;
}

void CatalogueTest::programFolderIsTheExecutablesFolder() {
    QFETCH(QByteArray, folderName);
    QFETCH(bool, changesIntoIt);
    // A copy of a small program in a folder of images, started from another folder that
    // holds images too: only the program's own folder is listed.
    QByteArray programFolder = QFile::encodeName(dir().path());
    for (const QByteArray& name : folderName.split('/')) {
        programFolder += '/' + name;
        QCOMPARE(mkdir(programFolder.constData(), 0755), 0);
    }
    // QTemporaryDir cannot remove names that are not valid UTF-8: give the folder one first.
    const QByteArray top = QFile::encodeName(dir().path()) + '/' + folderName.split('/').first();
    const auto renameForCleanup = qScopeGuard(
        [&] { rename(top.constData(), QFile::encodeName(dir().filePath("done")).constData()); });
    const QByteArray program = programFolder + "/lister";
    QVERIFY(copyLister(AT_FDCWD, program));
    // Started through a link, which Qt can name; the executable's own link still leads to
    // the folder the copy is in.
    const QString link = dir().filePath("lister-link");
    QCOMPARE(symlink(program.constData(), QFile::encodeName(link).constData()), 0);
    QVERIFY(DeepFolder::writeFileIn(AT_FDCWD, programFolder + "/own.gb",
                                    ImageBytes().title("OWN").bytes()));
    writeImage(dir(), "elsewhere.gb", ImageBytes().title("ELSEWHERE").bytes());

    const QStringList lines = runLister(link, dir().path());
    QCOMPARE(lines.value(0), changesIntoIt ? "." : QString::fromUtf8(programFolder));
    QCOMPARE(lines.value(1), guideUrl(programFolder));
    QCOMPARE(lines.mid(2), QStringList({entryOf("OWN", "own.gb"), ""}));
}

void CatalogueTest::programFolderFromDeepInside_data() {
    QTest::addColumn<bool>("throughALink");
    QTest::newRow("started by its own file") << false;
    QTest::newRow("started through a link to another folder") << true;
}

void CatalogueTest::programFolderFromDeepInside() {
    QFETCH(bool, throughALink);
    // Started by a path relative to a working folder beyond PATH_MAX, where the executable's
    // own link cannot be read back.
    const DeepFolder deep(dir().path());
    QVERIFY(deep.isValid());
    const int programFolder = throughALink ? deep.parentFd() : deep.fd();
    QVERIFY(copyLister(programFolder, "lister"));
    QVERIFY(DeepFolder::writeFileIn(programFolder, "own.gb", ImageBytes().title("OWN").bytes()));
    if (throughALink) {
        QCOMPARE(symlinkat("../lister", deep.fd(), "lister"), 0);
        QVERIFY(deep.writeFile("elsewhere.gb", ImageBytes().title("ELSEWHERE").bytes()));
    }
    const int startFolder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const auto goBack = qScopeGuard([startFolder] {
        QCOMPARE(fchdir(startFolder), 0);
        close(startFolder);
    });
    QCOMPARE(fchdir(deep.fd()), 0);

    const QStringList lines = runLister("./lister", QString());
    if (throughALink) {
        // Its folder cannot be told for sure: it says so and lists nothing, never the
        // working folder.
        QCOMPARE(lines, QStringList({"", "", ""}));
    } else {
        QCOMPARE(lines, QStringList({".", guideUrl(deep.path()), entryOf("OWN", "own.gb"), ""}));
    }
}

void CatalogueTest::programFolderWithoutProc() {
    const QString folder = dir().filePath("games");
    QVERIFY(dir().mkdir("games"));
    QVERIFY(copyLister(AT_FDCWD, QFile::encodeName(folder + "/lister")));
    writeImage(folder + "/own.gb", ImageBytes().title("OWN").bytes());
    writeImage(dir(), "elsewhere.gb", ImageBytes().title("ELSEWHERE").bytes());
    QProcess probe;
    probe.start("unshare", {"--mount", "umount", "/proc"});
    if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0)
        QSKIP("cannot unmount /proc in a mount namespace of its own here");

    // In a mount namespace of its own, so that /proc stays mounted for everyone else.
    const QStringList lines =
        runLister("unshare", dir().path(),
                  {"--mount", "sh", "-c", "umount /proc && exec \"$0\"", folder + "/lister"});
    QCOMPARE(lines, QStringList({"", "", ""}));
}

void CatalogueTest::pathParts_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("shownName");
    // clang-format off
    QTest::newRow("a file in a folder") << QByteArray("/games/gb/tetris.gb") << QByteArray("/games/gb") << QByteArray("tetris.gb") << "tetris.gb";
    QTest::newRow("a name in the root") << QByteArray("/games") << QByteArray("/") << QByteArray("games") << "games";
    QTest::newRow("the root") << QByteArray("/") << QByteArray("/") << QByteArray() << "/";
    QTest::newRow("a bare name") << QByteArray("tetris.gb") << QByteArray(".") << QByteArray("tetris.gb") << "tetris.gb";
    QTest::newRow("a relative path") << QByteArray("gb/tetris.gb") << QByteArray("gb") << QByteArray("tetris.gb") << "tetris.gb";
    // clang-format on
}

void CatalogueTest::pathParts() {
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, folder);
    QFETCH(QByteArray, name);
    QFETCH(QString, shownName);
    QCOMPARE(common::folderOf(path), folder);
    QCOMPARE(common::baseName(path), name);
    QCOMPARE(common::baseName(QString::fromLatin1(path)), QString::fromLatin1(name));
    QCOMPARE(common::shownFolderName(QString::fromLatin1(path)), shownName);
}

// Entries written "TITLE|file name", made as the listing makes them; a line without "|" is
// taken as it is.
QStringList findEntries(const QStringList& lines) {
    QStringList entries;
    for (const QString& line : lines) {
        const qsizetype bar = line.indexOf(u'|');
        entries.append(bar < 0 ? line : makeGameEntry(line.left(bar), line.mid(bar + 1)));
    }
    return entries;
}

void CatalogueTest::findHoldsTitlesAndFileNames_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("row");
    const QStringList games{"ALPHA|alpha.gb", "DR MARIO|dr.gb", "SUPER MARIO|super.gbc",
                            "TETRIS|falling blocks.gb", "|blank name.gb"};
    const QString deseret = QString::fromUcs4(U"\U00010400"); // 𐐀, folded 𐐨
    // clang-format off
    QTest::newRow("a word from the middle of a title") << games << "mario" << 0 << true << 1;
    QTest::newRow("from the row given on") << games << "mario" << 1 << true << 1;
    QTest::newRow("past it") << games << "mario" << 2 << true << 2;
    QTest::newRow("round past the last") << games << "mario" << 3 << true << 1;
    QTest::newRow("back") << games << "mario" << 3 << false << 2;
    QTest::newRow("back round past the first") << games << "mario" << 0 << false << 2;
    QTest::newRow("back from before the first") << games << "mario" << -1 << false << 2;
    QTest::newRow("a word from the middle of a file name") << games << "blocks" << 0 << true << 3;
    QTest::newRow("letters of another case") << games << "SuPeR" << 0 << true << 2;
    QTest::newRow("a name in the title's place") << games << "[blank" << 0 << true << 4;
    QTest::newRow("the last bytes of all") << games << "name.gb" << 0 << true << 4;
    QTest::newRow("a letter alone") << games << "f" << 0 << true << 3;
    QTest::newRow("not in any") << games << "zelda" << 2 << true << -1;
    QTest::newRow("not in any, back") << games << "zelda" << 2 << false << -1;
    QTest::newRow("nothing to look for") << games << "" << 0 << true << -1;
    QTest::newRow("not the title's padding") << games << "mario " << 0 << true << -1;
    QTest::newRow("not across title and name") << games << "tetrisfalling" << 0 << true << -1;
    QTest::newRow("not across two entries") << games << "alpha.gbdr" << 0 << true << -1;
    QTest::newRow("Š of a title as š") << QStringList{"A|a.gb", "\u0160KODA|car.gb"} << "\u0161koda" << 0 << true << 1;
    QTest::newRow("œ as Œ") << QStringList{"A|a.gb", "\u0152UVRE|oeuvre.gb"} << "\u0153uvre" << 0 << true << 1;
    QTest::newRow("ÿ as Ÿ") << QStringList{"A|a.gb", "\u0178|y.gb"} << "\u00ff" << 0 << true << 1;
    QTest::newRow("Ä as ä") << QStringList{"A|a.gb", "K\u00c4SE|k.gb"} << "k\u00e4se" << 0 << true << 1;
    QTest::newRow("a letter beyond 16 bits") << QStringList{"A|a.gb", "B|" + deseret + ".gb"} << QString::fromUcs4(U"\U00010428.GB") << 0 << true << 1;
    QTest::newRow("ß is no ss") << QStringList{"A|a.gb", "STRA\u00dfE|s.gb"} << "strasse" << 0 << true << -1;
    QTest::newRow("not the placeholder") << QStringList{"No GB roms :)"} << "roms" << 0 << true << -1;
    QTest::newRow("an empty list") << QStringList{} << "a" << 0 << true << -1;
    // clang-format on
}

void CatalogueTest::findHoldsTitlesAndFileNames() {
    QFETCH(QStringList, lines);
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(bool, forward);
    QFETCH(int, row);
    const FindIndex index(findEntries(lines));
    QCOMPARE(index.rowCount(), lines.size());
    const QByteArray folded = foldedForFind(text);
    QCOMPARE(forward ? index.next(folded, from) : index.previous(folded, from), row);
}

// Rows "GAME 0" to "GAME 2999": "game 7" is held by rows 7, 70 to 79 and 700 to 799.
void CatalogueTest::findGoesRoundALongList_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("row");
    QTest::newRow("next, close by") << 71 << true << 71;
    QTest::newRow("next, far on") << 80 << true << 700;
    QTest::newRow("next, round") << 800 << true << 7;
    QTest::newRow("back, close by") << 750 << false << 750;
    QTest::newRow("back, far") << 699 << false << 79;
    QTest::newRow("back, round") << 6 << false << 799;
}

void CatalogueTest::findGoesRoundALongList() {
    QFETCH(int, from);
    QFETCH(bool, forward);
    QFETCH(int, row);
    QStringList entries;
    for (int i = 0; i < 3000; ++i)
        entries.append(
            makeGameEntry(QStringLiteral("GAME %1").arg(i), QStringLiteral("g%1.gb").arg(i)));
    const FindIndex index(entries);
    const QByteArray folded = foldedForFind(u"game 7");
    QCOMPARE(forward ? index.next(folded, from) : index.previous(folded, from), row);
}

// Random titles and names of a few letters, and random texts, so that matches fall at every
// place of the index's blocks: each search finds what a plain search of the entries finds.
void CatalogueTest::findAgreesWithAPlainSearch() {
    QRandomGenerator random(31);
    const auto randomText = [&](int most) {
        QString text;
        for (int length = 1 + int(random.bounded(most)); length > 0; --length)
            text.append(QChar(u"abAB\u00e9\u00c9 x"[random.bounded(8)]));
        return text;
    };
    QStringList entries;
    for (int i = 0; i < 2000; ++i)
        entries.append(makeGameEntry(randomText(16).trimmed(), randomText(24) + ".gb"));
    sortGameEntries(entries);
    const FindIndex index(entries);
    for (int trial = 0; trial < 300; ++trial) {
        const QString text = randomText(5);
        const int from = int(random.bounded(entries.size()));
        int expected = -1;
        for (int step = 0; step < entries.size() && expected < 0; ++step) {
            const int row = (from + step) % int(entries.size());
            if (catalogue::displayTitleOf(entries[row]).contains(text, Qt::CaseInsensitive) ||
                FileNameOf(entries[row]).contains(text, Qt::CaseInsensitive))
                expected = row;
        }
        QCOMPARE(index.next(foldedForFind(text), from), expected);
    }
}

// A list, changes read from its folder ("name" for a name now absent, "name|TITLE" for an
// image, "*" first for a whole read), the list they make, and how many rows change.
void CatalogueTest::listEditMakesTheListARescanGives_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("rowsChanged");
    const QStringList games{"ALPHA|a.gb", "MIDDLE|m.gb", "ZULU|z.gb"};
    // clang-format off
    QTest::newRow("an image added") << games << QStringList{"b.gb|BETA"} << QStringList{"ALPHA|a.gb", "BETA|b.gb", "MIDDLE|m.gb", "ZULU|z.gb"} << 1;
    QTest::newRow("an image removed") << games << QStringList{"m.gb"} << QStringList{"ALPHA|a.gb", "ZULU|z.gb"} << 1;
    QTest::newRow("an image rewritten") << games << QStringList{"a.gb|OMEGA"} << QStringList{"MIDDLE|m.gb", "OMEGA|a.gb", "ZULU|z.gb"} << 2;
    QTest::newRow("an image as it was") << games << QStringList{"m.gb|MIDDLE"} << games << 0;
    QTest::newRow("a name that was no image and is none") << games << QStringList{"x.gb"} << games << 0;
    QTest::newRow("the placeholder goes") << QStringList{"No GB roms :)"} << QStringList{"b.gb|BETA"} << QStringList{"BETA|b.gb"} << 2;
    QTest::newRow("the placeholder stays") << QStringList{"No GB roms :)"} << QStringList{"b.gb"} << QStringList{"No GB roms :)"} << 0;
    QTest::newRow("a whole read") << games << QStringList{"*", "m.gb|MIDDLE", "c.gb|CHARLIE"} << QStringList{"CHARLIE|c.gb", "MIDDLE|m.gb"} << 3;
    QTest::newRow("an empty whole read") << games << QStringList{"*"} << QStringList{} << 3;
    // clang-format on
}

void CatalogueTest::listEditMakesTheListARescanGives() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, changed);
    QFETCH(QStringList, after);
    QFETCH(int, rowsChanged);
    FolderChanges changes;
    for (const QString& line : changed) {
        if (line == "*") {
            changes.whole = true;
            continue;
        }
        const QString name = line.section('|', 0, 0);
        changes.images.push_back(
            {name, line.contains('|') ? std::optional(makeGameEntry(line.section('|', 1), name))
                                      : std::nullopt});
    }
    const QStringList list = findEntries(lines);
    const ListEdit edit = editFor(list, changes);
    QCOMPARE(int(edit.size()), rowsChanged);
    QCOMPARE(edited(list, edit), findEntries(after));
}

// What a folder watch reported, gathered from its thread.
class WatchReports {
public:
    FolderWatch::Reports reports() {
        return {[this] {
                    const std::lock_guard lock(mutex_);
                    watching_ = true;
                },
                [this](FolderChanges changes) {
                    const std::lock_guard lock(mutex_);
                    changes_.push_back(std::move(changes));
                },
                [this] {
                    const std::lock_guard lock(mutex_);
                    ended_ = true;
                }};
    }
    bool watching() {
        const std::lock_guard lock(mutex_);
        return watching_;
    }
    bool ended() {
        const std::lock_guard lock(mutex_);
        return ended_;
    }
    std::vector<FolderChanges> changes() {
        const std::lock_guard lock(mutex_);
        return changes_;
    }

private:
    std::mutex mutex_;
    bool watching_ = false;
    bool ended_ = false;
    std::vector<FolderChanges> changes_;
};

// Among 50 images, one added, one removed and one renamed, and a file that is no image
// added: the watch reads those names and no other, and says what a rescan would list.
void CatalogueTest::folderWatchReadsOnlyWhatChanged() {
    writeNumberedImages(dir(), 50);
    WatchReports heard;
    const FolderWatch watch(dir().path(), heard.reports());
    QVERIFY(QTest::qWaitFor([&] { return heard.watching(); }, 10000));
    writeImage(dir(), "new.gb", ImageBytes().title("NEW").bytes());
    QVERIFY(QFile::remove(dir().filePath("img-1.gb")));
    QVERIFY(QFile::rename(dir().filePath("img-2.gb"), dir().filePath("moved.gb")));
    writeImage(dir(), "notes.txt", "no image");
    QMap<QString, std::optional<QString>> now;
    QList<std::pair<QString, QString>> renamed;
    std::size_t read = 0;
    bool whole = false;
    const auto gather = [&] {
        now.clear();
        renamed.clear();
        read = 0;
        for (const FolderChanges& changes : heard.changes()) {
            whole = whole || changes.whole;
            for (const ChangedImage& image : changes.images)
                now[image.fileName] = image.entry;
            renamed.append(QList(changes.renamed.begin(), changes.renamed.end()));
            read += changes.imagesRead;
        }
        return now.size() == 4;
    };
    QVERIFY(QTest::qWaitFor(gather, 10000));
    QVERIFY(!whole);
    QCOMPARE(now.keys(), QStringList({"img-1.gb", "img-2.gb", "moved.gb", "new.gb"}));
    QCOMPARE(now["new.gb"], makeGameEntry("NEW", "new.gb"));
    QCOMPARE(now["moved.gb"], makeGameEntry("G2", "moved.gb"));
    QVERIFY(!now["img-1.gb"] && !now["img-2.gb"]);
    QCOMPARE(renamed, (QList<std::pair<QString, QString>>{{"img-2.gb", "moved.gb"}}));
    // One read for each name; a name written as it was read is read again.
    QVERIFY2(read >= 4 && read <= 5, qPrintable(QString::number(read)));
    QVERIFY(!heard.ended());
}

// A folder that goes away ends its watch; the watch never held it.
void CatalogueTest::folderWatchEndsWithItsFolder_data() {
    QTest::addColumn<bool>("removed");
    QTest::newRow("removed") << true;
    QTest::newRow("renamed") << false;
}

void CatalogueTest::folderWatchEndsWithItsFolder() {
    QFETCH(bool, removed);
    QVERIFY(dir().mkdir("watched"));
    const QString watched = dir().filePath("watched");
    writeImage(QDir(watched), "a.gb", ImageBytes().title("A").bytes());
    WatchReports heard;
    const FolderWatch watch(watched, heard.reports());
    QVERIFY(QTest::qWaitFor([&] { return heard.watching(); }, 10000));
    if (removed)
        QVERIFY(QDir(watched).removeRecursively());
    else
        QVERIFY(dir().rename("watched", "elsewhere"));
    QVERIFY(QTest::qWaitFor([&] { return heard.ended(); }, 10000));
}

QTEST_GUILESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
