#include "Deadline.h"
#include "Isolation.h"
#include "SpecialFiles.h"
#include "TmpfsMount.h"
#include "settings/OptionSettings.h"
#include "settings/StoreLock.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using namespace settings;

namespace {

QString StoreFile() {
    return openOptionStore()->fileName();
}

QString LockFile() {
    return StoreFile() + ".lock";
}

QByteArray Path(const QString& path) {
    return QFile::encodeName(path);
}

void MakeStoreFolder() {
    QVERIFY(QDir().mkpath(QFileInfo(StoreFile()).path()));
}

void WriteFile(const QString& path, const QByteArray& content) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

OptionValues Loaded() {
    return LoadOptions(*openOptionStore());
}

bool Saved(const OptionValues& values) {
    return SaveOptions(*openOptionStore(), values);
}

OptionValues Values(int autoCgb, int cgb, int noCrc, int altCmd, const QString& text) {
    return OptionValues{autoCgb, cgb, noCrc, altCmd, text};
}

// Texts that put QSettings' escaping to work: quotes, spaces at the ends, separators it
// quotes, escapes, control characters, a leading @, and characters beyond ASCII.
QString AwkwardText(int length) {
    const QString pieces[] = {"a",  " ",    "\"", "\\",   ",",  ";", "=", "#",     "[x]",
                              "\t", "\x01", "é",  "Грин", "緑", "😀", "%", "$HOME", "'"};
    QRandomGenerator random(20261214);
    QString text = "@";
    while (text.size() < length)
        text += pieces[random.bounded(int(std::size(pieces)))];
    return text.left(length - 1) + ' ';
}

// A lock as QLockFile writes it, by a program of this test's name: QLockFile takes a lock whose
// process id now belongs to a program of another name for stale.
QByteArray QtLockContent(const QByteArray& pid, const QByteArray& host, const QByteArray& machine,
                         const QByteArray& boot) {
    const QByteArray program =
        QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    return pid + '\n' + program + '\n' + host + '\n' + machine + '\n' + boot + '\n';
}

QByteArray OurHost() {
    return QSysInfo::machineHostName().toUtf8();
}

// The id of a process that has ended.
QByteArray EndedPid() {
    QProcess process;
    process.start("true", {});
    process.waitForStarted();
    const qint64 pid = process.processId();
    process.waitForFinished();
    return QByteArray::number(pid);
}

void SetAge(const QString& path, int seconds) {
    const time_t then = time(nullptr) - seconds;
    const utimbuf times{then, then};
    QCOMPARE(utime(Path(path).constData(), &times), 0);
}

// What a path holds, as a test can compare it before and after.
QByteArray Shape(const QString& path) {
    struct stat info;
    if (lstat(Path(path).constData(), &info) != 0)
        return "nothing";
    return QByteArray::number(info.st_mode, 8) + ' ' + QByteArray::number(qint64(info.st_ino)) +
           ' ' + QByteArray::number(qint64(info.st_size));
}

// Fills the file system that holds folder until it takes no more bytes, then frees as many
// of its pages as asked for.
void FillFileSystem(const QString& folder, int freePages) {
    QFile filler(folder + "/filler");
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    QFile last(folder + "/filler-last");
    QVERIFY(last.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    while (last.write("f", 1) == 1) {
    }
    QVERIFY(filler.resize(filler.size() - freePages * block.size()));
}

} // namespace

Q_DECLARE_METATYPE(OptionValues)

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        isolation_.reset(); // gives XDG_CONFIG_HOME back before the next one changes it
        isolation_ = std::make_unique<IsolatedSettings>();
        QVERIFY(StoreFile().startsWith(isolation_->folder()));
    }

    void firstRunGivesDefaultsAndWritesNothing();
    void roundTrip_data();
    void roundTrip();
    void storedTextsUseTheDesignNumbering();
    void storedTexts_data();
    void storedTexts();
    void damagedStoreGivesDefaults_data();
    void damagedStoreGivesDefaults();
    void filesQSettingsWroteLoadTheSame_data();
    void filesQSettingsWroteLoadTheSame();
    void savedFilesReadTheSameInQSettings_data() { filesQSettingsWroteLoadTheSame_data(); }
    void savedFilesReadTheSameInQSettings();
    void longTextRoundTrips();

    void thingsAtTheStorePath_data();
    void thingsAtTheStorePath();
    void unwritableStoreIsNotFatal();
    void aFullDiskKeepsTheStore_data();
    void aFullDiskKeepsTheStore();
    void aTemporaryFolderThatTakesNoFiles();
    void relativeConfigHomeIsIgnored();
    void tooLargeToReadBackIsNotWritten();
    void savingReplacesTheFileInOneStep();
    void otherKeysAreKept();
    void twoLaunchersKeepTheLastPress();

    void lockPathsThatCannotBeLocks_data();
    void lockPathsThatCannotBeLocks();
    void locksOfOthers_data();
    void locksOfOthers();
    void ourLockIsOneQtKnows();
    void aQtLockIsWaitedForOnlyBriefly();

private:
    std::unique_ptr<IsolatedSettings> isolation_;
};

void SettingsTest::firstRunGivesDefaultsAndWritesNothing() {
    QCOMPARE(Loaded(), Values(0, 0, 0, 0, "SNESKey ZAMP /a"));
    QVERIFY(!QFile::exists(StoreFile()));
}

void SettingsTest::roundTrip_data() {
    QTest::addColumn<OptionValues>("values");
    // clang-format off
    QTest::newRow("all checked") << Values(1, 1, 1, 1, "other /x");
    QTest::newRow("greyed and clear") << Values(2, 0, 2, 0, "SNESKey ZAMP /a");
    QTest::newRow("spaces kept") << Values(0, 1, 0, 1, "  lead and trail  ");
    QTest::newRow("empty text stays empty") << Values(0, 0, 0, 1, "");
    QTest::newRow("quotes, separators, non-ASCII") << Values(1, 2, 1, 2, R"(run "x y" ; a=b, c\d #e [f] Grün)");
    QTest::newRow("shell wrapper") << Values(0, 0, 0, 1, R"(sh -c 'exec ZAMP --scale 2 "$@"' sh)");
    QTest::newRow("escapes and a leading @") << Values(0, 0, 0, 1, AwkwardText(200));
    // clang-format on
}

void SettingsTest::roundTrip() {
    QFETCH(OptionValues, values);
    QVERIFY(Saved(values));
    QCOMPARE(Loaded(), values);
}

void SettingsTest::storedTextsUseTheDesignNumbering() {
    QVERIFY(Saved(Values(2, 1, 0, 1, " x ")));
    QCOMPARE(ReadFile(StoreFile()), "[Options]\nAltCmdCheck=1\nAltCmdText=\" x \"\nAutoCGBCheck=2\n"
                                    "EnableCGBCheck=1\nNoCRCCheck=0\n");
}

void SettingsTest::storedTexts_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("0") << QByteArray("0") << 0;
    QTest::newRow("1") << QByteArray("1") << 1;
    QTest::newRow("2") << QByteArray("2") << 2;
    QTest::newRow("3") << QByteArray("3") << 0;
    QTest::newRow("-1") << QByteArray("-1") << 0;
    QTest::newRow("word") << QByteArray("yes") << 0;
    QTest::newRow("fraction") << QByteArray("1.5") << 0;
    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("huge") << QByteArray("99999999999999999999") << 0;
}

void SettingsTest::storedTexts() {
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    WriteFile(StoreFile(), "[Options]\nAutoCGBCheck=" + text + "\nEnableCGBCheck=" + text +
                               "\nNoCRCCheck=" + text + "\nAltCmdCheck=" + text +
                               "\nAltCmdText=\n");
    QCOMPARE(Loaded(), Values(value, value, value, value, ""));
}

void SettingsTest::damagedStoreGivesDefaults_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("binary garbage") << QByteArray("\x00\xFF[[[\n=\x01\x02\n", 10);
    QTest::newRow("keys outside any section") << QByteArray("NoCRCCheck=1\nAltCmdText=x\n");
    QTest::newRow("other section") << QByteArray("[Other]\nNoCRCCheck=1\n");
}

void SettingsTest::damagedStoreGivesDefaults() {
    QFETCH(QByteArray, content);
    WriteFile(StoreFile(), content);
    QCOMPARE(Loaded(), OptionValues());
}

void SettingsTest::filesQSettingsWroteLoadTheSame_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "SNESKey ZAMP /a";
    QTest::newRow("spaces at the ends") << "  x  ";
    QTest::newRow("separators QSettings quotes") << "a, b; c=d";
    QTest::newRow("quotes and backslashes") << R"(say "hi" \ \\ \")";
    QTest::newRow("control characters") << QString("tab\there\nline\x01\x7f");
    QTest::newRow("leading @") << "@Variant(x)";
    QTest::newRow("beyond ASCII") << "Grün Грин 緑 😀";
    QTest::newRow("mixed, long") << AwkwardText(5000);
}

void SettingsTest::filesQSettingsWroteLoadTheSame() {
    QFETCH(QString, text);
    {
        QSettings qt(StoreFile(), QSettings::IniFormat);
        qt.setValue("Options/AltCmdText", text);
        qt.setValue("Options/NoCRCCheck", "1");
        qt.setValue("Options/AltCmdCheck", "2");
    }
    QCOMPARE(Loaded(), Values(0, 0, 1, 2, text));
}

void SettingsTest::savedFilesReadTheSameInQSettings() {
    QFETCH(QString, text);
    QVERIFY(Saved(Values(1, 0, 2, 1, text)));
    const QSettings qt(StoreFile(), QSettings::IniFormat);
    QCOMPARE(qt.value("Options/AltCmdText").toString(), text);
    QCOMPARE(qt.value("Options/AutoCGBCheck").toString(), "1");
    QCOMPARE(qt.value("Options/NoCRCCheck").toString(), "2");
}

void SettingsTest::longTextRoundTrips() {
    const QString text = AwkwardText(100000);
    QVERIFY(Saved(Values(0, 0, 0, 1, text)));
    QCOMPARE(Loaded().AltCmdText, text);
}

void SettingsTest::thingsAtTheStorePath_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("FIFO") << "fifo" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("socket") << "socket" << false;
    QTest::newRow("link to a device") << "link to /dev/zero" << false;
    QTest::newRow("link to a folder") << "link to /" << false;
    QTest::newRow("file larger than a store") << "huge file" << false;
    // Saving makes the file the link leads to, as a store kept in another folder wants.
    QTest::newRow("link to no file yet") << "link to store-elsewhere.conf" << true;
}

void SettingsTest::thingsAtTheStorePath() {
    QFETCH(QString, kind);
    QFETCH(bool, replaced);
    makeSpecialFile(kind, StoreFile());
    const QByteArray before = Shape(StoreFile());
    const OptionValues values = Values(1, 1, 1, 1, "kept");

    const Deadline deadline(10);
    QCOMPARE(Loaded(), OptionValues());
    QCOMPARE(Saved(values), replaced);
    QCOMPARE(Shape(StoreFile()), before);
    QCOMPARE(Loaded(), replaced ? values : OptionValues());
    QVERIFY(!QFile::exists(LockFile()));
}

void SettingsTest::unwritableStoreIsNotFatal() {
    // A plain file where the store's folder should be: nothing can be written below it,
    // whoever runs the test.
    const QString folder = QFileInfo(StoreFile()).path();
    WriteFile(folder, "not a folder");
    QVERIFY(!Saved(Values(1, 1, 1, 1, "lost")));
    QCOMPARE(ReadFile(folder), "not a folder");
    QCOMPARE(Loaded(), OptionValues());
}

void SettingsTest::aFullDiskKeepsTheStore_data() {
    QTest::addColumn<int>("freePages");
    QTest::newRow("no room at all") << 0;
    // Pages for a copy of the old file (two), QSettings' lock and a part of its new file:
    // QSettings then reports success for a file it could not write in full.
    QTest::newRow("room for the old file, not for the new one") << 5;
}

void SettingsTest::aFullDiskKeepsTheStore() {
    QFETCH(int, freePages);
    const QString folder = QFileInfo(StoreFile()).path();
    QVERIFY(QDir().mkpath(folder));
    const TmpfsMount disk(folder, 0, "64k");
    if (!disk.isMounted())
        QSKIP(qPrintable("cannot mount a small tmpfs: " + disk.error()));
    const OptionValues old = Values(1, 1, 0, 1, AwkwardText(6000));
    QVERIFY(Saved(old));
    const QByteArray before = ReadFile(StoreFile());
    FillFileSystem(folder, freePages);

    QVERIFY(!Saved(Values(0, 0, 1, 0, AwkwardText(300))));
    QCOMPARE(ReadFile(StoreFile()), before);
    QCOMPARE(Loaded(), old);
}

void SettingsTest::aTemporaryFolderThatTakesNoFiles() {
    WriteFile(StoreFile(), "[Options]\nEnableCGBCheck=1\nAltCmdText=mine\n");
    const ScopedVariable tmpdir("TMPDIR", "/proc/self");
    QCOMPARE(Loaded(), Values(0, 1, 0, 0, "mine"));
    const OptionValues values = Values(0, 1, 1, 1, "mine, saved");
    QVERIFY(Saved(values));
    QCOMPARE(Loaded(), values);
}

void SettingsTest::relativeConfigHomeIsIgnored() {
    const QTemporaryDir home;
    const ScopedVariable homeVariable("HOME", QFile::encodeName(home.path()));
    const ScopedVariable configHome("XDG_CONFIG_HOME", "relative/config");
    QCOMPARE(StoreFile(), home.path() + "/.config/Tebrix/Tebrix.conf");
}

void SettingsTest::tooLargeToReadBackIsNotWritten() {
    const OptionValues old = Values(1, 0, 1, 0, "old");
    QVERIFY(Saved(old));
    const QByteArray before = ReadFile(StoreFile());
    QVERIFY(!Saved(Values(0, 1, 0, 1, QString(5 * 1024 * 1024, QLatin1Char('x')))));
    QCOMPARE(ReadFile(StoreFile()), before);
    QCOMPARE(Loaded(), old);
}

void SettingsTest::savingReplacesTheFileInOneStep() {
    QVERIFY(Saved(Values(1, 0, 0, 0, "first")));
    QCOMPARE(chmod(Path(StoreFile()).constData(), 0640), 0);
    const QByteArray before = Shape(StoreFile());
    QVERIFY(Saved(Values(0, 1, 0, 0, "second")));
    // A new file took the old one's place, with its permissions; nothing else is left.
    QVERIFY(Shape(StoreFile()) != before);
    struct stat info;
    QCOMPARE(stat(Path(StoreFile()).constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, 0640u);
    QCOMPARE(QDir(QFileInfo(StoreFile()).path())
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"Tebrix.conf"});
}

void SettingsTest::otherKeysAreKept() {
    WriteFile(StoreFile(), "[Options]\nNoCRCCheck=1\nWindowState=x\n\n[Other]\nkey=\"a, b\"\n");
    QVERIFY(Saved(Values(0, 1, 0, 0, "new")));
    const QSettings qt(StoreFile(), QSettings::IniFormat);
    QCOMPARE(qt.value("Options/WindowState").toString(), "x");
    QCOMPARE(qt.value("Other/key").toString(), "a, b");
    QCOMPARE(Loaded(), Values(0, 1, 0, 0, "new"));
}

void SettingsTest::twoLaunchersKeepTheLastPress() {
    const auto first = openOptionStore();
    const auto second = openOptionStore();
    QVERIFY(SaveOptions(*first, Values(1, 0, 0, 0, "first")));
    QVERIFY(SaveOptions(*second, Values(0, 1, 0, 0, "second")));
    QCOMPARE(LoadOptions(*first), Values(0, 1, 0, 0, "second"));
    QVERIFY(SaveOptions(*first, Values(0, 0, 1, 0, "first again")));
    QCOMPARE(LoadOptions(*second), Values(0, 0, 1, 0, "first again"));
}

void SettingsTest::lockPathsThatCannotBeLocks_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a device") << "link to /dev/zero";
    QTest::newRow("link to nothing") << "link to nowhere";
}

void SettingsTest::lockPathsThatCannotBeLocks() {
    QFETCH(QString, kind);
    makeSpecialFile(kind, LockFile());
    const QByteArray before = Shape(LockFile());
    const OptionValues values = Values(0, 1, 1, 0, "saved");

    const Deadline deadline(10);
    QVERIFY(Saved(values));
    QCOMPARE(Loaded(), values);
    QCOMPARE(Shape(LockFile()), before);
}

void SettingsTest::locksOfOthers_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("age");
    QTest::addColumn<bool>("removed");
    const QByteArray ours = OurHost();
    const QByteArray machine = QSysInfo::machineUniqueId();
    const QByteArray boot = QSysInfo::bootUniqueId();
    const QByteArray live = QByteArray::number(QCoreApplication::applicationPid());
    // clang-format off
    QTest::newRow("another machine's, fresh") << QtLockContent("4242", "other-machine", "0123abcd", "b00t") << 0 << false;
    QTest::newRow("another machine's, old") << QtLockContent("4242", "other-machine", "0123abcd", "b00t") << 120 << true;
    QTest::newRow("live process here") << QtLockContent(live, ours, machine, boot) << 0 << false;
    QTest::newRow("ended process here") << QtLockContent(EndedPid(), ours, machine, boot) << 0 << true;
    QTest::newRow("before the last boot") << QtLockContent(live, ours, machine, "an-earlier-boot") << 0 << true;
    QTest::newRow("being written") << QByteArray() << 0 << false;
    QTest::newRow("left half written") << QByteArray("12") << 120 << true;
    // clang-format on
}

void SettingsTest::locksOfOthers() {
    QFETCH(QByteArray, content);
    QFETCH(int, age);
    QFETCH(bool, removed);
    MakeStoreFolder();
    WriteFile(LockFile(), content);
    SetAge(LockFile(), age);
    const OptionValues values = Values(2, 0, 1, 0, "saved");

    const Deadline deadline(10);
    QVERIFY(Saved(values));
    QCOMPARE(Loaded(), values);
    // A stale lock was taken over, and ours is gone again; any other is left as it was.
    QCOMPARE(QFile::exists(LockFile()), !removed);
    if (!removed)
        QCOMPARE(ReadFile(LockFile()), content);
}

void SettingsTest::ourLockIsOneQtKnows() {
    MakeStoreFolder();
    {
        const StoreLock lock(LockFile());
        QLockFile qt(LockFile());
        qint64 pid = 0;
        QString host, application;
        QVERIFY(qt.getLockInfo(&pid, &host, &application));
        QCOMPARE(pid, QCoreApplication::applicationPid());
        QCOMPARE(host, QSysInfo::machineHostName());
        QVERIFY(!qt.tryLock(0));
        QVERIFY(!qt.removeStaleLockFile());
    }
    QVERIFY(!QFile::exists(LockFile()));
    QLockFile qt(LockFile());
    QVERIFY(qt.tryLock(0));
}

void SettingsTest::aQtLockIsWaitedForOnlyBriefly() {
    MakeStoreFolder();
    QLockFile qt(LockFile());
    QVERIFY(qt.tryLock(0));
    const Deadline deadline(10);
    const OptionValues values = Values(0, 0, 0, 1, "saved all the same");
    QVERIFY(Saved(values));
    QCOMPARE(Loaded(), values);
    QVERIFY(QFile::exists(LockFile()));
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
