#include "CartridgeImages.h"
#include "Isolation.h"
#include "StandInEmulator.h"
#include "catalogue/GameEntry.h"
#include "launch/Launch.h"
#include "launch/LaunchCommand.h"
#include "launch/ShortName.h"
#include "settings/OptionSettings.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

using namespace catalogue;
using namespace settings;
using namespace launch;

Q_DECLARE_METATYPE(OptionValues)

namespace {

OptionValues Options(int cgb, int noCrc, int altCmd = 0, const QString& text = kDefaultAltCmdText) {
    OptionValues options;
    options.EnableCGBCheck = cgb;
    options.NoCRCCheck = noCrc;
    options.AltCmdCheck = altCmd;
    options.AltCmdText = text;
    return options;
}

// File names a user may have, each of which must reach the emulator unchanged.
void AddAwkwardNames() {
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << "puzzle.gb";
    QTest::newRow("spaces") << "Puzzle Classic (v1.1).gb";
    QTest::newRow("leading and trailing spaces") << "  padded  .gb ";
    QTest::newRow("double quotes") << "say \"hi\".gb";
    QTest::newRow("only a quote and space") << "\" .gb";
    QTest::newRow("single quotes") << "it's.gb";
    QTest::newRow("shell characters") << "a$HOME;b|c&d`e`$(f)>g<h*?.gb";
    QTest::newRow("backslashes") << "back\\slash\\\\\"\\.gb";
    QTest::newRow("tab and newline") << "tab\there\nline.gb";
    QTest::newRow("non-ASCII") << "Pokémon Грин 緑 😀.gb";
    QTest::newRow("no-break space") << QString::fromUtf8("no\u00A0break.gb");
    QTest::newRow("looks like a switch") << "-cgb.gb";
}

} // namespace

class LaunchTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void commandLine_data();
    void commandLine();
    void commandLineWordSplitsBackUnchanged_data() { AddAwkwardNames(); }
    void commandLineWordSplitsBackUnchanged();
    void randomWordsSplitBackUnchanged();
    void shortName();

    void leftPressStartsTheImage_data() { AddAwkwardNames(); }
    void leftPressStartsTheImage();
    void otherButtonsShowTheLineAndStartNothing_data();
    void otherButtonsShowTheLineAndStartNothing();
    void noGameSelected_data();
    void noGameSelected();
    void renamedImageGoesOnWithoutAPath();
    void otherCommandRunsAsTyped();
    void startFailuresAreShown_data();
    void startFailuresAreShown();

private:
    QString addImage(const QString& fileName);
    void launch(Qt::MouseButton button, const OptionValues& options, const QString& entry);

    std::unique_ptr<IsolatedSettings> settings_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<StandInEmulator> emulator_;
    QStringList messages_;
};

void LaunchTest::init() {
    settings_ = std::make_unique<IsolatedSettings>();
    folder_ = std::make_unique<QTemporaryDir>();
    emulator_.reset(); // gives PATH back before the next one changes it
    emulator_ = std::make_unique<StandInEmulator>();
    emulator_->expectStart();
    messages_.clear();
}

QString LaunchTest::addImage(const QString& fileName) {
    WriteImage(QDir(folder_->path()), fileName, ImageBytes().title("GAME").bytes());
    return makeGameEntry("GAME", fileName);
}

void LaunchTest::launch(Qt::MouseButton button, const OptionValues& options, const QString& entry) {
    const auto store = openOptionStore();
    Launch(button, LaunchRequest{options, entry, folder_->path()}, *store,
           [this](const QString& text) { messages_.append(text); });
}

void LaunchTest::commandLine_data() {
    QTest::addColumn<OptionValues>("options");
    QTest::addColumn<QString>("imagePath");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");

    const QString path = "/games/PUZZLE.GB";
    // clang-format off
    QTest::newRow("no options") << Options(0, 0) << path << "ZAMP /games/PUZZLE.GB" << QStringList{"ZAMP", path};
    QTest::newRow("colour and crc") << Options(1, 1) << path << "ZAMP /games/PUZZLE.GB -cgb -nocrc" << QStringList{"ZAMP", path, "-cgb", "-nocrc"};
    QTest::newRow("crc only") << Options(0, 1) << path << "ZAMP /games/PUZZLE.GB -nocrc" << QStringList{"ZAMP", path, "-nocrc"};
    QTest::newRow("greyed switches are off") << Options(2, 2, 2, "other") << path << "ZAMP /games/PUZZLE.GB" << QStringList{"ZAMP", path};
    QTest::newRow("other command with colour") << Options(1, 0, 1) << path << "SNESKey ZAMP /a /games/PUZZLE.GB -cgb" << QStringList{"SNESKey", "ZAMP", "/a", path, "-cgb"};
    QTest::newRow("other command keeps trailing spaces") << Options(0, 1, 1, "run  ") << path << "run   /games/PUZZLE.GB -nocrc" << QStringList{"run", path, "-nocrc"};
    QTest::newRow("other command leaves a quote open") << Options(0, 0, 1, "run \"open") << path << "run \"open /games/PUZZLE.GB" << QStringList{"run", "open ", path};
    QTest::newRow("empty other command") << Options(0, 0, 1, "") << path << " /games/PUZZLE.GB" << QStringList{};
    QTest::newRow("failed conversion") << Options(1, 0) << QString() << "ZAMP  -cgb" << QStringList{"ZAMP", "-cgb"};
    QTest::newRow("quoted path") << Options(1, 0) << commandLineWord("/my games/a.gb") << "ZAMP \"/my games/a.gb\" -cgb" << QStringList{"ZAMP", "/my games/a.gb", "-cgb"};
    // clang-format on
}

void LaunchTest::commandLine() {
    QFETCH(OptionValues, options);
    QFETCH(QString, imagePath);
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    const LaunchCommand command = buildLaunchCommand(options, imagePath);
    QCOMPARE(command.text(), text);
    QCOMPARE(command.words(), words);
}

void LaunchTest::commandLineWordSplitsBackUnchanged() {
    QFETCH(QString, fileName);
    const QString path = "/some folder/" + fileName;
    const QString line = "ZAMP " + commandLineWord(path) + " -cgb";
    QCOMPARE(QProcess::splitCommand(line), QStringList({"ZAMP", path, "-cgb"}));
}

void LaunchTest::randomWordsSplitBackUnchanged() {
    // Words drawn from the characters that the split rule treats specially.
    const QString alphabet = QStringLiteral("\" \t\n\\'$;ab\u00A0");
    QRandomGenerator random(20261213);
    for (int round = 0; round < 20000; ++round) {
        QString word;
        const int length = 1 + random.bounded(12);
        for (int i = 0; i < length; ++i)
            word += alphabet.at(random.bounded(alphabet.size()));
        const QStringList words =
            QProcess::splitCommand("x " + commandLineWord(word) + " " + commandLineWord(word));
        QVERIFY2(words == QStringList({"x", word, word}), qPrintable(word));
    }
}

void LaunchTest::shortName() {
    const QDir folder(folder_->path());
    QVERIFY(folder.mkdir("Game Images"));
    const QString existing = folder.filePath("Game Images/Puzzle Classic.gb");
    WriteImage(existing, QByteArray(400, 'x'));
    const auto record = [this](const QString& text) { messages_.append(text); };

    QCOMPARE(ShortName(existing, record), '"' + existing + '"');
    QCOMPARE(messages_, QStringList());

    QCOMPARE(ShortName(folder.filePath("renamed.gb"), record), QString());
    QCOMPARE(messages_, QStringList{"Error in ShortName\r\n\r\nDon't rename romsets during Wlx "
                                    "operations !"});
}

void LaunchTest::leftPressStartsTheImage() {
    QFETCH(QString, fileName);
    const QString entry = addImage(fileName);
    launch(Qt::LeftButton, Options(1, 1), entry);

    QVERIFY(emulator_->waitForStart());
    const QByteArray path = QFile::encodeName(folder_->path() + '/' + fileName);
    QCOMPARE(emulator_->arguments(), QByteArrayList({path, "-cgb", "-nocrc"}));
    QCOMPARE(messages_, QStringList());
}

void LaunchTest::otherButtonsShowTheLineAndStartNothing_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void LaunchTest::otherButtonsShowTheLineAndStartNothing() {
    QFETCH(Qt::MouseButton, button);
    const QString entry = addImage("my game.gb");
    const OptionValues options = Options(1, 0, 2, " typed ");
    launch(button, options, entry);

    QCOMPARE(messages_, QStringList{"ZAMP \"" + folder_->path() + "/my game.gb\" -cgb"});
    QCOMPARE(LoadOptions(*openOptionStore()), options);
    QTest::qWait(300);
    QVERIFY(!emulator_->started());
}

void LaunchTest::noGameSelected_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("nothing selected, left") << QString() << Qt::LeftButton;
    QTest::newRow("nothing selected, right") << QString() << Qt::RightButton;
    QTest::newRow("placeholder, left") << "No GB roms :)" << Qt::LeftButton;
}

void LaunchTest::noGameSelected() {
    QFETCH(QString, entry);
    QFETCH(Qt::MouseButton, button);
    const OptionValues options = Options(0, 1);
    launch(button, options, entry);

    QCOMPARE(messages_, QStringList{kNoGameSelectedText});
    QCOMPARE(LoadOptions(*openOptionStore()), options);
    QTest::qWait(300);
    QVERIFY(!emulator_->started());
}

void LaunchTest::renamedImageGoesOnWithoutAPath() {
    launch(Qt::LeftButton, Options(1, 0), makeGameEntry("GAME", "renamed since.gb"));
    QCOMPARE(messages_, QStringList{kShortNameErrorText});
    QVERIFY(emulator_->waitForStart());
    QCOMPARE(emulator_->arguments(), QByteArrayList{"-cgb"});
}

void LaunchTest::otherCommandRunsAsTyped() {
    const QString tool = emulator_->install("other tool");
    const QString entry = addImage("a b.gb");
    launch(Qt::LeftButton, Options(0, 1, 1, commandLineWord(tool) + " ZAMP /a"), entry);

    QVERIFY(emulator_->waitForStart());
    const QByteArray path = QFile::encodeName(folder_->path() + "/a b.gb");
    QCOMPARE(emulator_->arguments(), QByteArrayList({"ZAMP", "/a", path, "-nocrc"}));
}

void LaunchTest::startFailuresAreShown_data() {
    QTest::addColumn<OptionValues>("options");
    QTest::addColumn<bool>("imageFolderAsPath");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("ZAMP not on PATH") << Options(0, 0) << true << couldNotStartText("ZAMP");
    QTest::newRow("ZAMP not on the usual PATH") << Options(0, 0) << false << couldNotStartText("ZAMP");
    QTest::newRow("other program missing") << Options(0, 0, 1, "no-such-program /a") << false << couldNotStartText("no-such-program");
    QTest::newRow("other program not executable") << Options(0, 0, 1, "/etc/hostname") << false << couldNotStartText("/etc/hostname");
    QTest::newRow("other command empty") << Options(0, 0, 1, "") << false << kEmptyCommandText;
    QTest::newRow("other command blank") << Options(0, 0, 1, " \t ") << false << kEmptyCommandText;
    // clang-format on
}

void LaunchTest::startFailuresAreShown() {
    QFETCH(OptionValues, options);
    QFETCH(bool, imageFolderAsPath);
    QFETCH(QString, message);
    const QString entry = addImage("game.gb");
    emulator_->usePath(imageFolderAsPath ? QFile::encodeName(folder_->path())
                                         : emulator_->originalPath());
    launch(Qt::LeftButton, options, entry);
    QCOMPARE(messages_, QStringList{message});
}

QTEST_GUILESS_MAIN(LaunchTest)
#include "tst_launch.moc"
