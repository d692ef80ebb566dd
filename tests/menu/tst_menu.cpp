// The menu entries `tebrix --add-to-menu` writes for a folder. An entry is only right if the
// desktop starts the program on exactly that folder, so each is started with gio, the way
// GNOME and other GLib desktops start entries, and a stand-in program records what it got.
#include "DesktopEntry.h"
#include "Isolation.h"
#include "RunTool.h"
#include "TmpfsMount.h"
#include "common/Application.h"
#include "menu/EntryText.h"
#include "menu/FolderMenu.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every file under FOLDER, hidden ones included.
QStringList filesUnder(const QString& folder) {
    // Lists files only, never folders, so a folder left empty counts as nothing; QDir::System adds
    // FIFOs, sockets and device nodes, and Subdirectories walks every level below FOLDER.
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    // next() both moves on and gives the full path, so each file is listed once with its whole
    // path; an empty result is what two tests require to show nothing was written.
    while (it.hasNext())
        files << it.next();
    return files;
}

} // namespace

// Before each test, init gives it a fresh place_ for folders and recorder scripts and a fresh
// data_ set as XDG_DATA_HOME, so entries can only land in data_/applications, where onlyEntry
// looks for them.
class MenuTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void entryStartsTheProgramOnTheFolder_data();
    void entryStartsTheProgramOnTheFolder();
    void entryLooksLikeTheInstalledOne();
    void rerunUpdatesAndRemoveTakesAway();
    void aFullDiskKeepsTheEntry();
    void rootFolderIsShownAsASlash();
    void relativeFolderIsTheRealOne();
    void goneFolderIsRemovedHoweverSpelt_data();
    void goneFolderIsRemovedHoweverSpelt();
    void refusesFolder_data();
    void refusesFolder();
    void saysWhatItNeedsWithoutHome();

private:
    // A stand-in program in a folder of that name: it writes its arguments, each ended by a
    // NUL byte, to the file named by TEBRIX_TEST_RECORD.
    QByteArray makeRecorder(const QString& folderName);
    // Makes one folder under place_ from raw bytes, so names that are not UTF-8 can be made too;
    // gives its full path, or an empty array when mkdir fails, for instance because the folder
    // already exists.
    QByteArray makeFolder(const QByteArray& name);
    // Path of the single file in data_/applications, or empty when there is none or more than one,
    // so a test also fails when a second entry appears.
    QString onlyEntry() const;

    std::unique_ptr<QTemporaryDir> place_;
    std::unique_ptr<QTemporaryDir> data_;
    // Holds XDG_DATA_HOME on data_ for as long as it lives.
    std::unique_ptr<ScopedVariable> dataHome_;
};

void MenuTest::init() {
    place_ = std::make_unique<QTemporaryDir>();
    data_ = std::make_unique<QTemporaryDir>();
    // Both folders must exist before anything is pointed at them; QVERIFY here fails the test that
    // follows.
    QVERIFY(place_->isValid() && data_->isValid());
    // The old variable is dropped first so it puts back the value it found; assigning a new one
    // straight away would build the new one first, and it would record data_ of the previous test
    // as the value to restore.
    dataHome_.reset();
    dataHome_ = std::make_unique<ScopedVariable>("XDG_DATA_HOME", QFile::encodeName(data_->path()));
}

QByteArray MenuTest::makeRecorder(const QString& folderName) {
    const QString folder = place_->filePath(folderName);
    const QString program = folder + QStringLiteral("/recorder");
    QFile script(program);
    // An empty result tells the caller no script could be made; the caller checks for that before
    // using it.
    if (!QDir().mkpath(folder) || !script.open(QIODevice::WriteOnly))
        return {};
    // printf repeats its format for each argument, so one argument /p/games gives the bytes
    // /p/games and a NUL; the record is written under a .new name and then moved, so it only ever
    // appears complete.
    script.write("#!/bin/sh\n"
                 "printf '%s\\0' \"$@\" >\"$TEBRIX_TEST_RECORD.new\"\n"
                 "mv \"$TEBRIX_TEST_RECORD.new\" \"$TEBRIX_TEST_RECORD\"\n");
    script.close();
    // The owner must be able to execute it, or the entry could not start it.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Given as the file system's bytes, the form addToMenu takes for the program.
    return QFile::encodeName(program);
}

QByteArray MenuTest::makeFolder(const QByteArray& name) {
    const QByteArray folder = QFile::encodeName(place_->path()) + '/' + name;
    // mode 0755 gives a folder the owner can write and others can enter.
    return mkdir(folder.constData(), 0755) == 0 ? folder : QByteArray();
}

QString MenuTest::onlyEntry() const {
    const QStringList entries = QDir(data_->filePath("applications")).entryList(QDir::Files);
    return entries.size() == 1 ? data_->filePath("applications/" + entries[0]) : QString();
}

// Each row puts characters that desktop-entry quoting, field codes or a shell would change into
// the folder's name, and the last row puts them into the program's folder instead, with a plain
// folder name.
void MenuTest::entryStartsTheProgramOnTheFolder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("programFolder");
    // clang-format off
    QTest::newRow("space") << "Game Boy games" << "bin";
    QTest::newRow("quotes") << "it's \"quoted\"" << "bin";
    QTest::newRow("shell characters") << "$HOME `id` $(id) ;&|<>*?#~[]{}!" << "bin";
    // %f and %%U are field codes in a desktop entry's Exec, so they are only passed through if the
    // entry escapes them.
    QTest::newRow("percent") << "100% %f %%U" << "bin";
    QTest::newRow("backslashes") << "back\\slash\\\\ \\s \\\"" << "bin";
    QTest::newRow("leading and trailing space") << " padded " << "bin";
    // A tab, a newline and a carriage return inside one folder name must survive the entry's
    // escaping.
    QTest::newRow("tab, newline, carriage return") << "tab\there\nline\rend" << "bin";
    QTest::newRow("non-ASCII") << "Pokémon Грин 緑 😀" << "bin";
    QTest::newRow("program path with them all") << "games" << " 100% $x `y` \"q\" \\ é";
    // clang-format on
}

void MenuTest::entryStartsTheProgramOnTheFolder() {
    QFETCH(QString, name);
    QFETCH(QString, programFolder);
    // encodeName gives the bytes the file system holds for the name.
    const QByteArray folder = makeFolder(QFile::encodeName(name));
    const QByteArray program = makeRecorder(programFolder);
    // Either helper failing would leave nothing to test.
    QVERIFY(!folder.isEmpty() && !program.isEmpty());
    const menu::Outcome outcome = menu::addToMenu(folder, program);
    QVERIFY2(outcome.done, qPrintable(outcome.message));

    const QString entry = onlyEntry();
    QVERIFY(!entry.isEmpty());
    // desktop-file-validate checks the entry against the desktop entry specification; any
    // complaint it prints fails the test.
    const QString complaints = toolComplaints("desktop-file-validate", {entry});
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints));
    // The Name shows the folder's last part: the row "space" gives "Tebrix (Game Boy games)".
    QCOMPARE(desktopEntryValue(entry, "Name"), "Tebrix (" + name + ")");
    QCOMPARE(desktopEntryValue(entry, "TryExec"), QFile::decodeName(program));

    const QString record = place_->filePath("record");
    // The recorder takes the record's path from this variable; it is set here, before gio runs, so
    // the started program can find it in the environment it is given.
    const ScopedVariable recordTo("TEBRIX_TEST_RECORD", QFile::encodeName(record));
    // gio starts the entry the way GLib desktops do, so the test sees what a user would get from
    // the menu.
    const QString launch = toolComplaints("gio", {"launch", entry});
    QVERIFY2(launch.isEmpty(), qPrintable(launch));
    // The program runs apart from gio, so the record is waited for, up to 10 seconds; thanks to
    // the move in the script it appears only complete.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    QFile recorded(record);
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    // Exactly one argument, the folder's bytes and one NUL: a folder split at a space or changed
    // by quoting would give other bytes or more NULs.
    QCOMPARE(recorded.readAll(), folder + '\0');
    // The record lies in place_, beside the folder, so any file inside the folder would mean
    // something wrote into it.
    QCOMPARE(filesUnder(QFile::decodeName(folder)), QStringList());
}

void MenuTest::entryLooksLikeTheInstalledOne() {
    const QByteArray folder = makeFolder("games");
    // The program path need not exist here, as nothing is started.
    QVERIFY(menu::addToMenu(folder, "/usr/bin/tebrix").done);
    const QString entry = onlyEntry();
    // The entry's file name, less its extension, must be what common::desktopEntryName gives for
    // the folder.
    QCOMPARE(QFileInfo(entry).completeBaseName(), common::desktopEntryName(folder));
    QCOMPARE(desktopEntryValue(entry, "Icon"), common::applicationId());
    QCOMPARE(desktopEntryValue(entry, "Categories"), "Game;Emulator;");
    // Shown in the menu, and not offered for other folders and files.
    QCOMPARE(desktopEntryValue(entry, "NoDisplay"), QString());
    QCOMPARE(desktopEntryValue(entry, "MimeType"), QString());
    // Program and folder each go inside double quotes; for a folder /p/games it reads
    // "/usr/bin/tebrix" "/p/games".
    QCOMPARE(desktopEntryValue(entry, "Exec"),
             "\"/usr/bin/tebrix\" \"" + QFile::decodeName(folder) + "\"");
}

void MenuTest::rerunUpdatesAndRemoveTakesAway() {
    const QByteArray first = makeFolder("first");
    const QByteArray second = makeFolder("second");
    QVERIFY(menu::addToMenu(first, "/old/tebrix").done);
    const QString entry = onlyEntry();
    // A second add for the same folder must rewrite its one entry with the new program, not make
    // another.
    QVERIFY(menu::addToMenu(first, "/new/tebrix").done);
    QCOMPARE(onlyEntry(), entry);
    QCOMPARE(desktopEntryValue(entry, "TryExec"), "/new/tebrix");
    // A second folder has an entry of its own, so onlyEntry would now find two.
    QVERIFY(menu::addToMenu(second, "/new/tebrix").done);

    // Removing the second folder leaves just the first folder's entry.
    QVERIFY(menu::removeFromMenu(second).done);
    QCOMPARE(onlyEntry(), entry);
    // Gone already, or a folder that is gone itself: nothing to do, and no error.
    QVERIFY(menu::removeFromMenu(second).done);
    // With the first folder deleted from disk, removal must find its entry without the folder
    // being there.
    QVERIFY(QDir(QFile::decodeName(first)).removeRecursively());
    QVERIFY(menu::removeFromMenu(first).done);
    // Nothing is left in the applications folder, not even a file of another name.
    QCOMPARE(QDir(data_->filePath("applications")).entryList(QDir::Files), QStringList());
}

void MenuTest::aFullDiskKeepsTheEntry() {
    const QString applications = data_->filePath("applications");
    QVERIFY(QDir().mkpath(applications));
    // A 64k tmpfs over the applications folder can be filled without touching the real disk; where
    // it cannot be mounted the test is skipped, not failed.
    const TmpfsMount disk(applications, 0, "64k");
    if (!disk.isMounted())
        QSKIP(qPrintable("cannot mount a small tmpfs: " + disk.error()));
    const QByteArray folder = makeFolder("games");
    QVERIFY(menu::addToMenu(folder, "/old/tebrix").done);
    const QString entry = onlyEntry();
    QVERIFY(!entry.isEmpty());
    // Fills the small disk, with no pages left free, as the freePages value 0 does in the settings
    // tests.
    fillFileSystem(applications, 0);

    // With no room, the update must fail and leave the earlier entry whole, still naming
    // /old/tebrix, not emptied or cut short.
    QVERIFY(!menu::addToMenu(folder, "/new/tebrix").done);
    QCOMPARE(desktopEntryValue(entry, "TryExec"), "/old/tebrix");
}

// The root has no name of its own: the entry and the message both show it as "/".
void MenuTest::rootFolderIsShownAsASlash() {
    const menu::Outcome outcome = menu::addToMenu("/", "/usr/bin/tebrix");
    // The message names the entry in quotes, with "/" as its folder.
    QVERIFY2(outcome.message.contains("\"Tebrix (/)\""), qPrintable(outcome.message));
    QCOMPARE(desktopEntryValue(onlyEntry(), "Name"), "Tebrix (/)");
}

void MenuTest::relativeFolderIsTheRealOne() {
    const QByteArray folder = makeFolder("real");
    // A relative link: place_/link leads to the folder real beside it.
    QVERIFY(symlink("real", QFile::encodeName(place_->filePath("link")).constData()) == 0);
    const QString before = QDir::currentPath();
    // Puts back the working folder however the test ends, so later tests do not run inside place_,
    // which is removed.
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
    QVERIFY(QDir::setCurrent(place_->path()));
    // A relative path through a link must be made absolute and resolved, so the entry is named as
    // for the real folder.
    QVERIFY(menu::addToMenu("./link", "/usr/bin/tebrix").done);
    QCOMPARE(QFileInfo(onlyEntry()).completeBaseName(), common::desktopEntryName(folder));
    // Another spelling of the same link, without "./", must find the same entry and remove it.
    QVERIFY(menu::removeFromMenu("link").done);
    QCOMPARE(onlyEntry(), QString());
}

void MenuTest::goneFolderIsRemovedHoweverSpelt_data() {
    // Each spelling leads to place_/card/games, which gets its entry before being removed.
    QTest::addColumn<QString>("spelling"); // %1: the place the folder was in
    QTest::newRow("ending in a slash") << "%1/card/games/";
    QTest::newRow("doubled slashes") << "%1//card//games";
    QTest::newRow("dot and dot-dot") << "%1/card/./other/../games";
    // link points at ".", so link/card/games is place_/card/games again.
    QTest::newRow("through a link to the place") << "%1/link/card/games";
}

// A card taken out: its folder is gone, and the entry still goes, however the path is spelt.
void MenuTest::goneFolderIsRemovedHoweverSpelt() {
    QFETCH(QString, spelling);
    QVERIFY(QDir().mkpath(place_->filePath("card/games")));
    // A link to the place itself, for the spelling that goes through it.
    QVERIFY(symlink(".", QFile::encodeName(place_->filePath("link")).constData()) == 0);
    QVERIFY(
        menu::addToMenu(QFile::encodeName(place_->filePath("card/games")), "/usr/bin/tebrix").done);
    QVERIFY(!onlyEntry().isEmpty());
    // Removing card leaves nothing on disk to resolve the spelling against, so the path must be
    // matched by its spelling alone.
    QVERIFY(QDir(place_->filePath("card")).removeRecursively());

    const menu::Outcome outcome =
        menu::removeFromMenu(QFile::encodeName(spelling.arg(place_->path())));
    // The message says the folder is gone, and the entry must still be removed.
    QVERIFY2(outcome.message.contains("is gone"), qPrintable(outcome.message));
    QCOMPARE(onlyEntry(), QString());
}

void MenuTest::refusesFolder_data() {
    QTest::addColumn<QByteArray>("name"); // empty: no folder at all
    QTest::addColumn<QString>("reason");
    // clang-format off
    QTest::newRow("missing") << QByteArray() << "No such folder";
    // \a is a control character, the bell.
    QTest::newRow("control character") << QByteArray("bell\a") << "control characters";
    QTest::newRow("not UTF-8") << QByteArray("Pok\xe9mon") << "not UTF-8";
    // clang-format on
}

void MenuTest::refusesFolder() {
    QFETCH(QByteArray, name);
    QFETCH(QString, reason);
    // A row with no name uses a path under place_ that is never made.
    const QByteArray folder =
        name.isEmpty() ? QFile::encodeName(place_->filePath("gone")) : makeFolder(name);
    // Qt cannot name every one of them to remove it with the rest.
    const auto removeFolder = qScopeGuard([&] { rmdir(folder.constData()); });
    // Each of these folders must be refused before anything is written.
    const menu::Outcome outcome = menu::addToMenu(folder, "/usr/bin/tebrix");
    QVERIFY(!outcome.done);
    QVERIFY2(outcome.message.contains(reason), qPrintable(outcome.message));
    // Not a single file may appear under data_ for a refused folder.
    QCOMPARE(filesUnder(data_->path()), QStringList());
}

void MenuTest::saysWhatItNeedsWithoutHome() {
    // With XDG_DATA_HOME and HOME both given no value there is no place for the entry, so the add
    // must fail.
    const ScopedVariable noData("XDG_DATA_HOME", QByteArray());
    const ScopedVariable noHome("HOME", QByteArray());
    const menu::Outcome outcome = menu::addToMenu(makeFolder("games"), "/usr/bin/tebrix");
    QVERIFY(!outcome.done);
    // The message names HOME so a user knows what is missing.
    QVERIFY2(outcome.message.contains("HOME"), qPrintable(outcome.message));
}

QTEST_GUILESS_MAIN(MenuTest)
#include "tst_menu.moc"
