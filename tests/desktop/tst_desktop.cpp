// tools/install.sh puts the launcher into a folder of images and into the desktop menu. A
// player only ever sees the result through a desktop, so entries are checked with the
// desktop's own tools: desktop-file-validate, and gio, which starts an entry the way GNOME
// and other GLib desktops do.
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
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kSourceDir = QStringLiteral(TEBRIX_SOURCE_DIR);

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Sha256(const QString& path) {
    return QCryptographicHash::hash(Contents(path), QCryptographicHash::Sha256);
}

// Every file under FOLDER, hidden ones included, by path relative to it, in order.
QStringList FilesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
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

    void installCopiesTheLauncherAndTheIcon();
    void entryStartsTheCopy_data();
    void entryStartsTheCopy();
    void rerunUpdatesAndEachFolderHasItsOwnEntry();
    void removeTakesAwayOnlyWhatItInstalled();

    void refusesFolder_data();
    void refusesFolder();

private:
    // A new folder of that name in the temporary place, holding FILES.
    QString makeFolder(const QString& name, const QStringList& files = {});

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

void DesktopTest::shippedFilesAreValid_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("menu entry template")
        << "desktop-file-validate"
        << QStringList{kSourceDir + "/dist/example.vexwerk.Tebrix.desktop"};
    QTest::newRow("AppStream metainfo")
        << "appstreamcli"
        << QStringList{"validate", "--no-net",
                       kSourceDir + "/dist/example.vexwerk.Tebrix.metainfo.xml"};
}

void DesktopTest::shippedFilesAreValid() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const QString complaints = ToolComplaints(program, arguments);
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints));
}

void DesktopTest::metainfoNamesThisVersionAndEntry() {
    const QByteArray metainfo = Contents(kSourceDir + "/dist/example.vexwerk.Tebrix.metainfo.xml");
    QVERIFY(metainfo.contains("<release version=\"" TEBRIX_VERSION "\""));
    QVERIFY(metainfo.contains(
        "<launchable type=\"desktop-id\">example.vexwerk.Tebrix.desktop</launchable>"));
}

void DesktopTest::installCopiesTheLauncherAndTheIcon() {
    const QString folder = makeFolder(QStringLiteral("games"), {QStringLiteral("game.gb")});
    const Installer::Result result = installer_->install(folder);
    QVERIFY2(result.exitCode == 0, qPrintable(result.errors));

    QCOMPARE(FilesUnder(folder), QStringList({"Tebrix.txt", "game.gb", "tebrix"}));
    QCOMPARE(Sha256(folder + "/tebrix"), Sha256(TEBRIX_EXE));
    QVERIFY(QFileInfo(folder + "/tebrix").isExecutable());
    QCOMPARE(Contents(folder + "/Tebrix.txt"), Contents(kSourceDir + "/doc/Tebrix.txt"));
    QCOMPARE(Contents(installer_->iconPath()),
             Contents(kSourceDir + "/src/ui/resources/tebrix.svg"));

    const QStringList entries = installer_->entries();
    QCOMPARE(entries.size(), 1);
    QVERIFY2(QRegularExpression("/example\\.vexwerk\\.Tebrix\\.folder_[0-9a-f]{16}\\.desktop$")
                 .match(entries[0])
                 .hasMatch(),
             qPrintable(entries[0]));
    QCOMPARE(DesktopEntryValue(entries[0], "Icon"),
             QFileInfo(installer_->iconPath()).completeBaseName());
    // The name the program gives its windows, so that desktops match them to the entry.
    QCOMPARE(QFileInfo(entries[0]).completeBaseName(),
             common::desktopEntryName(QFile::encodeName(folder)));
}

void DesktopTest::entryStartsTheCopy_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("space") << "Game Boy games";
    QTest::newRow("quotes") << "it's \"quoted\"";
    QTest::newRow("shell characters") << "$HOME `id` $(id) ;&|<>*?#~[]{}!";
    QTest::newRow("percent") << "100% %f %%U";
    QTest::newRow("backslashes") << "back\\slash\\\\ \\s \\\"";
    QTest::newRow("leading and trailing space") << " padded ";
    QTest::newRow("tab, newline, carriage return") << "tab\there\nline\rend";
    QTest::newRow("non-ASCII") << "Pokémon Грин 緑 😀";
}

void DesktopTest::entryStartsTheCopy() {
    QFETCH(QString, name);
    const QString folder = makeFolder(name);
    QVERIFY(!folder.isEmpty());
    const Installer::Result result = installer_->install(folder);
    QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
    const QStringList entries = installer_->entries();
    QCOMPARE(entries.size(), 1);
    const QString entry = entries[0];
    const QString complaints = ToolComplaints("desktop-file-validate", {entry});
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints));
    QCOMPARE(DesktopEntryValue(entry, "Name"), "Tebrix (" + name + ")");

    const QString launch = ToolComplaints("gio", {"launch", entry});
    QVERIFY2(launch.isEmpty(), qPrintable(launch));
    const StartedCopy copy(folder + "/tebrix");
    QVERIFY2(copy.found(), "no process runs the copy in the folder");
    QCOMPARE(copy.workingFolder(), folder);
}

void DesktopTest::rerunUpdatesAndEachFolderHasItsOwnEntry() {
    const QString first = makeFolder(QStringLiteral("first"), {QStringLiteral("a.gb")});
    QCOMPARE(installer_->install(first).exitCode, 0);
    const QStringList entries = installer_->entries();
    QFile::remove(first + "/Tebrix.txt");
    QFile stale(first + "/tebrix");
    QVERIFY(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stale.close();

    QCOMPARE(installer_->install(first).exitCode, 0);
    QCOMPARE(installer_->entries(), entries);
    QCOMPARE(Sha256(first + "/tebrix"), Sha256(TEBRIX_EXE));
    QCOMPARE(FilesUnder(first), QStringList({"Tebrix.txt", "a.gb", "tebrix"}));

    // Same name, another place: the entry is told apart by the folder's whole path.
    const QString second = makeFolder(QStringLiteral("other/first"));
    QCOMPARE(installer_->install(second).exitCode, 0);
    const QStringList both = installer_->entries();
    QCOMPARE(both.size(), 2);
    QStringList paths;
    for (const QString& entry : both)
        paths << DesktopEntryValue(entry, "Path");
    paths.sort();
    QCOMPARE(paths, QStringList({first, second}));
}

void DesktopTest::removeTakesAwayOnlyWhatItInstalled() {
    const QStringList own = {QStringLiteral("game.gb"), QStringLiteral("notes.txt")};
    const QString first = makeFolder(QStringLiteral("first"), own);
    const QString second = makeFolder(QStringLiteral("second"));
    QCOMPARE(installer_->install(first).exitCode, 0);
    QCOMPARE(installer_->install(second).exitCode, 0);

    const Installer::Result removed = installer_->remove(first);
    QVERIFY2(removed.exitCode == 0, qPrintable(removed.errors));
    QCOMPARE(FilesUnder(first), own);
    QCOMPARE(installer_->entries().size(), 1);
    QCOMPARE(DesktopEntryValue(installer_->entries()[0], "Path"), second);
    QVERIFY2(QFile::exists(installer_->iconPath()), "the other folder's entry still shows it");

    QCOMPARE(installer_->remove(second).exitCode, 0);
    QCOMPARE(FilesUnder(second), QStringList());
    QCOMPARE(installer_->entries(), QStringList());
    QVERIFY(!QFile::exists(installer_->iconPath()));
}

void DesktopTest::refusesFolder_data() {
    QTest::addColumn<QByteArray>("name"); // empty: no folder at all
    QTest::addColumn<qulonglong>("mountFlags");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only") << QByteArray("card") << qulonglong(MS_RDONLY)
                               << "mounted read-only";
    QTest::newRow("noexec") << QByteArray("card") << qulonglong(MS_NOEXEC) << "mounted noexec";
    QTest::newRow("missing") << QByteArray() << qulonglong(0) << "Not a folder";
    QTest::newRow("control character")
        << QByteArray("bell\a") << qulonglong(0) << "control characters";
    QTest::newRow("not UTF-8") << QByteArray("Pok\xe9mon") << qulonglong(0) << "not UTF-8";
}

// The folder is handed over as a link, as a player may do: its real name need not even be
// text that Qt can hold, and it is the real folder that must be refused.
void DesktopTest::refusesFolder() {
    QFETCH(QByteArray, name);
    QFETCH(qulonglong, mountFlags);
    QFETCH(QString, reason);
    const QByteArray real =
        QFile::encodeName(place_->path()) + '/' + (name.isEmpty() ? "gone" : name);
    QVERIFY(name.isEmpty() || mkdir(real.constData(), 0755) == 0);
    // Qt cannot name it to remove it with the rest.
    const auto removeReal = qScopeGuard([&] { rmdir(real.constData()); });
    const QString folder = place_->filePath(QStringLiteral("link"));
    QVERIFY(symlink(real.constData(), QFile::encodeName(folder).constData()) == 0);
    std::unique_ptr<TmpfsMount> mount;
    if (mountFlags) {
        mount = std::make_unique<TmpfsMount>(folder, mountFlags);
        if (!mount->isMounted())
            QSKIP(qPrintable("cannot mount a tmpfs here (needs root): " + mount->error()));
    }

    const Installer::Result result = installer_->install(folder);
    QVERIFY(result.exitCode > 0);
    QVERIFY2(result.errors.contains(reason), qPrintable(result.errors));
    QCOMPARE(FilesUnder(folder), QStringList());
    QCOMPARE(FilesUnder(installer_->dataHome()), QStringList());
}

QTEST_GUILESS_MAIN(DesktopTest)
#include "tst_desktop.moc"
