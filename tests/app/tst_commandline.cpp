// `tebrix [FOLDER | IMAGE]`: what a path on the command line points the launcher at, and the
// answers the program gives on a terminal, where there need not be a display at all.
#include "DeepFolder.h"
#include "GameEntries.h"
#include "Isolation.h"
#include "catalogue/GameEntry.h"
#include "catalogue/GameList.h"
#include "catalogue/StartTarget.h"
#include "common/Guide.h"
#include "common/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// What one run of the program answered; runTebrix returns it empty, with exitCode -1, when the
// program did not finish in time or crashed, so every exit-code comparison below (0, 1 or 2) fails
// then.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// The built program without any display: no X, no Wayland, no platform chosen. Its standard
// output goes to `outputFile` where one is named.
Run runTebrix(const QStringList& arguments, const QString& workingFolder = {},
              const QString& outputFile = {}) {
    // Starts from the test's own environment, so a variable set here before the call
    // (XDG_DATA_HOME below) reaches the program too; only the display variables are taken out.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    QProcess tebrix;
    tebrix.setProcessEnvironment(environment);
    // An empty folder leaves QProcess starting the program in the test's current working folder.
    tebrix.setWorkingDirectory(workingFolder);
    // With output sent to a file, readAllStandardOutput has nothing to read, so `out` comes back
    // empty for such a run.
    if (!outputFile.isEmpty())
        tebrix.setStandardOutputFile(outputFile);
    tebrix.start(TEBRIX_EXECUTABLE, arguments);
    // Waits up to 20 seconds; a hung or crashed program gives the empty Run rather than a
    // half-read one.
    if (!tebrix.waitForFinished(20000) || tebrix.exitStatus() != QProcess::NormalExit)
        return {};
    return {tebrix.exitCode(), QString::fromLocal8Bit(tebrix.readAllStandardOutput()),
            QString::fromLocal8Bit(tebrix.readAllStandardError())};
}

} // namespace

// Each test function gets a fresh folder tree from init, which Qt Test runs before every one, so
// links and files made by one test never reach the next.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Builds games/ with an empty sub/ and five empty files: two images whose extensions differ in
    // case, a text file, a hidden image and an upper-case .GBC. Being empty, they only test
    // naming, never content.
    void init() {
        place_ = std::make_unique<QTemporaryDir>();
        QVERIFY(place_->isValid());
        const QDir dir(place_->path());
        QVERIFY(dir.mkpath("games/sub"));
        for (const char* name : {"games/Tetris.GB", "games/zelda.cgb", "games/notes.txt",
                                 "games/.hidden.gb", "games/ROM.GBC"}) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The resolved path, links and all, because the folders startTargetOf returns are compared
        // against it.
        real_ = QDir(place_->filePath("games")).canonicalPath();
    }

    // `folder` is joined to real_ and cleaned: "" gives real_ itself, ".." gives the place above
    // games, which is the working folder set in the test.
    void pathsPointAtAFolder_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder"); // relative to the real games folder
        QTest::addColumn<QString>("image");
        // clang-format off
        QTest::newRow("folder") << "games" << "" << "";
        QTest::newRow("folder with a slash") << "games/" << "" << "";
        QTest::newRow("the working folder") << "." << ".." << "";
        QTest::newRow("folder through ..") << "games/sub/.." << "" << "";
        // The "link" rows depend on the links made at the top of pathsPointAtAFolder, not in init.
        QTest::newRow("folder through a link") << "link" << "" << "";
        QTest::newRow("image, upper case") << "games/Tetris.GB" << "" << "Tetris.GB";
        QTest::newRow("image .cgb") << "./games/zelda.cgb" << "" << "zelda.cgb";
        QTest::newRow("image .GBC through a link") << "link/ROM.GBC" << "" << "ROM.GBC";
        // fav.gb links to ../zelda.cgb, yet the expected answer is sub and fav.gb: an image is
        // named by its link's own folder and name, not by its target's.
        QTest::newRow("a link to an image") << "games/sub/fav.gb" << "sub" << "fav.gb";
        // clang-format on
    }

    void pathsPointAtAFolder() {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(QString, image);
        // Both links are relative, resolved from the folder each link lies in: "link" points at
        // games, fav.gb at games/zelda.cgb.
        QVERIFY(QFile::link("games", place_->filePath("link")));
        QVERIFY(QFile::link("../zelda.cgb", place_->filePath("games/sub/fav.gb")));
        const QString before = QDir::currentPath();
        // Puts the working folder back even when a QVERIFY or QCOMPARE returns early, so a failed
        // row does not move the next one.
        const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
        QVERIFY(QDir::setCurrent(place_->path()));
        const catalogue::StartTarget target = catalogue::startTargetOf(QFile::encodeName(path));
        QCOMPARE(target.error, QString());
        // cleanPath drops the trailing slash when `folder` is empty, so "games" and "games/" both
        // compare equal to real_.
        QCOMPARE(QFile::decodeName(target.folder), QDir::cleanPath(real_ + "/" + folder));
        QCOMPARE(target.imageName, image);
    }

    // Started from a folder deeper than PATH_MAX, "." and an image in it are found, and the
    // folder is used through the same one place as the program's own.
    void pathsBeyondPathMax_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("image");
        QTest::newRow("the working folder") << "."
                                            << "";
        QTest::newRow("an image in it") << "game.gb"
                                        << "game.gb";
    }

    void pathsBeyondPathMax() {
        QFETCH(QString, path);
        QFETCH(QString, image);
        const DeepFolder deep(place_->path());
        QVERIFY(deep.isValid());
        QVERIFY(deep.writeFile("game.gb", QByteArray(0x150, '\0')));
        const KeptWorkingFolder kept;
        // The folder is entered through its descriptor, since a path longer than PATH_MAX cannot
        // be given to chdir.
        QCOMPARE(fchdir(deep.fd()), 0);
        const catalogue::StartTarget target = catalogue::startTargetOf(QFile::encodeName(path));
        QCOMPARE(target.error, QString());
        QCOMPARE(target.folder, deep.path());
        QCOMPARE(target.imageName, image);
        // The program reaches such a folder only as ".", and the listing below shows "." lists the
        // image found there.
        QCOMPARE(common::usableFolder(target.folder), ".");
        QCOMPARE(gameEntries("."), QStringList{catalogue::makeGameEntry("", "game.gb")});
    }

    // `reason` is only the start of the message: some rows leave out the path that follows it.
    void badPathsAreNamed_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        // clang-format off
        QTest::newRow("missing") << "games/gone.gb" << "No such folder or file: games/gone.gb";
        QTest::newRow("not an image") << "games/notes.txt" << "Not a folder or a Game Boy image (.gb, .cgb or .gbc): games/notes.txt";
        QTest::newRow("hidden image") << "games/.hidden.gb" << "Not a folder or a Game Boy image";
        QTest::newRow("a device") << "/dev/null" << "Not a folder or a Game Boy image";
        QTest::newRow("below a file") << "games/notes.txt/x.gb" << "Cannot open games/notes.txt/x.gb: Not a directory";
        // clang-format on
    }

    void badPathsAreNamed() {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        const QString before = QDir::currentPath();
        const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
        QVERIFY(QDir::setCurrent(place_->path()));
        const catalogue::StartTarget target = catalogue::startTargetOf(QFile::encodeName(path));
        QVERIFY2(target.error.startsWith(reason), qPrintable(target.error));
        // A failed path points at no folder at all.
        QCOMPARE(target.folder, QByteArray());
    }

    // A program is installed when its guide lies where installing puts it; then Doc opens
    // that guide. A copy in a folder of images, or a build, opens the one beside it.
    void installedOrBeside_data() {
        // A name ending in "/" is made a folder, not a file; bin/tebrix itself is never created,
        // only its path is given.
        QTest::addColumn<QStringList>("files"); // besides the program, bin/tebrix
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("guide");
        // clang-format off
        QTest::newRow("installed") << QStringList{"share/doc/tebrix/Tebrix.txt"} << true << "share/doc/tebrix/Tebrix.txt";
        QTest::newRow("installed, a guide beside too") << QStringList{"share/doc/tebrix/Tebrix.txt", "bin/Tebrix.txt"} << true << "share/doc/tebrix/Tebrix.txt";
        QTest::newRow("a copy with its guide") << QStringList{"bin/Tebrix.txt"} << false << "bin/Tebrix.txt";
        QTest::newRow("a copy without a guide") << QStringList{} << false << "bin/Tebrix.txt";
        // A folder lying where the guide would be installed does not make the program installed.
        QTest::newRow("a folder where the guide goes") << QStringList{"share/doc/tebrix/Tebrix.txt/"} << false << "bin/Tebrix.txt";
        // clang-format on
    }

    void installedOrBeside() {
        QFETCH(QStringList, files);
        QFETCH(bool, installed);
        QFETCH(QString, guide);
        // Resolved, so the guide path the program builds compares equal to the one expected.
        const QDir root(QDir(place_->path()).canonicalPath());
        QVERIFY(root.mkpath("bin"));
        for (const QString& name : files) {
            QVERIFY(root.mkpath(QFileInfo(root.filePath(name)).path()));
            QFile file(root.filePath(name));
            QVERIFY(name.endsWith('/') ? root.mkpath(name) : file.open(QIODevice::WriteOnly));
        }
        const QByteArray program = QFile::encodeName(root.filePath("bin/tebrix"));
        QCOMPARE(common::isInstalledProgram(program), installed);
        QCOMPARE(QFile::decodeName(common::guideOfProgram(program)), root.filePath(guide));
    }

    // The tests run from a build, which is no installed program.
    void aBuildIsNotInstalled() {
        QVERIFY(!common::runsInstalled());
        QCOMPARE(QFile::decodeName(common::programGuide()),
                 QCoreApplication::applicationDirPath() + "/Tebrix.txt");
    }

    // From a terminal without a display: the same sentence, and status 2.
    void badPathEndsWithStatusTwo() {
        // The relative path is read from place_, the program's working folder.
        const Run run = runTebrix({"games/notes.txt"}, place_->path());
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err,
                 "Not a folder or a Game Boy image (.gb, .cgb or .gbc): games/notes.txt\n");
    }

    void answersWithoutADisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // clang-format off
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "Tebrix " TEBRIX_VERSION "\n" << "";
        QTest::newRow("-v") << QStringList{"-v"} << 0 << "Tebrix " TEBRIX_VERSION "\n" << "";
        // The three --help rows run the same command; each checks one sentence of the same help
        // text, so one output must hold the installed and the copy sentences alike.
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: tebrix [options] [FOLDER | IMAGE]" << "";
        QTest::newRow("--help, installed") << QStringList{"--help"} << 0 << "an installed Tebrix opens the folder it showed last, or asks for one" << "";
        QTest::newRow("--help, a copy") << QStringList{"--help"} << 0 << "a copy of the program in a folder of images lists that folder" << "";
        QTest::newRow("two paths") << QStringList{"a", "b"} << 2 << "" << "Give one folder or image at most.\nUsage: tebrix [options]";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "" << "Unknown option 'bogus'.\nUsage:";
        QTest::newRow("menu option without a folder") << QStringList{"--add-to-menu"} << 2 << "" << "Name the folder";
        QTest::newRow("an empty path") << QStringList{""} << 2 << "" << "The path is empty: name a folder or a Game Boy image.\n";
        QTest::newRow("an empty path to the menu") << QStringList{"--add-to-menu", ""} << 2 << "" << "The path is empty";
        // clang-format on
    }

    void answersWithoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Run run = runTebrix(arguments);
        QCOMPARE(run.exitCode, exitCode);
        // An empty expected text means that stream must be empty; otherwise `out` need only
        // contain it and `err` need only start with it.
        QVERIFY2(out.isEmpty() ? run.out.isEmpty() : run.out.contains(out), qPrintable(run.out));
        QVERIFY2(err.isEmpty() ? run.err.isEmpty() : run.err.startsWith(err), qPrintable(run.err));
    }

    // Each option --help lists is one the program answers, none opens the window instead.
    void everyListedOptionIsHandled() {
        const Run help = runTebrix({"--help"});
        // Takes every "--" word in the help text, dashes included, such as "--add-to-menu"; an
        // option with digits or capitals in its name would not be found.
        const QRegularExpression longOption(QStringLiteral("--([a-z-]+)"));
        QStringList listed;
        for (const QRegularExpressionMatch& match : longOption.globalMatch(help.out))
            listed.append(match.captured(0));
        QVERIFY2(listed.contains("--version"), qPrintable(help.out));
        for (const QString& option : listed) {
            // Each option is run alone: one that needs a folder ends with status 2 and "Name the
            // folder", which passes, since only an unknown option or a refusal for lack of a
            // desktop fails.
            const Run run = runTebrix({option});
            QVERIFY2(!run.err.contains("needs a desktop") && !run.err.contains("Unknown option"),
                     qPrintable(option + ": " + run.err));
        }
    }

    // Output that cannot be written (a full disk) is an error, not an answer given.
    void answersThatCannotBeWrittenFail_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--version") << QStringList{"--version"};
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("--add-to-menu") << QStringList{"--add-to-menu", "games"};
    }

    void answersThatCannotBeWrittenFail() {
        QFETCH(QStringList, arguments);
        const QTemporaryDir data;
        // Set in the test's environment, which runTebrix copies, so --add-to-menu writes its entry
        // into the temporary folder, not into the user's data folder.
        const ScopedVariable dataHome("XDG_DATA_HOME", QFile::encodeName(data.path()));
        // Every write to /dev/full fails, so the program's answer cannot reach standard output;
        // status 1 sets this apart from the 2 of a bad command line.
        const Run run = runTebrix(arguments, place_->path(), "/dev/full");
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith("Cannot write the answer to standard output: "),
                 qPrintable(run.err));
    }

    // Through the program: the entry lands under XDG_DATA_HOME and is gone again after.
    void menuOptionsWriteAndRemoveTheEntry() {
        const QTemporaryDir data;
        // The program started below takes this value through runTebrix's copy of the environment;
        // the scope guard unsets it when the test ends.
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        const auto restore = qScopeGuard([] { qunsetenv("XDG_DATA_HOME"); });
        const Run added = runTebrix({"--add-to-menu", "games"}, place_->path());
        QCOMPARE(added.exitCode, 0);
        QVERIFY2(added.out.contains("\"Tebrix (games)\""), qPrintable(added.out));
        QCOMPARE(QDir(data.filePath("applications")).entryList(QDir::Files).size(), 1);
        // The entry added for "games" from place_ is removed by the resolved folder's path, and
        // the applications folder is then empty.
        QCOMPARE(runTebrix({"--remove-from-menu", real_}).exitCode, 0);
        QCOMPARE(QDir(data.filePath("applications")).entryList(QDir::Files), QStringList());
        // The menu options name a missing folder in their own words, without the image part of the
        // start-up message.
        QCOMPARE(runTebrix({"--add-to-menu", "games/gone"}, place_->path()).err,
                 "No such folder: games/gone\n");
    }

private:
    // Replaced by init before each test; the folder it held is then removed with it.
    std::unique_ptr<QTemporaryDir> place_;
    QString real_;
};

// Qt Test's main with a QCoreApplication only, so the tests themselves need no display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
