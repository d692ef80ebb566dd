#include "RunTool.h"
#include "ScriptFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// tools/run.sh, run from a copy of the repository's scripts in which building and installing
// packages are stand-ins, so that it starts at once and without a display of its own.
class RunScriptTest : public QObject {
    Q_OBJECT

private slots:
    void leavesOnlyTheLauncherAndItsGuide();
    void packageHelpNamesWhereThePackageLands();
};

namespace {

// Stands in for cmake: a configure does nothing, and a build puts in place of the launcher a
// script that writes down what its folder holds when it starts.
constexpr char kStandInCmake[] = R"(#!/bin/sh
[ "$1" = --build ] || exit 0
mkdir -p "$2/src/app"
printf '#!/bin/sh\nls -A "${0%%/*}" > "$TEBRIX_TEST_RECORD"\n' > "$2/src/app/tebrix"
chmod 755 "$2/src/app/tebrix"
)";

} // namespace

void RunScriptTest::leavesOnlyTheLauncherAndItsGuide() {
    const QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir dir(root.path());
    for (const char* folder : {"repo/tools", "repo/doc", "bin", "games"})
        QVERIFY(dir.mkpath(folder));
    for (const char* script : {"run.sh", "copy-launcher.sh"})
        QVERIFY(QFile::copy(QStringLiteral(TEBRIX_SOURCE_DIR "/tools/") + script,
                            dir.filePath(QStringLiteral("repo/tools/") + script)));
    QVERIFY(writeFile(dir.filePath("repo/tools/install-deps.sh"), "#!/bin/sh\n", true));
    QVERIFY(writeFile(dir.filePath("repo/doc/Tebrix.txt"), "The guide.\n"));
    QVERIFY(writeFile(dir.filePath("bin/cmake"), kStandInCmake, true));
    QVERIFY(writeFile(dir.filePath("games/alpha.gb"), QByteArray(0x200, '\0')));

    const QString record = dir.filePath("record");
    const QString complaints =
        toolComplaints("env", {"PATH=" + dir.filePath("bin") + ':' + qEnvironmentVariable("PATH"),
                               "DISPLAY=:0", "TEBRIX_TEST_RECORD=" + record, "bash",
                               dir.filePath("repo/tools/run.sh"), dir.filePath("games")});
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints));

    const QStringList expected{"Tebrix.txt", "alpha.gb", "tebrix"};
    QFile started(record);
    QVERIFY2(started.open(QIODevice::ReadOnly), "the launcher did not start");
    QCOMPARE(QString::fromLocal8Bit(started.readAll()).split('\n', Qt::SkipEmptyParts), expected);
    QCOMPARE(QDir(dir.filePath("games"))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             expected);
}

// CPack writes the package into build-package/packages/; the help's install line is meant
// to be pasted as it stands.
void RunScriptTest::packageHelpNamesWhereThePackageLands() {
    QProcess help;
    help.start("bash", {QStringLiteral(TEBRIX_SOURCE_DIR "/tools/package.sh"), "--help"});
    QVERIFY(help.waitForFinished(10000));
    QCOMPARE(help.exitCode(), 0);
    const QString text = QString::fromLocal8Bit(help.readAllStandardOutput());
    QVERIFY2(text.contains("apt-get install ./build-package/packages/tebrix_"), qPrintable(text));
    QVERIFY2(!text.contains("build-package/tebrix_"), qPrintable(text));
}

QTEST_GUILESS_MAIN(RunScriptTest)
#include "tst_run_script.moc"
