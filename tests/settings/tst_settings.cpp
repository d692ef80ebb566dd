/*
 * Tests how the launcher's options are loaded from and saved to their store file, how a save
 * guards that file with a lock beside it, and how a folder is remembered next to it. init gives
 * every test its own isolated settings folder, so storeFile() and lockFile() point inside it and
 * no test sees another's files. Each test plants a file, a link, a lock or a leftover, or uses
 * QSettings itself to write one, then calls LoadOptions, SaveOptions or the folder functions.
 * Results are checked three ways: on disk byte for byte, as QSettings reads the file, and by
 * loading again.
 */
#include "AwkwardFiles.h"
#include "Deadline.h"
#include "Isolation.h"
#include "TmpfsMount.h"
#include "settings/OptionSettings.h"
#include "settings/RememberedFolder.h"
#include "settings/StoreLock.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTest>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using namespace settings;

namespace {

// A store is opened just to read its file name, so the path follows the environment at each call;
// relativeConfigHomeIsIgnored relies on that.
QString storeFile() {
    return openOptionStore()->fileName();
}

// The lock sits beside the store, as Tebrix.conf.lock in the listings below.
QString lockFile() {
    return storeFile() + ".lock";
}

QByteArray encodedPath(const QString& path) {
    return QFile::encodeName(path);
}

// Makes the store's folder for tests that plant a lock before any save has made it.
void makeStoreFolder() {
    QVERIFY(QDir().mkpath(QFileInfo(storeFile()).path()));
}

// Makes any missing parent folders and replaces any earlier content.
void writeFile(const QString& path, const QByteArray& content) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

// A missing or unreadable file reads as empty, so a test cannot tell these apart from an empty
// file.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A new store for each call, as a launcher just started would open.
OptionValues loadedOptions() {
    return LoadOptions(*openOptionStore());
}

bool savedOptions(const OptionValues& values) {
    return SaveOptions(*openOptionStore(), values);
}

// Arguments in the struct's order: AutoCGBCheck, EnableCGBCheck, NoCRCCheck, AltCmdCheck,
// AltCmdText, as storedTextsUseTheDesignNumbering shows on disk.
OptionValues optionValues(int autoCgb, int cgb, int noCrc, int altCmd, const QString& text) {
    return OptionValues{autoCgb, cgb, noCrc, altCmd, text};
}

// Texts that put QSettings' escaping to work: quotes, spaces at the ends, separators it
// quotes, escapes, control characters, a leading @, and characters beyond ASCII.
QString awkwardText(int length) {
    const QString pieces[] = {"a",  " ",    "\"", "\\",   ",",  ";", "=", "#",     "[x]",
                              "\t", "\x01", "é",  "Грин", "緑", "😀", "%", "$HOME", "'"};
    // A fixed seed gives the same text on every run, so a failure repeats.
    QRandomGenerator random(20261214);
    // The text starts with @ and, after the cut, ends in a space, two ends QSettings must escape
    // or quote; for length 200 it is 199 units of pieces and one space.
    QString text = "@";
    while (text.size() < length)
        text += pieces[random.bounded(int(std::size(pieces)))];
    return text.left(length - 1) + ' ';
}

// A lock as QLockFile writes it, by a program of this test's name: QLockFile takes a lock whose
// process id now belongs to a program of another name for stale.
QByteArray qtLockContent(const QByteArray& pid, const QByteArray& host, const QByteArray& machine,
                         const QByteArray& boot) {
    // The test's own program name: only a lock naming it can pass as this program's, as the
    // comment above says.
    const QByteArray program =
        QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    // Five lines: process id, program, host, machine id, boot id.
    return pid + '\n' + program + '\n' + host + '\n' + machine + '\n' + boot + '\n';
}

QByteArray ourHost() {
    return QSysInfo::machineHostName().toUtf8();
}

// The id of a process that has ended.
QByteArray endedPid() {
    // Starts true and waits for it to end, so the id it had names no running process when it is
    // returned.
    QProcess process;
    process.start("true", {});
    process.waitForStarted();
    const qint64 pid = process.processId();
    process.waitForFinished();
    return QByteArray::number(pid);
}

void setAge(const QString& path, int seconds) {
    // Sets the access and modification times both to that many seconds ago; 120 makes a file old
    // enough to count as stale.
    const time_t then = time(nullptr) - seconds;
    const utimbuf times{then, then};
    QCOMPARE(utime(encodedPath(path).constData(), &times), 0);
}

// What a path holds, as a test can compare it before and after.
QByteArray shapeOf(const QString& path) {
    // lstat looks at the path itself, so a link is described as a link, not as what it leads to.
    struct stat info;
    if (lstat(encodedPath(path).constData(), &info) != 0)
        return "nothing";
    // Mode in octal, inode and size, such as "100644 1234 56"; a new inode shows a file was
    // replaced, not written over.
    return QByteArray::number(info.st_mode, 8) + ' ' + QByteArray::number(qint64(info.st_ino)) +
           ' ' + QByteArray::number(qint64(info.st_size));
}

// Every key QSettings reads from an INI text, with its value.
QVariantMap keysQSettingsReads(const QByteArray& text) {
    // Writes the text to a file of its own and lets QSettings read it, giving the keys and values
    // QSettings sees in that text.
    QTemporaryDir folder;
    const QString path = folder.filePath("read.ini");
    writeFile(path, text);
    const QSettings ini(path, QSettings::IniFormat);
    QVariantMap keys;
    for (const QString& key : ini.allKeys())
        keys.insert(key, ini.value(key));
    return keys;
}

// Hidden entries are listed too, and sorted by name, so a leftover of any name shows and lists
// compare in a fixed order.
QStringList filesBesideTheStore() {
    return QDir(QFileInfo(storeFile()).path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// When a process started, in clock ticks since the boot, as the kernel gives it.
QByteArray startTimeOf(qint64 pid) {
    // The kernel's stat line for that process; empty if the process is not there.
    const QByteArray stat = readFile(QString("/proc/%1/stat").arg(pid));
    // The command name in parentheses may hold spaces, so fields are counted after the last ')':
    // +2 skips ") ", and the field at index 19 after the state is the start time, field 22 of the
    // line.
    return stat.mid(stat.lastIndexOf(')') + 2).split(' ').value(19);
}

// The name a leftover is planted under: "STORE", "BOOT", "PID", "START" and "ENDED" stand
// for the store's file name, this boot's tag, this process, its start time and a process
// that has ended.
QString leftoverName(QString pattern) {
    // One ended process for every name in a run, so the same name is planted and then expected.
    static const QByteArray ended = endedPid();
    // The first eight characters of the boot id, dashes removed.
    const QString boot = QString(QSysInfo::bootUniqueId()).remove('-').left(8);
    const qint64 pid = QCoreApplication::applicationPid();
    // For example STORE.BOOT-PID-START-7.new becomes Tebrix.conf, then this boot's tag, this
    // process's id and its start time, each joined by dashes, ending -7.new.
    return pattern.replace("STORE", QFileInfo(storeFile()).fileName())
        .replace("BOOT", boot)
        .replace("START", startTimeOf(pid))
        .replace("ENDED", ended)
        .replace("PID", QString::number(pid));
}

} // namespace

// Lets OptionValues be a column of test data and be fetched with QFETCH.
Q_DECLARE_METATYPE(OptionValues)

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        isolation_.reset(); // gives XDG_CONFIG_HOME back before the next one changes it
        isolation_ = std::make_unique<IsolatedSettings>();
        // Were the store outside the isolated folder, a test could write to the user's real store.
        QVERIFY(storeFile().startsWith(isolation_->folder()));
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
    void aNewStoreIsWrittenAsQSettingsWritesIt_data() { filesQSettingsWroteLoadTheSame_data(); }
    void aNewStoreIsWrittenAsQSettingsWritesIt();
    void savingKeepsEveryOtherKey_data();
    void savingKeepsEveryOtherKey();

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
    void leftoversOfLaunchersThatAreGone_data();
    void leftoversOfLaunchersThatAreGone();
    void aSaveKilledMidwayIsCleanedUpByTheNext();

    void lockPathsThatCannotBeLocks_data();
    void lockPathsThatCannotBeLocks();
    void locksOfOthers_data();
    void locksOfOthers();
    void ourLockIsOneQtKnows();
    void aQtLockIsWaitedForOnlyBriefly();
    void aFolderIsRememberedAsSpelt_data();
    void aFolderIsRememberedAsSpelt();
    void noFolderIsRemembered_data();
    void noFolderIsRemembered();
    void rememberingLeavesTheOptionsAlone();

private:
    std::unique_ptr<IsolatedSettings> isolation_;
};

void SettingsTest::firstRunGivesDefaultsAndWritesNothing() {
    // With no file, loading gives the defaults, with "SNESKey ZAMP /a" as the text, and must not
    // make the file.
    QCOMPARE(loadedOptions(), optionValues(0, 0, 0, 0, "SNESKey ZAMP /a"));
    QVERIFY(!QFile::exists(storeFile()));
}

void SettingsTest::roundTrip_data() {
    QTest::addColumn<OptionValues>("values");
    // clang-format off
    QTest::newRow("all checked") << optionValues(1, 1, 1, 1, "other /x");
    // 2 is the greyed state of a check box, kept as 2.
    QTest::newRow("greyed and clear") << optionValues(2, 0, 2, 0, "SNESKey ZAMP /a");
    QTest::newRow("spaces kept") << optionValues(0, 1, 0, 1, "  lead and trail  ");
    // An empty text must come back empty, not as the default text.
    QTest::newRow("empty text stays empty") << optionValues(0, 0, 0, 1, "");
    QTest::newRow("quotes, separators, non-ASCII") << optionValues(1, 2, 1, 2, R"(run "x y" ; a=b, c\d #e [f] Grün)");
    QTest::newRow("shell wrapper") << optionValues(0, 0, 0, 1, R"(sh -c 'exec ZAMP --scale 2 "$@"' sh)");
    QTest::newRow("escapes and a leading @") << optionValues(0, 0, 0, 1, awkwardText(200));
    // clang-format on
}

void SettingsTest::roundTrip() {
    QFETCH(OptionValues, values);
    QVERIFY(savedOptions(values));
    QCOMPARE(loadedOptions(), values);
}

void SettingsTest::storedTextsUseTheDesignNumbering() {
    QVERIFY(savedOptions(optionValues(2, 1, 0, 1, " x ")));
    // Keys in name order under [Options], numbers as plain digits, and a text with spaces at its
    // ends in double quotes.
    QCOMPARE(readFile(storeFile()), "[Options]\nAltCmdCheck=1\nAltCmdText=\" x \"\nAutoCGBCheck=2\n"
                                    "EnableCGBCheck=1\nNoCRCCheck=0\n");
}

// Only 0, 1 and 2 read as themselves; anything else, out of range, not a whole number, empty or
// too large for an int, reads as 0.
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
    // The same text goes into all four numbers, with an empty AltCmdText.
    writeFile(storeFile(), "[Options]\nAutoCGBCheck=" + text + "\nEnableCGBCheck=" + text +
                               "\nNoCRCCheck=" + text + "\nAltCmdCheck=" + text +
                               "\nAltCmdText=\n");
    QCOMPARE(loadedOptions(), optionValues(value, value, value, value, ""));
}

void SettingsTest::damagedStoreGivesDefaults_data() {
    QTest::addColumn<QByteArray>("content");
    // The length 10 keeps the NUL byte and what follows it.
    QTest::newRow("binary garbage") << QByteArray("\x00\xFF[[[\n=\x01\x02\n", 10);
    // Keys before any heading belong to QSettings' General section, not to Options.
    QTest::newRow("keys outside any section") << QByteArray("NoCRCCheck=1\nAltCmdText=x\n");
    QTest::newRow("other section") << QByteArray("[Other]\nNoCRCCheck=1\n");
}

void SettingsTest::damagedStoreGivesDefaults() {
    QFETCH(QByteArray, content);
    writeFile(storeFile(), content);
    QCOMPARE(loadedOptions(), OptionValues());
}

// Shared by three tests: each text needs QSettings' quoting or escaping.
void SettingsTest::filesQSettingsWroteLoadTheSame_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "SNESKey ZAMP /a";
    QTest::newRow("spaces at the ends") << "  x  ";
    QTest::newRow("separators QSettings quotes") << "a, b; c=d";
    QTest::newRow("quotes and backslashes") << R"(say "hi" \ \\ \")";
    QTest::newRow("control characters") << QString("tab\there\nline\x01\x7f");
    QTest::newRow("leading @") << "@Variant(x)";
    QTest::newRow("beyond ASCII") << "Grün Грин 緑 😀";
    // The literal is split so that "\0" is not followed by "12", which would make the octal escape
    // \012, and "\x01" by "f", which would make \x01f; length 6 keeps the NUL.
    QTest::newRow("NUL and digits") << QString::fromUtf16(u"a\0"
                                                          "12\x01"
                                                          "f",
                                                          6);
    QTest::newRow("mixed, long") << awkwardText(5000);
}

// The braces end the QSettings before loading, so it has written the file first; AutoCGBCheck and
// EnableCGBCheck are absent and load as 0.
void SettingsTest::filesQSettingsWroteLoadTheSame() {
    QFETCH(QString, text);
    {
        QSettings qt(storeFile(), QSettings::IniFormat);
        qt.setValue("Options/AltCmdText", text);
        qt.setValue("Options/NoCRCCheck", "1");
        qt.setValue("Options/AltCmdCheck", "2");
    }
    QCOMPARE(loadedOptions(), optionValues(0, 0, 1, 2, text));
}

void SettingsTest::savedFilesReadTheSameInQSettings() {
    QFETCH(QString, text);
    QVERIFY(savedOptions(optionValues(1, 0, 2, 1, text)));
    const QSettings qt(storeFile(), QSettings::IniFormat);
    // The reverse direction: what a save writes, QSettings must read back the same.
    QCOMPARE(qt.value("Options/AltCmdText").toString(), text);
    QCOMPARE(qt.value("Options/AutoCGBCheck").toString(), "1");
    QCOMPARE(qt.value("Options/NoCRCCheck").toString(), "2");
}

void SettingsTest::longTextRoundTrips() {
    // 100000 characters, far longer than any other text here.
    const QString text = awkwardText(100000);
    QVERIFY(savedOptions(optionValues(0, 0, 0, 1, text)));
    QCOMPARE(loadedOptions().AltCmdText, text);
}

void SettingsTest::aNewStoreIsWrittenAsQSettingsWritesIt() {
    QFETCH(QString, text);
    QVERIFY(savedOptions(optionValues(1, 0, 2, 1, text)));
    const QTemporaryDir folder;
    {
        QSettings qt(folder.filePath("qt.ini"), QSettings::IniFormat);
        qt.setValue("Options/AutoCGBCheck", "1");
        qt.setValue("Options/EnableCGBCheck", "0");
        qt.setValue("Options/NoCRCCheck", "2");
        qt.setValue("Options/AltCmdCheck", "1");
        qt.setValue("Options/AltCmdText", text);
    }
    // A store saved where none was must be byte for byte what QSettings writes for the same five
    // values.
    QCOMPARE(readFile(storeFile()), readFile(folder.filePath("qt.ini")));
}

// Each row is a store QSettings reads in a way a plain line-by-line reading would not: escaped
// names, continued lines, comments, other line breaks, a byte order mark, repeated or differently
// cased sections.
void SettingsTest::savingKeepsEveryOtherKey_data() {
    QTest::addColumn<QByteArray>("text");
    // clang-format off
    QTest::newRow("other sections and keys") << QByteArray("[Other]\nkey=\"a, b\"\n\n[Options]\nNoCRCCheck=1\nWindowState=x\n");
    QTest::newRow("our keys spelt with escapes") << QByteArray("[Options]\n%4EoCRCCheck=1\nAltCmd%U0054ext=old\nkept=1\n");
    QTest::newRow("our section spelt with an escape") << QByteArray("[%4Fptions]\nNoCRCCheck=1\nkept=1\n");
    QTest::newRow("our keys under [General]") << QByteArray("[General]\nOptions\\NoCRCCheck=1\nkept=1\n");
    QTest::newRow("a key twice") << QByteArray("[Options]\nNoCRCCheck=1\nkept=1\nNoCRCCheck=2\n");
    QTest::newRow("a quoted value over two lines") << QByteArray("[Options]\nAltCmdText=\"one\ntwo=\"\nkept=1\n");
    QTest::newRow("a backslash at a line's end") << QByteArray("[Options]\nAltCmdText=one\\\ntwo=2\nkept=1\n");
    QTest::newRow("comments") << QByteArray("; top\n[Options] ; why\nNoCRCCheck=1 ; old\n;AltCmdText=commented\nkept=1\n");
    QTest::newRow("Windows line breaks") << QByteArray("[Options]\r\nNoCRCCheck=1\r\nkept=1\r\n");
    QTest::newRow("old Mac line breaks") << QByteArray("[Options]\rNoCRCCheck=1\rkept=1\r");
    QTest::newRow("a byte order mark") << QByteArray("\xef\xbb\xbf[Options]\nNoCRCCheck=1\nkept=1\n");
    QTest::newRow("no line break at the end") << QByteArray("[Other]\nk=v");
    QTest::newRow("our heading last, without a line break") << QByteArray("[Other]\nk=v\n[Options]");
    QTest::newRow("our section twice") << QByteArray("[Options]\nkept=1\n[Other]\nk=v\n[Options]\nNoCRCCheck=1\n");
    QTest::newRow("a section of another case") << QByteArray("[options]\nNoCRCCheck=1\n");
    QTest::newRow("the section named %General") << QByteArray("[%General]\nNoCRCCheck=1\n");
    QTest::newRow("lists and typed values") << QByteArray("[Options]\nlist=a, b, c\nsize=@Size(1 2)\nNoCRCCheck=1\n");
    // clang-format on
}

void SettingsTest::savingKeepsEveryOtherKey() {
    QFETCH(QByteArray, text);
    writeFile(storeFile(), text);
    const OptionValues values = optionValues(1, 2, 0, 1, "new, \"quoted\"");
    // What QSettings reads of the file before, with the five option keys set to the new values:
    // any key of ours spelt another way must be replaced, and every other key kept.
    QVariantMap expected = keysQSettingsReads(text);
    expected.insert("Options/AutoCGBCheck", "1");
    expected.insert("Options/EnableCGBCheck", "2");
    expected.insert("Options/NoCRCCheck", "0");
    expected.insert("Options/AltCmdCheck", "1");
    expected.insert("Options/AltCmdText", values.AltCmdText);

    QVERIFY(savedOptions(values));
    // Read through QSettings, not compared as bytes, so only keys and values count.
    QCOMPARE(keysQSettingsReads(readFile(storeFile())), expected);
    QCOMPARE(loadedOptions(), values);
}

// Only a link that leads to no file yet is written through; every other thing at the store's path
// is left as it is.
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
    makeAwkwardFile(kind, storeFile());
    // Taken before anything runs, so the path can be shown unchanged at the end.
    const QByteArray before = shapeOf(storeFile());
    const OptionValues values = optionValues(1, 1, 1, 1, "kept");

    const Deadline deadline(10);
    // None of these can be read as a store, so loading gives the defaults.
    QCOMPARE(loadedOptions(), OptionValues());
    QCOMPARE(savedOptions(values), replaced);
    // lstat sees the path itself, so even where the save wrote through a link, the link stays a
    // link.
    QCOMPARE(shapeOf(storeFile()), before);
    QCOMPARE(loadedOptions(), replaced ? values : OptionValues());
    // No lock is left behind, whether the save went ahead or not.
    QVERIFY(!QFile::exists(lockFile()));
}

void SettingsTest::unwritableStoreIsNotFatal() {
    // A plain file where the store's folder should be: nothing can be written below it,
    // whoever runs the test.
    const QString folder = QFileInfo(storeFile()).path();
    // The store's folder path is taken by a file, so the save must fail and report false.
    writeFile(folder, "not a folder");
    QVERIFY(!savedOptions(optionValues(1, 1, 1, 1, "lost")));
    // The failed save must not touch the file standing in the folder's way.
    QCOMPARE(readFile(folder), "not a folder");
    QCOMPARE(loadedOptions(), OptionValues());
}

void SettingsTest::aFullDiskKeepsTheStore_data() {
    QTest::addColumn<int>("freePages");
    QTest::addColumn<int>("newLength");
    // With 0 pages free even the lock cannot be made; 300 characters would fit if there were room.
    QTest::newRow("no room at all") << 0 << 300;
    // Room for the lock and a part of the new file: the write runs out of room on the way.
    QTest::newRow("room for a part of the new file") << 3 << 30000;
}

void SettingsTest::aFullDiskKeepsTheStore() {
    QFETCH(int, freePages);
    QFETCH(int, newLength);
    const QString folder = QFileInfo(storeFile()).path();
    QVERIFY(QDir().mkpath(folder));
    const TmpfsMount disk(folder, 0, "64k");
    if (!disk.isMounted())
        QSKIP(qPrintable("cannot mount a small tmpfs: " + disk.error()));
    // 6000 characters, so the old store takes up room of its own on the small disk.
    const OptionValues old = optionValues(1, 1, 0, 1, awkwardText(6000));
    QVERIFY(savedOptions(old));
    const QByteArray before = readFile(storeFile());
    fillFileSystem(folder, freePages);

    // The save fails, and the old store must stay as it was, byte for byte and when loaded.
    QVERIFY(!savedOptions(optionValues(0, 0, 1, 0, awkwardText(newLength))));
    QCOMPARE(readFile(storeFile()), before);
    QCOMPARE(loadedOptions(), old);
    // The filler files are what filled the disk; nothing the failed save made is left beside the
    // store.
    QCOMPARE(filesBesideTheStore(), QStringList({"Tebrix.conf", "filler", "filler-last"}));
}

void SettingsTest::aTemporaryFolderThatTakesNoFiles() {
    writeFile(storeFile(), "[Options]\nEnableCGBCheck=1\nAltCmdText=mine\n");
    // /proc/self takes no new files, so a save that wrote its new file in the temporary folder
    // would fail here.
    const ScopedVariable tmpdir("TMPDIR", "/proc/self");
    QCOMPARE(loadedOptions(), optionValues(0, 1, 0, 0, "mine"));
    const OptionValues values = optionValues(0, 1, 1, 1, "mine, saved");
    QVERIFY(savedOptions(values));
    QCOMPARE(loadedOptions(), values);
}

void SettingsTest::relativeConfigHomeIsIgnored() {
    const QTemporaryDir home;
    const ScopedVariable homeVariable("HOME", QFile::encodeName(home.path()));
    // A relative XDG_CONFIG_HOME is passed over, as the XDG base directory rules require, and
    // HOME/.config is used: with HOME at /h the store is /h/.config/Tebrix/Tebrix.conf.
    const ScopedVariable configHome("XDG_CONFIG_HOME", "relative/config");
    QCOMPARE(storeFile(), home.path() + "/.config/Tebrix/Tebrix.conf");
}

void SettingsTest::tooLargeToReadBackIsNotWritten() {
    const OptionValues old = optionValues(1, 0, 1, 0, "old");
    QVERIFY(savedOptions(old));
    const QByteArray before = readFile(storeFile());
    // 5 MiB of x: the save must refuse it and leave the old store untouched.
    QVERIFY(!savedOptions(optionValues(0, 1, 0, 1, QString(5 * 1024 * 1024, QLatin1Char('x')))));
    QCOMPARE(readFile(storeFile()), before);
    QCOMPARE(loadedOptions(), old);
}

void SettingsTest::savingReplacesTheFileInOneStep() {
    QVERIFY(savedOptions(optionValues(1, 0, 0, 0, "first")));
    // An unusual mode, so the check below can tell it was carried over to the new file.
    QCOMPARE(chmod(encodedPath(storeFile()).constData(), 0640), 0);
    const QByteArray before = shapeOf(storeFile());
    QVERIFY(savedOptions(optionValues(0, 1, 0, 0, "second")));
    // A new file took the old one's place, with its permissions; nothing else is left.
    QVERIFY(shapeOf(storeFile()) != before);
    struct stat info;
    QCOMPARE(stat(encodedPath(storeFile()).constData(), &info), 0);
    // Only the permission bits are compared, not the file type.
    QCOMPARE(info.st_mode & 07777, 0640u);
    QCOMPARE(QDir(QFileInfo(storeFile()).path())
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"Tebrix.conf"});
}

void SettingsTest::otherKeysAreKept() {
    writeFile(storeFile(), "[Options]\nNoCRCCheck=1\nWindowState=x\n\n[Other]\nkey=\"a, b\"\n");
    // The keys not ours, in Options and in Other, must survive the save.
    QVERIFY(savedOptions(optionValues(0, 1, 0, 0, "new")));
    const QSettings qt(storeFile(), QSettings::IniFormat);
    QCOMPARE(qt.value("Options/WindowState").toString(), "x");
    QCOMPARE(qt.value("Other/key").toString(), "a, b");
    QCOMPARE(loadedOptions(), optionValues(0, 1, 0, 0, "new"));
}

void SettingsTest::twoLaunchersKeepTheLastPress() {
    // Two stores open at once, as two launchers running side by side.
    const auto first = openOptionStore();
    const auto second = openOptionStore();
    QVERIFY(SaveOptions(*first, optionValues(1, 0, 0, 0, "first")));
    QVERIFY(SaveOptions(*second, optionValues(0, 1, 0, 0, "second")));
    // Loading through the first store gives what the second saved, so a store must not keep its
    // own copy of the values.
    QCOMPARE(LoadOptions(*first), optionValues(0, 1, 0, 0, "second"));
    QVERIFY(SaveOptions(*first, optionValues(0, 0, 1, 0, "first again")));
    QCOMPARE(LoadOptions(*second), optionValues(0, 0, 1, 0, "first again"));
}

// Each row plants files under names built by leftoverName, all with an ended process's lock as
// content, at an age; removed says whether a save takes them all away.
void SettingsTest::leftoversOfLaunchersThatAreGone_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("age");
    QTest::addColumn<bool>("removed");
    // clang-format off
    QTest::newRow("scratch, its process ended") << QStringList{"STORE.BOOT-ENDED-1234-1.new"} << 0 << true;
    // Same boot, this process, and its real start time: the scratch file of a save still running,
    // kept.
    QTest::newRow("scratch, its process alive") << QStringList{"STORE.BOOT-PID-START-7.new"} << 0 << false;
    // This process's id with a start time not its own: the id now belongs to another process, so
    // the scratch is removed.
    QTest::newRow("scratch, its id taken by another process") << QStringList{"STORE.BOOT-PID-1-7.new"} << 0 << true;
    QTest::newRow("scratch of another machine, fresh") << QStringList{"STORE.0badb007-4242-99-1.new"} << 0 << false;
    // Of another machine, nothing can be checked but age, so only the 120-second-old one is
    // removed.
    QTest::newRow("scratch of another machine, old") << QStringList{"STORE.0badb007-4242-99-1.new"} << 120 << true;
    QTest::newRow("earlier builds' scratch, fresh") << QStringList{"STORE.AbC123", "STORE.AbC123.lock", "STORE.AbC123.xY7890"} << 0 << false;
    QTest::newRow("earlier builds' scratch, old") << QStringList{"STORE.AbC123", "STORE.AbC123.lock", "STORE.AbC123.xY7890"} << 120 << true;
    QTest::newRow("removal locks of an ended process") << QStringList{"STORE.lock.rmlock", "STORE.lock.rmlock.rmlock", "STORE.lock.rmlock.rmlock.rmlock"} << 0 << true;
    // Names that do not follow the scratch pattern are the user's files, kept however old.
    QTest::newRow("files of the user's") << QStringList{"STORE.bak", "STORE.BOOT-ENDED-1234-1.old", "STORE.lock.copy"} << 120 << false;
    // clang-format on
}

void SettingsTest::leftoversOfLaunchersThatAreGone() {
    QFETCH(QStringList, names);
    QFETCH(int, age);
    QFETCH(bool, removed);
    // A lock left behind is what tells a save to look.
    const QByteArray ended =
        qtLockContent(endedPid(), ourHost(), QSysInfo::machineUniqueId(), QSysInfo::bootUniqueId());
    writeFile(lockFile(), ended);
    for (const QString& name : names) {
        // Planted in the store's folder, beside the store.
        const QString path = QFileInfo(storeFile()).dir().filePath(leftoverName(name));
        writeFile(path, ended);
        // The age is set after writing, which would otherwise make the file new.
        setAge(path, age);
    }

    QVERIFY(savedOptions(optionValues(0, 1, 0, 0, "saved")));
    QStringList expected{"Tebrix.conf"};
    // Where nothing is removed, every planted name must still be there beside the store.
    if (!removed) {
        for (const QString& name : names)
            expected += leftoverName(name);
    }
    expected.sort();
    QCOMPARE(filesBesideTheStore(), expected);
    QCOMPARE(loadedOptions(), optionValues(0, 1, 0, 0, "saved"));
}

void SettingsTest::aSaveKilledMidwayIsCleanedUpByTheNext() {
    QRandomGenerator random(20261213);
    // Twelve rounds, each killing the saver at a random point up to 3 ms after its first save.
    for (int kill = 0; kill < 12; ++kill) {
        QProcess saver;
        saver.start(SAVE_FOREVER_EXE, {});
        // The saver prints once its first save is done, so the store exists and saves are under
        // way when it is killed.
        QVERIFY(saver.waitForReadyRead(10000));
        QThread::usleep(random.bounded(3000));
        saver.kill();
        QVERIFY(saver.waitForFinished(10000)); // reaped: its process id is free again

        const OptionValues values = optionValues(1, 0, 1, 0, QString("after kill %1").arg(kill));
        // The next save must succeed and take away what the killed one left.
        QVERIFY(savedOptions(values));
        QCOMPARE(loadedOptions(), values);
        // Killed while QLockFile wrote its lock, the saver left it empty: whose it is cannot be
        // told, and it is taken over once it is as old as a stale lock (see locksOfOthers).
        QStringList left = filesBesideTheStore();
        if (readFile(lockFile()).isEmpty())
            left.removeOne("Tebrix.conf.lock");
        // Whatever remains, nothing but the store and possibly that empty lock may be left.
        QCOMPARE(left, QStringList{"Tebrix.conf"});
    }
}

// Things at the lock's path that no lock can be written to.
void SettingsTest::lockPathsThatCannotBeLocks_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a device") << "link to /dev/zero";
    QTest::newRow("link to nothing") << "link to nowhere";
}

void SettingsTest::lockPathsThatCannotBeLocks() {
    QFETCH(QString, kind);
    makeAwkwardFile(kind, lockFile());
    const QByteArray before = shapeOf(lockFile());
    const OptionValues values = optionValues(0, 1, 1, 0, "saved");

    const Deadline deadline(10);
    // The save must still succeed, without a lock, for each of these.
    QVERIFY(savedOptions(values));
    QCOMPARE(loadedOptions(), values);
    // And it must leave the thing at the lock's path as it found it.
    QCOMPARE(shapeOf(lockFile()), before);
}

// Each row plants a lock of that content and age; removed says whether the save takes it over.
void SettingsTest::locksOfOthers_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("age");
    QTest::addColumn<bool>("removed");
    const QByteArray ours = ourHost();
    const QByteArray machine = QSysInfo::machineUniqueId();
    const QByteArray boot = QSysInfo::bootUniqueId();
    const QByteArray live = QByteArray::number(QCoreApplication::applicationPid());
    // clang-format off
    QTest::newRow("another machine's, fresh") << qtLockContent("4242", "other-machine", "0123abcd", "b00t") << 0 << false;
    QTest::newRow("another machine's, old") << qtLockContent("4242", "other-machine", "0123abcd", "b00t") << 120 << true;
    QTest::newRow("live process here") << qtLockContent(live, ours, machine, boot) << 0 << false;
    QTest::newRow("ended process here") << qtLockContent(endedPid(), ours, machine, boot) << 0 << true;
    // Our own live process id, but from an earlier boot: that process is not this one, so the lock
    // is stale.
    QTest::newRow("before the last boot") << qtLockContent(live, ours, machine, "an-earlier-boot") << 0 << true;
    // An empty, fresh lock is one still being written, left alone.
    QTest::newRow("being written") << QByteArray() << 0 << false;
    // A lock cut short and 120 seconds old is taken over.
    QTest::newRow("left half written") << QByteArray("12") << 120 << true;
    // clang-format on
}

void SettingsTest::locksOfOthers() {
    QFETCH(QByteArray, content);
    QFETCH(int, age);
    QFETCH(bool, removed);
    makeStoreFolder();
    writeFile(lockFile(), content);
    // The age is set after writing the lock, which would otherwise make it new.
    setAge(lockFile(), age);
    const OptionValues values = optionValues(2, 0, 1, 0, "saved");

    const Deadline deadline(10);
    // Whether the lock is taken over or left, the save itself must succeed.
    QVERIFY(savedOptions(values));
    QCOMPARE(loadedOptions(), values);
    // A stale lock was taken over, and ours is gone again; any other is left as it was.
    QCOMPARE(QFile::exists(lockFile()), !removed);
    // A lock left alone must keep its content too.
    if (!removed)
        QCOMPARE(readFile(lockFile()), content);
}

void SettingsTest::ourLockIsOneQtKnows() {
    makeStoreFolder();
    {
        // While StoreLock holds the lock, QLockFile must read it as this process's on this host,
        // fail to take it and not call it stale.
        const StoreLock lock(lockFile());
        QLockFile qt(lockFile());
        qint64 pid = 0;
        QString host, application;
        QVERIFY(qt.getLockInfo(&pid, &host, &application));
        QCOMPARE(pid, QCoreApplication::applicationPid());
        QCOMPARE(host, QSysInfo::machineHostName());
        QVERIFY(!qt.tryLock(0));
        QVERIFY(!qt.removeStaleLockFile());
    }
    // Once StoreLock is gone its file is gone too, and QLockFile can take the lock at once.
    QVERIFY(!QFile::exists(lockFile()));
    QLockFile qt(lockFile());
    QVERIFY(qt.tryLock(0));
}

void SettingsTest::aQtLockIsWaitedForOnlyBriefly() {
    makeStoreFolder();
    QLockFile qt(lockFile());
    // A live lock of this very process, which the save cannot take over.
    QVERIFY(qt.tryLock(0));
    const Deadline deadline(10);
    const OptionValues values = optionValues(0, 0, 0, 1, "saved all the same");
    // The save still succeeds, saving without the lock instead of waiting for it.
    QVERIFY(savedOptions(values));
    QCOMPARE(loadedOptions(), values);
    // The lock QLockFile holds is not removed by the save.
    QVERIFY(QFile::exists(lockFile()));
}

void SettingsTest::aFolderIsRememberedAsSpelt_data() {
    QTest::addColumn<QByteArray>("folder");
    QTest::newRow("plain") << QByteArray("/home/player/Games/GameBoy");
    QTest::newRow("spaces and a newline") << QByteArray("/media/card/Game Boy\nColor ");
    // Bytes that are not UTF-8 must come back as the same bytes.
    QTest::newRow("not UTF-8") << QByteArray("/media/card/\xe9t\xe9");
    QTest::newRow("the root") << QByteArray("/");
}

void SettingsTest::aFolderIsRememberedAsSpelt() {
    QFETCH(QByteArray, folder);
    // An earlier folder first, so the second must replace it.
    QVERIFY(rememberFolder("/an/earlier/folder"));
    QVERIFY(rememberFolder(folder));
    QCOMPARE(rememberedFolder(), folder);
    // The remembered folder's file lies in the store's folder.
    QCOMPARE(QFileInfo(rememberedFolderFile()).path(), QFileInfo(storeFile()).path());
}

// Nothing remembered, or nothing usable: no folder, and nothing blocks.
void SettingsTest::noFolderIsRemembered_data() {
    QTest::addColumn<QString>("kind"); // what stands at the file's path: "" for nothing
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("nothing") << "" << QByteArray();
    QTest::newRow("an empty file") << "file" << QByteArray();
    QTest::newRow("a relative path") << "file" << QByteArray("Games");
    // The explicit length keeps the NUL and the bytes after it.
    QTest::newRow("a NUL byte within") << "file" << QByteArray("/tmp\0/home/player", 17);
    QTest::newRow("a NUL byte at the end") << "file" << QByteArray("/tmp\0", 5);
    QTest::newRow("a fifo") << "fifo" << QByteArray();
    QTest::newRow("a folder") << "folder" << QByteArray();
}

void SettingsTest::noFolderIsRemembered() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    // A file is written with the content; any other kind is made by makeAwkwardFile.
    if (kind == "file")
        writeFile(rememberedFolderFile(), content);
    else if (!kind.isEmpty())
        makeAwkwardFile(kind, rememberedFolderFile());
    const Deadline deadline(10);
    // Every case gives an empty folder.
    QCOMPARE(rememberedFolder(), QByteArray());
}

void SettingsTest::rememberingLeavesTheOptionsAlone() {
    writeFile(storeFile(), "[Options]\nNoCRCCheck=1\n");
    const QByteArray before = readFile(storeFile());
    // Remembering a folder must not touch the options file.
    QVERIFY(rememberFolder("/home/player/Games"));
    QCOMPARE(readFile(storeFile()), before);
    // A relative path and a path with a NUL in it are refused, and the folder remembered before
    // stays.
    QVERIFY(!rememberFolder("relative"));
    QVERIFY(!rememberFolder(QByteArray("/tmp\0/elsewhere", 15)));
    QCOMPARE(rememberedFolder(), QByteArray("/home/player/Games"));
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
