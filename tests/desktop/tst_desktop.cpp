// tools/install.sh installs the launcher once for the user and puts folders of images into
// the desktop menu. A player only ever sees the result through a desktop, so entries are
// checked with the desktop's own tools: desktop-file-validate, and gio, which starts an
// entry the way GNOME and other GLib desktops do.
#include "DesktopEntry.h"
#include "Installer.h"
#include "RunTool.h"
#include "StartedCopy.h"
#include "TmpfsMount.h"
#include "common/Application.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kSourceDir = QStringLiteral(TEBRIX_SOURCE_DIR);

// A desktop file as the build made it, named by the application id: "desktop", "metainfo.xml".
QString builtDesktopFile(const QString& type) {
    return QStringLiteral(TEBRIX_BUILD_DIR "/dist/") + common::applicationId() + '.' + type;
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray sha256Of(const QString& path) {
    return QCryptographicHash::hash(contentsOf(path), QCryptographicHash::Sha256);
}

// Every file under FOLDER, hidden ones included, by path relative to it, in order.
QStringList filesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// A stand-in for COMMAND in FOLDER, to be put first on the PATH: it touches the file that
// TEBRIX_TEST_MARK names, runs the shell lines BEFORE, then the real command.
bool writeStandIn(const QString& folder, const QString& command, const QByteArray& before) {
    const QString real = QStandardPaths::findExecutable(command);
    QFile standIn(QDir(folder).filePath(command));
    if (real.isEmpty() || !standIn.open(QIODevice::WriteOnly))
        return false;
    standIn.write("#!/bin/sh\n: >\"$TEBRIX_TEST_MARK\"\n" + before + "exec \"" +
                  QFile::encodeName(real) + "\" \"$@\"\n");
    standIn.close();
    return standIn.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void shippedFilesAreValid_data();
    void shippedFilesAreValid();
    void metainfoNamesThisVersionAndEntry();

    void installPutsTheProgramUnderTheHomeFolder();
    void entryStartsTheInstalledProgramOnTheFolder_data();
    void entryStartsTheInstalledProgramOnTheFolder();
    void readOnlyNoexecFolderWorks();
    void rerunUpdatesAndEachFolderHasItsOwnEntry();
    void removeAndUninstallTakeAwayOnlyWhatItInstalled();
    void uninstallTakesAwayTheEntriesOfItsProgram();
    void earlierEntryIsReplacedAndItsCopyLeftAlone();
    void neverOverwritesAFileItDidNotInstall();
    void entryInTheWayIsSeenBeforeBuilding_data();
    void entryInTheWayIsSeenBeforeBuilding();
    void refusesFolder_data();
    void refusesFolder();
    void refusesHome_data();
    void refusesHome();
    void interruptedInstallLeavesNothing_data();
    void interruptedInstallLeavesNothing();
    void helpIsPrinted();

private:
    // A new folder of that name in the temporary place, holding FILES.
    QString makeFolder(const QString& name, const QStringList& files = {});
    // Starts ENTRY as a desktop does and finds the installed program it started.
    void checkEntryStartsTheProgramOn(const QString& entry, const QString& folder);

    QTemporaryDir config_;
    std::unique_ptr<QTemporaryDir> place_;
    std::unique_ptr<Installer> installer_;
};

// The launchers that the entries start inherit this: no display, and settings of their own.
void DesktopTest::initTestCase() {
    QVERIFY(config_.isValid());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
}

void DesktopTest::init() {
    place_ = std::make_unique<QTemporaryDir>();
    installer_ = std::make_unique<Installer>();
    QVERIFY(place_->isValid());
    QVERIFY(installer_->isValid());
    // gio reads the entries under this home, as a desktop of that user would.
    qputenv("HOME", QFile::encodeName(installer_->home()));
}

QString DesktopTest::makeFolder(const QString& name, const QStringList& files) {
    const QString folder = place_->filePath(name);
    if (!QDir().mkpath(folder))
        return {};
    for (const QString& file : files) {
        QFile image(QDir(folder).filePath(file));
        if (!image.open(QIODevice::WriteOnly) || image.write("image") != 5)
            return {};
    }
    return QFileInfo(folder).canonicalFilePath();
}

void DesktopTest::checkEntryStartsTheProgramOn(const QString& entry, const QString& folder) {
    const QString launch = toolComplaints("gio", {"launch", entry});
    QVERIFY2(launch.isEmpty(), qPrintable(launch));
    const StartedCopy started(installer_->program());
    QVERIFY2(started.found(), "no process runs the installed program");
    // Found the moment it runs the program, a process may not have its arguments in place yet.
    QTRY_COMPARE_WITH_TIMEOUT(started.arguments(), QByteArrayList{QFile::encodeName(folder)}, 5000);
}

void DesktopTest::shippedFilesAreValid_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("installed entry")
        << "desktop-file-validate" << QStringList{builtDesktopFile("desktop")};
    QTest::newRow("AppStream metainfo")
        << "appstreamcli" << QStringList{"validate", "--no-net", builtDesktopFile("metainfo.xml")};
    QTest::newRow("man page") << "mandoc"
                              << QStringList{"-T", "lint", "-W", "warning",
                                             kSourceDir + "/doc/tebrix.1"};
}

void DesktopTest::shippedFilesAreValid() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const QString complaints = toolComplaints(program, arguments);
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints));
}

void DesktopTest::metainfoNamesThisVersionAndEntry() {
    const QByteArray metainfo = contentsOf(builtDesktopFile("metainfo.xml"));
    QVERIFY(metainfo.contains("<release version=\"" TEBRIX_VERSION "\""));
    QVERIFY(metainfo.contains("<launchable type=\"desktop-id\">" +
                              common::applicationId().toLatin1() + ".desktop</launchable>"));
}

void DesktopTest::installPutsTheProgramUnderTheHomeFolder() {
    const QString folder = makeFolder(QStringLiteral("games"), {QStringLiteral("game.gb")});
    const Installer::Result result = installer_->install(folder);
    QVERIFY2(result.exitCode == 0, qPrintable(result.errors));

    QCOMPARE(filesUnder(folder), QStringList{"game.gb"});
    QCOMPARE(sha256Of(installer_->program()), sha256Of(TEBRIX_EXE));
    QCOMPARE(contentsOf(installer_->iconPath()),
             contentsOf(kSourceDir + "/src/ui/resources/tebrix.svg"));
    const QString home = installer_->home();
    const QString id = common::applicationId();
    for (const QString& file : QStringList{
             "share/doc/tebrix/Tebrix.txt", "share/man/man1/tebrix.1.gz",
             "share/applications/" + id + ".desktop", "share/metainfo/" + id + ".metainfo.xml",
             "share/file-manager/actions/" + id + ".desktop",
             "share/caja/actions/" + id + ".desktop", "share/nemo/actions/" + id + ".nemo_action"})
        QVERIFY2(QFile::exists(home + "/.local/" + file), qPrintable(file));
    // Dolphin takes a service menu from the home folder only when it is executable.
    QVERIFY(QFileInfo(home + "/.local/share/kio/servicemenus/" + id + ".desktop").isExecutable());

    const QStringList entries = installer_->entries();
    QCOMPARE(entries.size(), 1);
    // The name the program gives its windows, so that desktops match them to the entry.
    QCOMPARE(QFileInfo(entries[0]).completeBaseName(),
             common::desktopEntryName(QFile::encodeName(folder)));
    QCOMPARE(desktopEntryValue(entries[0], "TryExec"), installer_->program());
    // Open With offers the installed program for images, but folders stay the file
    // manager's: Tebrix is offered for them through the file managers' actions instead.
    // The installed entry runs "tebrix" from the PATH, where a login puts ~/.local/bin.
    QProcessEnvironment environment = installer_->environment();
    environment.insert("PATH", home + "/.local/bin:" + environment.value("PATH"));
    for (const auto& [type, offered] :
         {std::pair("inode/directory", false), std::pair("application/x-gameboy-rom", true),
          std::pair("application/x-gameboy-color-rom", true)}) {
        QProcess gio;
        gio.setProcessEnvironment(environment);
        gio.start("gio", {"mime", type});
        QVERIFY(gio.waitForFinished(20000));
        QVERIFY2(gio.readAllStandardOutput().contains(id.toLatin1() + ".desktop") == offered, type);
    }
    QCOMPARE(desktopEntryValue(home + "/.local/share/applications/" + id + ".desktop", "NoDisplay"),
             QString());
}

void DesktopTest::entryStartsTheInstalledProgramOnTheFolder_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("space") << "Game Boy games";
    QTest::newRow("quotes and shell characters") << "it's \"quoted\" $HOME `id` 100% %f \\";
    QTest::newRow("non-ASCII") << "Pokémon Грин 緑 😀";
}

void DesktopTest::entryStartsTheInstalledProgramOnTheFolder() {
    QFETCH(QString, name);
    const QString folder = makeFolder(name);
    QVERIFY(!folder.isEmpty());
    const Installer::Result result = installer_->install(folder);
    QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
    const QStringList entries = installer_->entries();
    QCOMPARE(entries.size(), 1);
    const QString complaints = toolComplaints("desktop-file-validate", {entries[0]});
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints));
    QCOMPARE(desktopEntryValue(entries[0], "Name"), "Tebrix (" + name + ")");
    checkEntryStartsTheProgramOn(entries[0], folder);
}

// What the earlier install refused: a card that takes no files and runs no programs.
void DesktopTest::readOnlyNoexecFolderWorks() {
    const QString folder = makeFolder(QStringLiteral("card"));
    const TmpfsMount mount(folder, MS_RDONLY | MS_NOEXEC);
    if (!mount.isMounted())
        QSKIP(qPrintable("cannot mount a tmpfs here (needs root): " + mount.error()));
    const Installer::Result result = installer_->install(folder);
    QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
    QCOMPARE(installer_->entries().size(), 1);
    checkEntryStartsTheProgramOn(installer_->entries()[0], folder);
    QCOMPARE(filesUnder(folder), QStringList());
}

void DesktopTest::rerunUpdatesAndEachFolderHasItsOwnEntry() {
    const QString first = makeFolder(QStringLiteral("first"), {QStringLiteral("a.gb")});
    QCOMPARE(installer_->install(first).exitCode, 0);
    const QStringList entries = installer_->entries();
    QFile stale(installer_->program());
    QVERIFY(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stale.close();

    QCOMPARE(installer_->install(first).exitCode, 0);
    QCOMPARE(installer_->entries(), entries);
    QCOMPARE(sha256Of(installer_->program()), sha256Of(TEBRIX_EXE));
    QCOMPARE(filesUnder(first), QStringList({"a.gb"}));

    // Same name, another place: the entry is told apart by the folder's whole path.
    const QString second = makeFolder(QStringLiteral("other/first"));
    QCOMPARE(installer_->install(second).exitCode, 0);
    QCOMPARE(installer_->entries().size(), 2);
}

void DesktopTest::removeAndUninstallTakeAwayOnlyWhatItInstalled() {
    // The player's own files, named as the earlier install named its copies.
    const QStringList own = {"Tebrix.txt", "game.gb", "tebrix"};
    const QString first = makeFolder(QStringLiteral("first"), own);
    const QString second = makeFolder(QStringLiteral("second"));
    QCOMPARE(installer_->install(first).exitCode, 0);
    QCOMPARE(installer_->install(second).exitCode, 0);
    const QString home = installer_->home();
    const QString mine = home + "/.local/bin/mine";
    QVERIFY(QFile(mine).open(QIODevice::WriteOnly));

    const Installer::Result removed = installer_->remove(first);
    QVERIFY2(removed.exitCode == 0, qPrintable(removed.errors));
    QCOMPARE(filesUnder(first), own);
    QCOMPARE(installer_->entries().size(), 1);
    QVERIFY(QFile::exists(installer_->program()));

    const Installer::Result uninstalled = installer_->uninstall();
    QVERIFY2(uninstalled.exitCode == 0, qPrintable(uninstalled.errors));
    QCOMPARE(filesUnder(first), own);
    QCOMPARE(installer_->entries(), QStringList());
    // Left: the file of the player's own; the caches of the desktop tools went with the
    // folders install.sh made for the entries and the icon.
    QCOMPARE(filesUnder(home), QStringList{".local/bin/mine"});
    QCOMPARE(QDir(home + "/.local/share").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

// Entries that `tebrix --add-to-menu` made for the program it removes would start nothing;
// an entry of another tebrix (the package's) and the user's own entries stay.
void DesktopTest::uninstallTakesAwayTheEntriesOfItsProgram() {
    const QString first = makeFolder(QStringLiteral("first"));
    const QString second = makeFolder(QStringLiteral("second"));
    const QString third = makeFolder(QStringLiteral("third"));
    QCOMPARE(installer_->install(first).exitCode, 0);
    QProcess program;
    program.setProcessEnvironment(installer_->environment());
    program.start(installer_->program(), {"--add-to-menu", second});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitCode(), 0);
    const QString applications = installer_->home() + "/.local/share/applications/";
    const QString packaged =
        applications + common::desktopEntryName(QFile::encodeName(third)) + ".desktop";
    const QString own = applications + "mine.desktop";
    for (const QString& entry : {packaged, own}) {
        QFile file(entry);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Desktop Entry]\nType=Application\nName=Tebrix (third)\n"
                   "TryExec=/usr/bin/tebrix\nExec=/usr/bin/tebrix \"" +
                   QFile::encodeName(third) + "\"\n");
    }
    QCOMPARE(installer_->entries().size(), 3);

    const Installer::Result uninstalled = installer_->uninstall();
    QVERIFY2(uninstalled.exitCode == 0, qPrintable(uninstalled.errors));
    QCOMPARE(installer_->entries(), QStringList{packaged});
    QVERIFY(QFile::exists(own));
}

void DesktopTest::earlierEntryIsReplacedAndItsCopyLeftAlone() {
    const QStringList copies = {"Tebrix.txt", "tebrix"};
    const QString folder = makeFolder(QStringLiteral("games"), copies);
    const QString entry = installer_->home() + "/.local/share/applications/" +
                          common::desktopEntryName(QFile::encodeName(folder)) + ".desktop";
    QVERIFY(QDir().mkpath(QFileInfo(entry).path()));
    QFile earlier(entry);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("[Desktop Entry]\nType=Application\nName=Tebrix (games)\nExec=\"" +
                  QFile::encodeName(folder) + "/tebrix\"\nPath=" + QFile::encodeName(folder) +
                  "\n");
    earlier.close();

    const Installer::Result result = installer_->install(folder);
    QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
    QCOMPARE(installer_->entries(), QStringList{entry});
    QCOMPARE(desktopEntryValue(entry, "TryExec"), installer_->program());
    QCOMPARE(filesUnder(folder), copies);
    QVERIFY2(result.output.contains("left as they are"), qPrintable(result.output));
}

void DesktopTest::neverOverwritesAFileItDidNotInstall() {
    const QString folder = makeFolder(QStringLiteral("games"));
    QVERIFY(QDir().mkpath(QFileInfo(installer_->program()).path()));
    QFile own(installer_->program());
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.write("#!/bin/sh\necho my own tebrix\n");
    own.close();

    const Installer::Result result = installer_->install(folder);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.errors.contains("was not installed by install.sh"), qPrintable(result.errors));
    QCOMPARE(contentsOf(installer_->program()), QByteArray("#!/bin/sh\necho my own tebrix\n"));
    QCOMPARE(filesUnder(installer_->home()), QStringList{".local/bin/tebrix"});
}

void DesktopTest::entryInTheWayIsSeenBeforeBuilding_data() {
    QTest::addColumn<QString>("tryExec"); // of the entry in the way; empty: a tebrix now gone
    QTest::addColumn<bool>("replaced");
    QTest::newRow("of a Tebrix that is gone, as a removed package's") << QString() << true;
    QTest::newRow("of a Tebrix still there") << QStringLiteral(TEBRIX_EXE) << false;
    QTest::newRow("of another program") << QStringLiteral("/bin/sh") << false;
}

// A folder's menu entry that install.sh would overwrite is looked at before anything is
// built: before cmake runs at all. One that starts a Tebrix no longer there starts nothing
// and is replaced; any other is left alone, and the player is told how to remove it.
void DesktopTest::entryInTheWayIsSeenBeforeBuilding() {
    QFETCH(QString, tryExec);
    QFETCH(bool, replaced);
    const QString folder = makeFolder(QStringLiteral("games"));
    const QString entryName = common::desktopEntryName(QFile::encodeName(folder)) + ".desktop";
    const QString entry = installer_->home() + "/.local/share/applications/" + entryName;
    QVERIFY(QDir().mkpath(QFileInfo(entry).path()));
    const QByteArray program = QFile::encodeName(
        tryExec.isEmpty() ? place_->filePath(QStringLiteral("removed/usr/bin/tebrix")) : tryExec);
    const QByteArray text =
        "[Desktop Entry]\nType=Application\nName=Tebrix (games)\nTryExec=" + program +
        "\nExec=" + program + " \"" + QFile::encodeName(folder) + "\"\n";
    QFile inTheWay(entry);
    QVERIFY(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.write(text);
    inTheWay.close();
    const QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const QString mark = bin.filePath("cmake ran");
    QVERIFY(writeStandIn(bin.path(), "cmake", {}));
    QProcessEnvironment environment = installer_->environment();
    environment.insert("PATH", bin.path() + ':' + environment.value("PATH"));
    environment.insert("TEBRIX_TEST_MARK", mark);

    const Installer::Result result = installer_->runWith({folder}, environment);
    if (replaced) {
        QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
        QCOMPARE(installer_->entries(), QStringList{entry});
        QCOMPARE(desktopEntryValue(entry, "TryExec"), installer_->program());
        QVERIFY2(result.output.contains("that a Tebrix no longer there had left"),
                 qPrintable(result.output));
        return;
    }
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.errors.contains("\n  rm -- " + entry + '\n'), qPrintable(result.errors));
    QVERIFY(!QFile::exists(mark));
    QCOMPARE(contentsOf(entry), text);
    QCOMPARE(filesUnder(installer_->home()), {".local/share/applications/" + entryName});
}

void DesktopTest::refusesFolder_data() {
    QTest::addColumn<QByteArray>("name"); // empty: no folder at all
    QTest::addColumn<QString>("reason");
    // clang-format off
    QTest::newRow("missing") << QByteArray() << "No such folder: %1 (create it first: mkdir -p '%1')";
    QTest::newRow("control character") << QByteArray("bell\a") << "control characters";
    QTest::newRow("not UTF-8") << QByteArray("Pok\xe9mon") << "not UTF-8";
    // clang-format on
}

// A run that is refused leaves nothing behind: no program, no entry, no folder it made.
void DesktopTest::refusesFolder() {
    QFETCH(QByteArray, name);
    QFETCH(QString, reason);
    const QByteArray real =
        QFile::encodeName(place_->path()) + '/' + (name.isEmpty() ? "gone" : name);
    QVERIFY(name.isEmpty() || mkdir(real.constData(), 0755) == 0);
    // Qt cannot name it to remove it with the rest.
    const auto removeReal = qScopeGuard([&] { rmdir(real.constData()); });
    // Handed over as a link, as a player may do: its real name need not even be text that
    // Qt can hold, and it is the real folder that must be refused.
    const QString folder = place_->filePath(QStringLiteral("link"));
    QVERIFY(symlink(real.constData(), QFile::encodeName(folder).constData()) == 0);

    const Installer::Result result = installer_->install(folder);
    QVERIFY(result.exitCode > 0);
    QVERIFY2(result.errors.contains(reason.arg(folder)), qPrintable(result.errors));
    QCOMPARE(
        QDir(installer_->home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList());
}

void DesktopTest::refusesHome_data() {
    QTest::addColumn<QString>("home"); // in the temporary home folder; empty: HOME unset
    QTest::addColumn<QString>("reason");
    QTest::newRow("unset") << QString() << "HOME is not set";
    // The list of what it installed holds a path a line.
    QTest::newRow("a line break in it") << "home\nof a player"
                                        << "holds a line break";
}

void DesktopTest::refusesHome() {
    QFETCH(QString, home);
    QFETCH(QString, reason);
    QProcessEnvironment environment = installer_->environment();
    environment.remove("HOME");
    const QString path = installer_->home() + '/' + home;
    if (!home.isEmpty()) {
        QVERIFY(QDir().mkpath(path));
        environment.insert("HOME", path);
    }
    const Installer::Result result = installer_->runWith({makeFolder("games")}, environment);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.errors.contains(reason), qPrintable(result.errors));
    QVERIFY2(!result.errors.contains("unbound variable"), qPrintable(result.errors));
    QCOMPARE(filesUnder(installer_->home()), QStringList());
}

void DesktopTest::interruptedInstallLeavesNothing_data() {
    QTest::addColumn<QString>("command"); // held up, with the temporaries of that moment
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("toTheGroup"); // as Ctrl+C in a terminal sends it
    QTest::newRow("SIGTERM while installing into the staging folder")
        << "cmake" << SIGTERM << false;
    QTest::newRow("SIGTERM with files staged beside their places") << "chmod" << SIGTERM << false;
    QTest::newRow("Ctrl+C while installing into the staging folder") << "cmake" << SIGINT << true;
    QTest::newRow("Ctrl+C with files staged beside their places") << "chmod" << SIGINT << true;
    QTest::newRow("closed terminal with files staged") << "chmod" << SIGHUP << true;
}

// Stopped at a moment when it has made temporaries, the script takes away all it made, the
// staging folder, the files beside their places, the scratch folder and the folders it made.
void DesktopTest::interruptedInstallLeavesNothing() {
    QFETCH(QString, command);
    QFETCH(int, signal);
    QFETCH(bool, toTheGroup);
    // A stand-in that says when it runs, then holds the script there for a moment.
    const QTemporaryDir bin;
    const QTemporaryDir tmp;
    QVERIFY(bin.isValid() && tmp.isValid());
    const QString mark = bin.filePath("running");
    QVERIFY(writeStandIn(bin.path(), command, "sleep 1\n"));
    QProcessEnvironment environment = installer_->environment();
    environment.insert("PATH", bin.path() + ':' + environment.value("PATH"));
    environment.insert("TMPDIR", tmp.path());
    environment.insert("TEBRIX_TEST_MARK", mark);

    QProcess script;
    script.setProcessEnvironment(environment);
    // In a process group of its own, which the signal of a terminal reaches as a whole.
    script.start("setsid", {kSourceDir + "/tools/install.sh", makeFolder("games")});
    QVERIFY(script.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(mark), 60000);
    const pid_t group = script.processId();
    QCOMPARE(kill(toTheGroup ? -group : group, signal), 0);
    QVERIFY(script.waitForFinished(60000));
    // And what it started, which may outlive it.
    QTRY_VERIFY_WITH_TIMEOUT(kill(-group, 0) != 0, 60000);
    QCOMPARE(
        QDir(installer_->home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList());
    QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    // Ended through its exit trap, with the status of that signal.
    QCOMPARE(script.exitStatus(), QProcess::NormalExit);
    QCOMPARE(script.exitCode(), 128 + signal);
}

void DesktopTest::helpIsPrinted() {
    const Installer::Result result = installer_->run({"--help"});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.output.startsWith("Usage: tools/install.sh FOLDER"), qPrintable(result.output));
    QCOMPARE(filesUnder(installer_->home()), QStringList());
}

QTEST_GUILESS_MAIN(DesktopTest)
#include "tst_desktop.moc"
