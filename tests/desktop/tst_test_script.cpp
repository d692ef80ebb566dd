/*
 * Checks tools/test.sh by running it from a throwaway copy of the repository, where cmake, ctest
 * and install-deps.sh each append their own call to one record file. Each test makes a fresh
 * ScriptCopy, checks isReady, calls run and then reads the record through calls. A valid mode must
 * exit 0 and leave exactly the expected four calls, in order. Those calls may name only presets
 * that CMakePresets.json lists as not hidden. A wrong call must exit 2 and leave no record.
 */
#include "ScriptFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

// tools/test.sh, run from a copy of the repository's script and presets in which cmake,
// ctest and the install of packages are stand-ins that write down how they were called:
// each mode configures, builds and tests through presets that CMakePresets.json has.
class TestScriptTest : public QObject {
    Q_OBJECT

private slots:
    void eachModeRunsItsPresets_data();
    void eachModeRunsItsPresets();
    void wrongCallsRunNothing_data();
    void wrongCallsRunNothing();
};

namespace {

// Writes its name and arguments (without ctest's -j and its count, which is the machine's)
// to $TEBRIX_TEST_RECORD; refuses where the presets cannot be read from the current folder.
constexpr char kStandIn[] = R"(#!/bin/sh
[ -f CMakePresets.json ] || { echo "${0##*/}: no CMakePresets.json in $PWD" >&2; exit 1; }
echo "${0##*/} $*" | sed 's/ -j [0-9]*$//' >> "$TEBRIX_TEST_RECORD"
)";

// The script in a repository of its own, with stand-ins on the PATH it is run with.
class ScriptCopy {
public:
    ScriptCopy() {
        const QDir dir(root_.path());
        ok_ = dir.mkpath("repo/tools") && dir.mkpath("bin") &&
              QFile::copy(TEBRIX_SOURCE_DIR "/tools/test.sh", dir.filePath("repo/tools/test.sh")) &&
              QFile::copy(TEBRIX_SOURCE_DIR "/CMakePresets.json",
                          dir.filePath("repo/CMakePresets.json")) &&
              writeFile(dir.filePath("repo/tools/install-deps.sh"), kStandIn, true) &&
              writeFile(dir.filePath("bin/cmake"), kStandIn, true) &&
              writeFile(dir.filePath("bin/ctest"), kStandIn, true);
    }

    bool isReady() const { return ok_ && root_.isValid(); }

    // Runs the script from outside the repository; returns its exit code.
    int run(const QStringList& arguments) {
        QProcess script;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", root_.filePath("bin") + ':' + environment.value("PATH"));
        environment.insert("TEBRIX_TEST_RECORD", root_.filePath("record"));
        script.setProcessEnvironment(environment);
        script.setWorkingDirectory(root_.path());
        script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        script.start("bash", QStringList{root_.filePath("repo/tools/test.sh")} + arguments);
        // A timeout after 30 seconds or a crash returns -1, which no bash exit code can equal, so
        // it fails both the 0 and the 2 comparisons.
        if (!script.waitForFinished(30000) || script.exitStatus() != QProcess::NormalExit)
            return -1;
        return script.exitCode();
    }

    QStringList calls() const {
        QFile record(root_.filePath("record"));
        if (!record.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(record.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir root_;
    bool ok_ = false;
};

// Reads the source tree's CMakePresets.json, which ScriptCopy copies unchanged; an unreadable file
// yields an empty set, so every preset check then fails. Hidden presets are left out because cmake
// does not accept them by name.
QSet<QString> presetNames(const char* kind) {
    QFile file(TEBRIX_SOURCE_DIR "/CMakePresets.json");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> names;
    for (const QJsonValue preset : QJsonDocument::fromJson(file.readAll())[kind].toArray())
        if (!preset["hidden"].toBool())
            names.insert(preset["name"].toString());
    return names;
}

} // namespace

void TestScriptTest::eachModeRunsItsPresets_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("calls");
    // For example, calls("test", "fuzz", "fuzz", " -DTEBRIX_FUZZ_SECONDS=30") gives
    // install-deps.sh test, cmake --preset fuzz -DTEBRIX_FUZZ_SECONDS=30, cmake --build --preset
    // fuzz and ctest --preset fuzz; OPTIONS therefore carries its own leading space.
    const auto calls = [](const QString& packages, const QString& preset, const QString& tests,
                          const QString& options = {}) {
        return QStringList{"install-deps.sh " + packages, "cmake --preset " + preset + options,
                           "cmake --build --preset " + preset, "ctest --preset " + tests};
    };
    QTest::newRow("the whole suite") << QStringList() << calls("test", "dev", "dev");
    QTest::newRow("sanitizers") << QStringList{"--sanitize"} << calls("test", "asan", "asan");
    QTest::newRow("threads") << QStringList{"--threads"} << calls("test", "tsan", "tsan");
    QTest::newRow("fuzzing") << QStringList{"--fuzz", "30"}
                             << calls("test", "fuzz", "fuzz", " -DTEBRIX_FUZZ_SECONDS=30");
    QTest::newRow("package") << QStringList{"--package"}
                             << calls("test package", "package", "package-install");
}

void TestScriptTest::eachModeRunsItsPresets() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, calls);
    ScriptCopy script;
    QVERIFY(script.isReady());
    QCOMPARE(script.run(arguments), 0);
    QCOMPARE(script.calls(), calls);

    // The prefixes never overlap, since a build call does not start with "cmake --preset ". For
    // "cmake --preset fuzz -DTEBRIX_FUZZ_SECONDS=30" the name checked is "fuzz", the text up to
    // the first space; the install-deps.sh call matches no prefix.
    const std::pair<QString, QSet<QString>> kinds[] = {
        {"cmake --preset ", presetNames("configurePresets")},
        {"cmake --build --preset ", presetNames("buildPresets")},
        {"ctest --preset ", presetNames("testPresets")}};
    for (const QString& call : calls)
        for (const auto& [prefix, names] : kinds)
            if (call.startsWith(prefix))
                QVERIFY2(names.contains(call.mid(prefix.size()).section(' ', 0, 0)),
                         qPrintable(call + ": CMakePresets.json has no such preset"));
}

void TestScriptTest::wrongCallsRunNothing_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("an unknown mode") << QStringList{"--everything"};
    QTest::newRow("fuzzing without seconds") << QStringList{"--fuzz"};
    QTest::newRow("fuzzing for no time") << QStringList{"--fuzz", "0"};
    QTest::newRow("fuzzing for words") << QStringList{"--fuzz", "a minute"};
    QTest::newRow("a mode with more") << QStringList{"--threads", "--sanitize"};
}

void TestScriptTest::wrongCallsRunNothing() {
    QFETCH(QStringList, arguments);
    ScriptCopy script;
    QVERIFY(script.isReady());
    QCOMPARE(script.run(arguments), 2);
    // Not even install-deps.sh may run before the arguments are refused.
    QCOMPARE(script.calls(), QStringList());
}

QTEST_GUILESS_MAIN(TestScriptTest)
#include "tst_test_script.moc"
