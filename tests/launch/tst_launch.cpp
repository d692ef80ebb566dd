#include "CartridgeImages.h"
#include "DeepFolder.h"
#include "Isolation.h"
#include "StandInEmulator.h"
#include "catalogue/GameEntry.h"
#include "common/FileUrl.h"
#include "common/ProgramFolder.h"
#include "launch/Launch.h"
#include "launch/LaunchCommand.h"
#include "launch/ShellWords.h"
#include "launch/ShortName.h"
#include "launch/StartedProgram.h"
#include "settings/OptionSettings.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <QScopeGuard>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

using namespace catalogue;
using namespace settings;
using namespace launch;

// Registers both types with the meta-type system so that QTest data columns and QFETCH can carry
// them.
Q_DECLARE_METATYPE(OptionValues)
Q_DECLARE_METATYPE(CommandProblem)

namespace {

// The states follow the commandLine rows: 0 leaves a switch off and 1 turns it on. With 2, as in
// the "greyed switches are off" row, neither switch is added and the other command is not used, so
// the line falls back to ZAMP.
OptionValues optionsWith(int cgb, int noCrc, int altCmd = 0,
                         const QString& text = kDefaultAltCmdText) {
    OptionValues options;
    options.EnableCGBCheck = cgb;
    options.NoCRCCheck = noCrc;
    options.AltCmdCheck = altCmd;
    options.AltCmdText = text;
    return options;
}

// File names a user may have, each of which must reach the emulator unchanged.
void addAwkwardNames() {
    // Fills the single fileName column for three tests, each of which prefixes a folder, so even
    // "-cgb.gb" reaches the program as an argument starting with '/'.
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << "puzzle.gb";
    QTest::newRow("spaces") << "Puzzle Classic (v1.1).gb";
    QTest::newRow("leading and trailing spaces") << "  padded  .gb ";
    QTest::newRow("double quotes") << "say \"hi\".gb";
    QTest::newRow("only a quote and space") << "\" .gb";
    QTest::newRow("single quotes") << "it's 'quoted'.gb";
    QTest::newRow("only single quotes") << "'''.gb";
    QTest::newRow("shell characters") << "a$HOME;b|c&d`e`$(f)>g<h*?.gb";
    QTest::newRow("expansions a shell would make") << "~x {a,b} [c] !1 $'d' ${e}.gb";
    QTest::newRow("comment sign") << "#1 # two.gb";
    QTest::newRow("backslashes") << "back\\slash\\\\\"\\.gb";
    QTest::newRow("backslash before a quote") << "x\\'y.gb";
    QTest::newRow("tab and newline") << "tab\there\nline.gb";
    QTest::newRow("non-ASCII") << "Pokémon Грин 緑 😀.gb";
    // U+00A0 is not a word separator to a shell, so a name containing it must still stay one word.
    QTest::newRow("no-break space") << QString::fromUtf8("no\u00A0break.gb");
    QTest::newRow("looks like a switch") << "-cgb.gb";
    QTest::newRow("looks like an assignment") << "a=b.gb";
}

// Builds a word of 1 to 12 characters. Each character comes from the special set with chance 7/8;
// otherwise it is any code point from 1 to 0x10FFFF. Zero is excluded because an argument handed
// to a program cannot hold a NUL.
QString randomWord(QRandomGenerator& random) {
    // Mostly the characters a shell treats specially, with now and then any other character.
    const QString special = QStringLiteral("\"' \t\n\\$`;&|<>(){}[]*?~#!=%ab\u00A0é");
    QString word;
    const int length = 1 + random.bounded(12);
    for (int i = 0; i < length; ++i) {
        // bounded(8) returns 0..7, so only 0, one draw in eight, reaches the any-character branch
        // below.
        if (random.bounded(8) > 0) {
            word += special.at(random.bounded(special.size()));
            continue;
        }
        char32_t code;
        // Retries until the code point falls outside the surrogate range, since a lone surrogate
        // is not a character that fromUcs4 can hold by itself.
        do
            code = 1 + random.bounded(0x10FFFF);
        while (code >= 0xD800 && code <= 0xDFFF);
        word += QString::fromUcs4(&code, 1);
    }
    return word;
}

// What a shell makes of a line: the arguments it hands the program named first, read by a
// real sh from the line as it stands, so what a user pastes into a terminal.
QByteArrayList shellArguments(const QString& line) {
    // A line read otherwise could write files: not beside the tests.
    const QTemporaryDir scratch;
    // Runs in the scratch folder, so a redirection such as ">g" inside the line lands there and is
    // removed with it.
    QProcess shell;
    shell.setWorkingDirectory(scratch.path());
    // The line is appended unquoted so that sh parses it just as a pasted line. The args function
    // prints each argument followed by a NUL byte, which lets words holding spaces or newlines
    // split back exactly.
    shell.start("sh", {"-c", "args() { printf '%s\\0' \"$@\"; }; args " + line});
    // After 30 s the function returns a one-word list that no expected list contains, so the
    // calling comparison fails and shows why.
    if (!shell.waitForFinished(30000))
        return {"sh did not finish"};
    // Every word ends in a NUL, so the split leaves one empty element after the last. With no
    // words at all, the output is empty, the split yields a single empty element, and removing it
    // leaves an empty list.
    QByteArrayList words = shell.readAllStandardOutput().split('\0');
    words.removeLast(); // after the last terminator
    return words;
}

// Converts to UTF-8 so that the words can be compared byte for byte with what sh printed.
QByteArrayList bytesOf(const QStringList& words) {
    QByteArrayList bytes;
    for (const QString& word : words)
        bytes.append(word.toUtf8());
    return bytes;
}

} // namespace

// Holds every launch test as a QTest slot. The *_data slots supply rows for the slot of the same
// name. The private members give each test an isolated environment and a record of the messages
// shown.
class LaunchTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this before every test function, so no test sees files, variables or messages
    // left by another.
    void init();

    void commandLine_data();
    void commandLine();
    void shellQuoting_data();
    void shellQuoting();
    void quotedPathSplitsBackUnchanged_data() { addAwkwardNames(); }
    void quotedPathSplitsBackUnchanged();
    void aShellReadsTheShownLineAlike_data() { addAwkwardNames(); }
    void aShellReadsTheShownLineAlike();
    void randomWordsSplitBackUnchanged();
    void shownLineRunsWhatPlayStarts_data();
    void shownLineRunsWhatPlayStarts();
    void shortName();
    void shortNameOfAPathBeyondPathMax();

    void leftPressStartsTheImage_data() { addAwkwardNames(); }
    void leftPressStartsTheImage();
    void otherButtonsShowTheLineAndStartNothing_data();
    void otherButtonsShowTheLineAndStartNothing();
    void noGameSelected_data();
    void noGameSelected();
    void emptyFolderSaysSo_data();
    void emptyFolderSaysSo();
    void programFolderNotFound();
    void renamedImageGoesOnWithoutAPath();
    void otherCommandRunsAsTyped_data();
    void otherCommandRunsAsTyped();
    void relativeProgramIsInTheProgramFolder();
    void startFailuresAreShown_data();
    void startFailuresAreShown();
    void notOnPathNamesTheProgramOffThePath_data();
    void notOnPathNamesTheProgramOffThePath();
    void imageBeyondPathMaxStarts();
    void earlyEnd_data();
    void earlyEnd();
    void outputReachesTheTerminal();
    void aProgramThatRunsOnIsNotReported();
    void errorOutputTakesAFixedRoom_data();
    void errorOutputTakesAFixedRoom();
    void earlyFailureText_data();
    void earlyFailureText();

private:
    // Writes an image titled GAME under the given name into the image folder and returns the entry
    // text for it, as the list would hold it.
    QString addImage(const QString& fileName);
    // Returns null when Launch spawned nothing, as after a right press or a shown problem.
    // Otherwise it returns a StartedProgram watching the spawn.
    StartedProgram* launch(Qt::MouseButton button, const OptionValues& options,
                           const QString& entry, const QString& programFolder);
    // Uses the image folder as the program folder, so relative program paths resolve against the
    // same folder that holds the images.
    StartedProgram* launch(Qt::MouseButton button, const OptionValues& options,
                           const QString& entry) {
        return launch(button, options, entry, folder_->path());
    }
    QByteArray canonicalFolder() const {
        return QFile::encodeName(QFileInfo(folder_->path()).canonicalFilePath());
    }

    // Keeps each test's settings apart from the user's own; its reset in init hands
    // XDG_CONFIG_HOME back.
    std::unique_ptr<IsolatedSettings> settings_;
    // The user's home, where programs in ~/.local/bin are looked for; a space shows that the
    // path offered in a message is quoted.
    std::unique_ptr<QTemporaryDir> home_;
    // Points HOME at home_ for the test and restores the old value when destroyed.
    std::unique_ptr<ScopedVariable> homeVariable_;
    // The folder holding the images, and by default also the program folder passed to Launch.
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<StandInEmulator> emulator_;
    // Every text Launch reported through its callback during the test, in order.
    QStringList messages_;
};

// Each environment-changing object is reset before its replacement is made. A plain assignment
// would build the new object first, and it would then save the previous test's value as the one to
// restore.
void LaunchTest::init() {
    settings_.reset(); // gives XDG_CONFIG_HOME back before the next one changes it
    settings_ = std::make_unique<IsolatedSettings>();
    homeVariable_.reset(); // gives HOME back before the next one changes it
    home_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/home of x-XXXXXX");
    homeVariable_ = std::make_unique<ScopedVariable>("HOME", QFile::encodeName(home_->path()));
    folder_ = std::make_unique<QTemporaryDir>();
    emulator_.reset(); // gives PATH back before the next one changes it
    emulator_ = std::make_unique<StandInEmulator>();
    emulator_->expectStart();
    messages_.clear();
}

QString LaunchTest::addImage(const QString& fileName) {
    writeImage(QDir(folder_->path()), fileName, ImageBytes().title("GAME").bytes());
    return makeGameEntry("GAME", fileName);
}

StartedProgram* LaunchTest::launch(Qt::MouseButton button, const OptionValues& options,
                                   const QString& entry, const QString& programFolder) {
    const auto store = openOptionStore();
    const std::optional<SpawnedProgram> spawned =
        Launch(button, LaunchRequest{options, entry, programFolder}, *store,
               [this](const QString& text) { messages_.append(text); });
    return spawned ? StartedProgram::watch(*spawned) : nullptr;
}

// Each row gives the options, the image path exactly as handed to buildLaunchCommand, the line a
// right press shows, the words used to start the program, and the problem found. Whenever a
// problem is found, the words are empty.
void LaunchTest::commandLine_data() {
    QTest::addColumn<OptionValues>("options");
    QTest::addColumn<QString>("imagePath");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<CommandProblem>("problem");

    const QString path = "/games/PUZZLE.GB";
    const auto none = CommandProblem::None;
    // clang-format off
    QTest::newRow("no options") << optionsWith(0, 0) << path << "ZAMP /games/PUZZLE.GB" << QStringList{"ZAMP", path} << none;
    QTest::newRow("colour and crc") << optionsWith(1, 1) << path << "ZAMP /games/PUZZLE.GB -cgb -nocrc" << QStringList{"ZAMP", path, "-cgb", "-nocrc"} << none;
    QTest::newRow("crc only") << optionsWith(0, 1) << path << "ZAMP /games/PUZZLE.GB -nocrc" << QStringList{"ZAMP", path, "-nocrc"} << none;
    QTest::newRow("greyed switches are off") << optionsWith(2, 2, 2, "other") << path << "ZAMP /games/PUZZLE.GB" << QStringList{"ZAMP", path} << none;
    QTest::newRow("other command with colour") << optionsWith(1, 0, 1) << path << "SNESKey ZAMP /a /games/PUZZLE.GB -cgb" << QStringList{"SNESKey", "ZAMP", "/a", path, "-cgb"} << none;
    // The typed text is kept verbatim, trailing spaces included: "run  " plus a space and the path
    // gives three spaces in the shown text, yet the words hold no empty word.
    QTest::newRow("other command keeps trailing spaces") << optionsWith(0, 1, 1, "run  ") << path << "run   /games/PUZZLE.GB -nocrc" << QStringList{"run", path, "-nocrc"} << none;
    QTest::newRow("shell wrapper") << optionsWith(1, 0, 1, R"(sh -c 'exec ZAMP --scale 2 "$@"' sh)") << path << R"(sh -c 'exec ZAMP --scale 2 "$@"' sh /games/PUZZLE.GB -cgb)" << QStringList{"sh", "-c", R"(exec ZAMP --scale 2 "$@")", "sh", path, "-cgb"} << none;
    QTest::newRow("quotes and escapes") << optionsWith(0, 0, 1, R"(run "a b" 'c d' e\ f "g\"h")") << path << R"(run "a b" 'c d' e\ f "g\"h" /games/PUZZLE.GB)" << QStringList{"run", "a b", "c d", "e f", "g\"h", path} << none;
    // In the shown line, words a shell would expand are single-quoted, while the words themselves
    // stay literal.
    QTest::newRow("nothing expanded") << optionsWith(0, 0, 1, "run $HOME ~ *.gb $(date) `date`") << path << "run '$HOME' '~' '*.gb' '$(date)' '`date`' /games/PUZZLE.GB" << QStringList{"run", "$HOME", "~", "*.gb", "$(date)", "`date`", path} << none;
    QTest::newRow("a # inside a word") << optionsWith(0, 0, 1, "run a#b") << path << "run a#b /games/PUZZLE.GB" << QStringList{"run", "a#b", path} << none;
    QTest::newRow("other command leaves a double quote open") << optionsWith(0, 0, 1, "run \"open") << path << "run \"open /games/PUZZLE.GB" << QStringList{} << CommandProblem::OpenQuote;
    QTest::newRow("other command leaves a single quote open") << optionsWith(0, 1, 1, "run 'open") << path << "run 'open /games/PUZZLE.GB -nocrc" << QStringList{} << CommandProblem::OpenQuote;
    QTest::newRow("a comment takes in the game") << optionsWith(1, 0, 1, "run # note") << path << "run # note /games/PUZZLE.GB -cgb" << QStringList{} << CommandProblem::TakesInTheRest;
    QTest::newRow("a backslash at the end") << optionsWith(0, 0, 1, "run \\") << path << "run \\ /games/PUZZLE.GB" << QStringList{} << CommandProblem::TakesInTheRest;
    QTest::newRow("empty other command") << optionsWith(0, 0, 1, "") << path << " /games/PUZZLE.GB" << QStringList{} << CommandProblem::NoProgram;
    QTest::newRow("blank other command") << optionsWith(0, 0, 1, " \t ") << path << " \t  /games/PUZZLE.GB" << QStringList{} << CommandProblem::NoProgram;
    QTest::newRow("only a comment") << optionsWith(0, 0, 1, "# run") << path << "# run /games/PUZZLE.GB" << QStringList{} << CommandProblem::NoProgram;
    // An empty image path leaves two spaces between ZAMP and -cgb in the text, but adds no empty
    // word.
    QTest::newRow("failed conversion") << optionsWith(1, 0) << QString() << "ZAMP  -cgb" << QStringList{"ZAMP", "-cgb"} << none;
    // The image path arrives already quoted, so the text carries it unchanged and the split
    // unquotes it.
    QTest::newRow("quoted path") << optionsWith(1, 0) << shellQuoted("/my games/a.gb") << "ZAMP '/my games/a.gb' -cgb" << QStringList{"ZAMP", "/my games/a.gb", "-cgb"} << none;
    // clang-format on
}

void LaunchTest::commandLine() {
    QFETCH(OptionValues, options);
    QFETCH(QString, imagePath);
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QFETCH(CommandProblem, problem);
    // text() is what a right press shows and words() is what a left press starts; the rows require
    // the two to agree.
    const LaunchCommand command = buildLaunchCommand(options, imagePath);
    QCOMPARE(command.text(), text);
    const CommandWords split = command.words();
    QCOMPARE(split.words, words);
    QCOMPARE(split.problem, problem);
}

// Words made only of characters a shell leaves alone stay bare. Anything else is wrapped in single
// quotes, and an inner quote becomes '\'' (close the quote, add an escaped quote, reopen). An
// empty word becomes '' so that it still counts as one word.
void LaunchTest::shellQuoting_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain path") << "/games/Puzzle_1-2+x@y%z:a,b.gb"
                                << "/games/Puzzle_1-2+x@y%z:a,b.gb";
    QTest::newRow("space") << "/my games/a.gb"
                           << "'/my games/a.gb'";
    QTest::newRow("single quote") << "it's"
                                  << R"('it'\''s')";
    QTest::newRow("empty") << ""
                           << "''";
    // A leading ~ would be expanded by a shell, and a leading a=b would be taken as an assignment,
    // so both are quoted even without spaces.
    QTest::newRow("tilde") << "~x"
                           << "'~x'";
    QTest::newRow("assignment") << "a=b"
                                << "'a=b'";
    QTest::newRow("non-ASCII") << "é"
                               << "'é'";
}

void LaunchTest::shellQuoting() {
    QFETCH(QString, word);
    QFETCH(QString, quoted);
    QCOMPARE(shellQuoted(word), quoted);
}

// Checks the round trip with the quoted path between other words, so a quote that leaks past the
// path would change the neighbouring words.
void LaunchTest::quotedPathSplitsBackUnchanged() {
    QFETCH(QString, fileName);
    const QString path = "/some folder/" + fileName;
    const QString line = "ZAMP " + shellQuoted(path) + " -cgb";
    QCOMPARE(splitShellWords(line), QStringList({"ZAMP", path, "-cgb"}));
}

// Requires splitShellWords and a real sh to read the same shown line as the same bytes, with a
// typed other command containing quotes and escapes in front of the path.
void LaunchTest::aShellReadsTheShownLineAlike() {
    QFETCH(QString, fileName);
    const QString path = "/some folder/" + fileName;
    const LaunchCommand command =
        buildLaunchCommand(optionsWith(1, 1, 1, R"(run "a b" c\ d)"), shellQuoted(path));
    const CommandWords split = command.words();
    QCOMPARE(split.problem, CommandProblem::None);
    QCOMPARE(shellArguments(command.text()), bytesOf(split.words));
    QCOMPARE(bytesOf(split.words),
             QByteArrayList({"run", "a b", "c d", path.toUtf8(), "-cgb", "-nocrc"}));
}

// The fixed seed makes a failing word appear again on every run.
void LaunchTest::randomWordsSplitBackUnchanged() {
    QRandomGenerator random(20261213);
    QStringList batch;
    for (int round = 0; round < 20000; ++round) {
        const QString word = randomWord(random);
        const QString quoted = shellQuoted(word);
        // Each quoted word is placed twice, so the check covers both the quoting and the
        // separation between two such words. On failure the word itself is printed.
        QVERIFY2(splitShellWords("x " + quoted + " " + quoted) == QStringList({"x", word, word}),
                 qPrintable(word));
        // Keeping rounds 0, 40, ..., 19960 gives 20000 / 40 = 500 words for the single sh run
        // below.
        if (round % 40 == 0)
            batch.append(word);
    }
    // A real shell reads them alike: 500 words in one line.
    QStringList line;
    for (const QString& word : batch)
        line.append(shellQuoted(word));
    QCOMPARE(shellArguments(line.join(' ')), bytesOf(batch));
}

// Words the user quoted, or that hold no special character, are shown as typed. A bare word a
// shell would act on is single-quoted whole: "a;argvlog" is one word to splitShellWords, so it is
// shown as 'a;argvlog' rather than letting sh run a second command.
void LaunchTest::shownLineRunsWhatPlayStarts_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow(";") << "argvlog a;argvlog b" << "argvlog 'a;argvlog' b";
    QTest::newRow("&") << "run a&b" << "run 'a&b'";
    QTest::newRow("|") << "run a|b" << "run 'a|b'";
    QTest::newRow(">") << "run >out.txt" << "run '>out.txt'";
    QTest::newRow("<") << "run <in.txt" << "run '<in.txt'";
    QTest::newRow("$") << "run $HOME x" << "run '$HOME' x";
    QTest::newRow("$ in double quotes") << "run \"$HOME\"" << "run '$HOME'";
    QTest::newRow("backtick") << "run `date`" << "run '`date`'";
    QTest::newRow("~") << "run ~" << "run '~'";
    QTest::newRow("*") << "run *.gb" << "run '*.gb'";
    QTest::newRow("assignment before the program") << "X=1 run" << "'X=1' run";
    QTest::newRow("a quoted word beside") << "run 'it'\\''s' $x" << "run 'it'\\''s' '$x'";
    QTest::newRow("plain words stay as typed") << "run --scale=2 a#b  -x" << "run --scale=2 a#b  -x";
    QTest::newRow("quotes stay as typed") << "run \"a b\" 'c;d' e\\ f" << "run \"a b\" 'c;d' e\\ f";
    QTest::newRow("$ in single quotes stays") << R"(sh -c 'exec ZAMP "$@"' sh)" << R"(sh -c 'exec ZAMP "$@"' sh)";
    // clang-format on
}

// What a right press shows is what a left press starts: a real sh reads the shown line as
// the words the program is started with.
void LaunchTest::shownLineRunsWhatPlayStarts() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    const QString path = "/my games/a.gb";
    // The image path holds a space, so it appears quoted in the shown text as well.
    const LaunchCommand command =
        buildLaunchCommand(optionsWith(1, 0, 1, typed), shellQuoted(path));
    QCOMPARE(command.text(), shown + " '" + path + "' -cgb");
    const CommandWords split = command.words();
    QCOMPARE(split.problem, CommandProblem::None);
    // The started words are the typed text split on its own, followed by the path and the switch,
    // so showing the line changes nothing about what is started.
    QCOMPARE(split.words, *splitShellWords(typed) + QStringList({path, "-cgb"}));
    QCOMPARE(shellArguments(command.text()), bytesOf(split.words));
}

// For an existing file, ShortName returns the path in single quotes and says nothing. For a
// missing one, it returns an empty string and reports its error once through the callback.
void LaunchTest::shortName() {
    const QDir folder(folder_->path());
    QVERIFY(folder.mkdir("Game Images"));
    const QString existing = folder.filePath("Game Images/Puzzle Classic.gb");
    writeImage(existing, QByteArray(400, 'x'));
    const auto record = [this](const QString& text) { messages_.append(text); };

    QCOMPARE(ShortName(existing, record), '\'' + existing + '\'');
    QCOMPARE(messages_, QStringList());

    QCOMPARE(ShortName(folder.filePath("renamed.gb"), record), QString());
    QCOMPARE(messages_, QStringList{"Error in ShortName\r\n\r\nDon't rename romsets during Wlx "
                                    "operations !"});
}

// The file sits deeper than PATH_MAX allows for a full path, so ShortName must return a path
// relative to the current folder, "./game.gb", rather than the whole path. A missing name there
// still gives the usual error text.
void LaunchTest::shortNameOfAPathBeyondPathMax() {
    const DeepFolder deep(folder_->path());
    QVERIFY(deep.isValid());
    QVERIFY(deep.writeFile("game.gb", ImageBytes().bytes()));
    const KeptWorkingFolder kept;
    const QString folder = common::usableFolder(deep.path());
    const QString path = common::pathInFolder(folder, "game.gb");
    const auto record = [this](const QString& text) { messages_.append(text); };

    QCOMPARE(ShortName(path, record), "./game.gb");
    QCOMPARE(messages_, QStringList());
    QCOMPARE(ShortName(common::pathInFolder(folder, "renamed.gb"), record), QString());
    QCOMPARE(messages_, QStringList{shortNameErrorText()});
}

// The program receives the path as one raw argument, with no quoting, followed by the switches in
// the order -cgb, -nocrc, and it runs in the image folder.
void LaunchTest::leftPressStartsTheImage() {
    QFETCH(QString, fileName);
    const QString entry = addImage(fileName);
    launch(Qt::LeftButton, optionsWith(1, 1), entry);

    QVERIFY(emulator_->waitForStart());
    const QByteArray path = QFile::encodeName(folder_->path() + '/' + fileName);
    QCOMPARE(emulator_->arguments(), QByteArrayList({path, "-cgb", "-nocrc"}));
    QCOMPARE(emulator_->workingFolder(), canonicalFolder());
    QCOMPARE(messages_, QStringList());
}

void LaunchTest::otherButtonsShowTheLineAndStartNothing_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

// The other-command state 2 keeps " typed " out of the shown line. The options are stored even
// though nothing starts, and the 300 ms wait gives a wrongly started program time to be noticed.
void LaunchTest::otherButtonsShowTheLineAndStartNothing() {
    QFETCH(Qt::MouseButton, button);
    const QString entry = addImage("my game.gb");
    const OptionValues options = optionsWith(1, 0, 2, " typed ");
    launch(button, options, entry);

    // Only the path is quoted here, because "my game.gb" holds a space.
    QCOMPARE(messages_, QStringList{"ZAMP '" + folder_->path() + "/my game.gb' -cgb"});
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

// Both an empty entry and the placeholder text count as no game. The message names the image
// folder on a line of its own, and the options are still saved.
void LaunchTest::noGameSelected() {
    QFETCH(QString, entry);
    QFETCH(Qt::MouseButton, button);
    const OptionValues options = optionsWith(0, 1);
    launch(button, options, entry);

    QCOMPARE(messages_, QStringList{noGameSelectedText(folder_->path())});
    const QString& text = messages_.first();
    QVERIFY(text.contains('\n' + folder_->path() + '\n'));
    QVERIFY(text.contains(".gb, .cgb or .gbc, in any letter case"));
    QVERIFY(text.contains("right mouse button in the list, or F5"));
    QCOMPARE(LoadOptions(*openOptionStore()), options);
    QTest::qWait(300);
    QVERIFY(!emulator_->started());
}

void LaunchTest::emptyFolderSaysSo_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("after a rescan, an empty list") << QString();
    QTest::newRow("at start-up, the placeholder") << "No GB roms :)";
}

// With false as the request's fourth field, the same entries give noImagesText instead of
// noGameSelectedText.
void LaunchTest::emptyFolderSaysSo() {
    QFETCH(QString, entry);
    const OptionValues options = optionsWith(1, 0);
    const auto store = openOptionStore();
    Launch(Qt::LeftButton, LaunchRequest{options, entry, folder_->path(), false}, *store,
           [this](const QString& text) { messages_.append(text); });
    QCOMPARE(messages_, QStringList{noImagesText(folder_->path())});
    QVERIFY(messages_.first().contains('\n' + folder_->path() + "\nholds no Game Boy images"));
    QVERIFY(messages_.first().contains(".gb, .cgb or .gbc"));
    QCOMPARE(LoadOptions(*openOptionStore()), options);
}

// An empty program folder gives its own message even when the entry is the placeholder, so it is
// checked before the entry. Nothing starts.
void LaunchTest::programFolderNotFound() {
    const OptionValues options = optionsWith(1, 1);
    launch(Qt::LeftButton, options, "No GB roms :)", QString());
    QCOMPARE(messages_, QStringList{programFolderNotFoundText()});
    QCOMPARE(LoadOptions(*openOptionStore()), options);
    QTest::qWait(300);
    QVERIFY(!emulator_->started());
}

// The entry names a file that is not in the folder. ShortName's error is shown, yet the program
// still starts, with the switch alone and no path.
void LaunchTest::renamedImageGoesOnWithoutAPath() {
    launch(Qt::LeftButton, optionsWith(1, 0), makeGameEntry("GAME", "renamed since.gb"));
    QCOMPARE(messages_, QStringList{shortNameErrorText()});
    QVERIFY(emulator_->waitForStart());
    QCOMPARE(emulator_->arguments(), QByteArrayList{"-cgb"});
}

void LaunchTest::otherCommandRunsAsTyped_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArrayList>("arguments");
    // {tool}: the path of a stand-in named "other tool", in shell form.
    QTest::newRow("a program with a space in its path")
        << "{tool} ZAMP /a" << QByteArrayList{"ZAMP", "/a"};
    QTest::newRow("shell wrapper")
        << R"(sh -c 'exec ZAMP --scale 2 "$@"' sh)" << QByteArrayList{"--scale", "2"};
    QTest::newRow("quotes and escapes")
        << R"(ZAMP "a b" c\ d '$HOME')" << QByteArrayList{"a b", "c d", "$HOME"};
}

void LaunchTest::otherCommandRunsAsTyped() {
    QFETCH(QString, command);
    QFETCH(QByteArrayList, arguments);
    command.replace("{tool}", shellQuoted(emulator_->install("other tool")));
    const QString entry = addImage("a b.gb");
    launch(Qt::LeftButton, optionsWith(0, 1, 1, command), entry);

    QVERIFY(emulator_->waitForStart());
    const QByteArray path = QFile::encodeName(folder_->path() + "/a b.gb");
    QCOMPARE(emulator_->arguments(), arguments + QByteArrayList({path, "-nocrc"}));
    QCOMPARE(emulator_->workingFolder(), canonicalFolder());
    QCOMPARE(messages_, QStringList());
}

// A program path starting with ./ is resolved against the program folder, here the image folder,
// not against the launcher's current folder.
void LaunchTest::relativeProgramIsInTheProgramFolder() {
    const QString tool = QDir(folder_->path()).filePath("tools/run");
    QVERIFY(QDir().mkpath(QFileInfo(tool).path()));
    QVERIFY(QFile::copy(emulator_->install("run"), tool));
    const QString entry = addImage("game.gb");
    launch(Qt::LeftButton, optionsWith(1, 0, 1, "./tools/run --fast"), entry);

    QVERIFY(emulator_->waitForStart());
    const QByteArray path = QFile::encodeName(folder_->path() + "/game.gb");
    QCOMPARE(emulator_->arguments(), QByteArrayList({"--fast", path, "-cgb"}));
    QCOMPARE(messages_, QStringList());
}

void LaunchTest::startFailuresAreShown_data() {
    QTest::addColumn<OptionValues>("options");
    QTest::addColumn<bool>("imageFolderAsPath");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("ZAMP not on PATH") << optionsWith(0, 0) << true << notOnPathText("ZAMP", false);
    QTest::newRow("ZAMP not on the usual PATH") << optionsWith(0, 0) << false << notOnPathText("ZAMP", false);
    QTest::newRow("other program missing") << optionsWith(0, 0, 1, "no-such-program /a") << false << notOnPathText("no-such-program", true);
    // game.gb exists but is not executable, and /etc is a folder; both give notExecutableText, as
    // does a path that does not exist.
    QTest::newRow("other program not executable") << optionsWith(0, 0, 1, "./game.gb") << false << notExecutableText("./game.gb");
    QTest::newRow("other program is a folder") << optionsWith(0, 0, 1, "/etc") << false << notExecutableText("/etc");
    QTest::newRow("other program path missing") << optionsWith(0, 0, 1, "./no-such-program") << false << notExecutableText("./no-such-program");
    QTest::newRow("other program no program") << optionsWith(0, 0, 1, "./broken") << false << couldNotStartText("./broken");
    QTest::newRow("other command empty") << optionsWith(0, 0, 1, "") << false << emptyCommandText();
    QTest::newRow("other command blank") << optionsWith(0, 0, 1, " \t ") << false << emptyCommandText();
    QTest::newRow("other command leaves a quote open") << optionsWith(0, 0, 1, "ZAMP \"--scale 2") << false << openQuoteText();
    QTest::newRow("other command ends in a comment") << optionsWith(0, 0, 1, "ZAMP # scaled") << false << takesInTheRestText();
    // clang-format on
}

void LaunchTest::startFailuresAreShown() {
    QFETCH(OptionValues, options);
    QFETCH(bool, imageFolderAsPath);
    QFETCH(QString, message);
    const QString entry = addImage("game.gb");
    // Executable, but no program the system can start.
    writeImage(QDir(folder_->path()), "broken",
               "\x7f"
               "ELF and nothing more");
    // Read and execute for the owner only, so the start fails at loading the file rather than at
    // its permissions.
    QVERIFY(QFile::setPermissions(folder_->path() + "/broken", QFile::ReadOwner | QFile::ExeOwner));
    emulator_->usePath(imageFolderAsPath ? QFile::encodeName(folder_->path())
                                         : emulator_->originalPath());
    launch(Qt::LeftButton, options, entry);
    QCOMPARE(messages_, QStringList{message});
    QTest::qWait(300);
    QVERIFY(!emulator_->started());
}

void LaunchTest::notOnPathNamesTheProgramOffThePath_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("otherCommand");
    QTest::newRow("ZAMP") << "ZAMP" << false;
    // A name no package installs: a program of the machine's in /usr/games comes first.
    QTest::newRow("other command") << "tebrix-test-emulator -f" << true;
}

// Desktops put ~/.local/bin (and /usr/games) on a session's PATH, not on every PATH.
void LaunchTest::notOnPathNamesTheProgramOffThePath() {
    QFETCH(QString, command);
    QFETCH(bool, otherCommand);
    const QString program = command.section(' ', 0, 0);
    const QString installed = home_->path() + "/.local/bin/" + program;
    QVERIFY(QDir().mkpath(QFileInfo(installed).path()));
    QVERIFY(QFile::copy(emulator_->install(program), installed));
    emulator_->usePath(emulator_->originalPath());

    launch(Qt::LeftButton, optionsWith(0, 0, otherCommand ? 1 : 0, command), addImage("game.gb"));
    QCOMPARE(messages_, QStringList{notOnPathText(program, otherCommand, shellQuoted(installed))});
    QVERIFY2(messages_.first().contains("'" + installed + "'"), qPrintable(messages_.first()));
    QVERIFY(!emulator_->started());
}

// Both presses use the deep folder as the program folder. Only the right press adds a message, and
// the left press starts "./game.gb" with the deep folder as the working folder, so the full path
// never has to be passed.
void LaunchTest::imageBeyondPathMaxStarts() {
    const DeepFolder deep(folder_->path());
    QVERIFY(deep.isValid());
    QVERIFY(deep.writeFile("game.gb", ImageBytes().bytes()));
    const KeptWorkingFolder kept;
    const QString folder = common::usableFolder(deep.path());
    const QString entry = makeGameEntry("GAME", "game.gb");

    launch(Qt::RightButton, optionsWith(1, 0), entry, folder);
    launch(Qt::LeftButton, optionsWith(1, 0), entry, folder);
    QCOMPARE(messages_, QStringList{"ZAMP ./game.gb -cgb"});
    QVERIFY(emulator_->waitForStart());
    QCOMPARE(emulator_->arguments(), QByteArrayList({"./game.gb", "-cgb"}));
    QCOMPARE(emulator_->workingFolder(), common::absolutePath("."));
    QCOMPARE(emulator_->workingFolder(), deep.path());
}

// Each row gives a script for ZAMP and what the ended signal must carry. reported is the expected
// isEarlyFailure. A status of 0 is not reported even after error output, while output on standard
// output counts toward the report.
void LaunchTest::earlyEnd_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("signalled");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("reported");
    // clang-format off
    QTest::newRow("rejects a switch") << QByteArray("echo 'usage: ZAMP [options] image' >&2; echo \"ZAMP: invalid option -- 'n'\" >&2; exit 3") << false << 3 << "usage: ZAMP [options] image\nZAMP: invalid option -- 'n'" << true;
    QTest::newRow("killed by a signal") << QByteArray("echo 'cannot open display' >&2; kill -KILL $$") << true << int(SIGKILL) << "cannot open display" << true;
    QTest::newRow("fails silently") << QByteArray("exit 1") << false << 1 << "" << true;
    // Of 20000 error lines only the last eight, 19992 to 19999, are kept in the output.
    QTest::newRow("much error output, last lines kept") << QByteArray("i=0; while [ $i -lt 20000 ]; do echo \"line $i\" >&2; i=$((i+1)); done; exit 4") << false << 4 << "line 19992\nline 19993\nline 19994\nline 19995\nline 19996\nline 19997\nline 19998\nline 19999" << true;
    QTest::newRow("ends well at once") << QByteArray("echo 'a note' >&2; exit 0") << false << 0 << "" << false;
    QTest::newRow("says why on standard output") << QByteArray("echo 'Could not run game: not a Game Boy image'; exit 1") << false << 1 << "Could not run game: not a Game Boy image" << true;
    // The expected text interleaves both outputs, so they must reach one capture in the order they
    // were written.
    QTest::newRow("both outputs, in the order written") << QByteArray("echo one; echo two >&2; echo three; echo four >&2; exit 2") << false << 2 << "one\ntwo\nthree\nfour" << true;
    QTest::newRow("a child it left holds its output open") << QByteArray("echo 'important error' >&2; sleep 5 & exit 3") << false << 3 << "important error" << true;
    // clang-format on
}

// The report arrives only through the ended signal; messages_ stays empty because the callback is
// not used once the program has started.
void LaunchTest::earlyEnd() {
    QFETCH(QByteArray, script);
    QFETCH(bool, signalled);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(bool, reported);
    emulator_->install("ZAMP", script);
    StartedProgram* started = launch(Qt::LeftButton, optionsWith(0, 0), addImage("game.gb"));
    QVERIFY(started);
    QSignalSpy ended(started, &StartedProgram::ended);
    QVERIFY(ended.wait(10000));
    const auto end = ended.first().first().value<ProgramEnd>();
    QCOMPARE(end.program, "ZAMP");
    QCOMPARE(end.signalled, signalled);
    QCOMPARE(end.status, status);
    QVERIFY(end.early);
    QCOMPARE(end.isEarlyFailure(), reported);
    QCOMPARE(end.output, output);
    QCOMPARE(messages_, QStringList());
}

// Started from a terminal, the launcher's terminal shows what its programs write, both
// outputs, as it would had the player started them there.
void LaunchTest::outputReachesTheTerminal() {
    emulator_->install("ZAMP", "echo 'on standard output'; echo 'on error output' >&2; exit 3");
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    QVERIFY(terminal >= 0);
    const auto closeTerminal = qScopeGuard([terminal] { close(terminal); });
    QVERIFY(grantpt(terminal) == 0 && unlockpt(terminal) == 0);
    const int side = open(ptsname(terminal), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    QVERIFY(side >= 0);
    // The launcher's error output is the terminal while the game starts.
    const int saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    dup2(side, STDERR_FILENO);
    StartedProgram* started = launch(Qt::LeftButton, optionsWith(0, 0), addImage("game.gb"));
    // Error output is restored right after the launch so that test failures are printed to the
    // real error output.
    dup2(saved, STDERR_FILENO);
    close(saved);
    close(side);
    QVERIFY(started);
    QSignalSpy ended(started, &StartedProgram::ended);
    QVERIFY(ended.wait(10000));
    QByteArray shown; // without the carriage returns a terminal adds
    // poll with a zero timeout keeps the read from blocking. shown accumulates across the retries
    // of QTRY_COMPARE, and the carriage returns the terminal adds before each newline are removed.
    const auto readTerminal = [&] {
        pollfd waiting{terminal, POLLIN, 0};
        char bytes[4096];
        ssize_t got = 0;
        while (poll(&waiting, 1, 0) > 0 && (got = read(terminal, bytes, sizeof bytes)) > 0)
            shown.append(QByteArray(bytes, got).replace('\r', ""));
        return shown;
    };
    QTRY_COMPARE_WITH_TIMEOUT(readTerminal(), "on standard output\non error output\n", 10000);
}

void LaunchTest::aProgramThatRunsOnIsNotReported() {
    // The script writes its own PID and then execs sleep under that PID, so the test can later end
    // it with a signal.
    emulator_->install("ZAMP", "echo $$ > \"$TEBRIX_TEST_RECORD.pid\"; echo 'starting' >&2\n"
                               "exec sleep 60\n");
    StartedProgram* started = launch(Qt::LeftButton, optionsWith(0, 0), addImage("game.gb"));
    QVERIFY(started);
    QSignalSpy ended(started, &StartedProgram::ended);
    QVERIFY(emulator_->waitForStart());
    // Still running when the first seconds are over; ended by a signal after them.
    QVERIFY(!ended.wait(kEarlyEndMilliseconds + 200));
    QFile pidFile(emulator_->recordPath() + ".pid");
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    QCOMPARE(::kill(pid_t(pidFile.readAll().trimmed().toInt()), SIGTERM), 0);
    QVERIFY(ended.wait(10000));
    const auto end = ended.first().first().value<ProgramEnd>();
    QVERIFY(end.signalled);
    // Ended after the early period, so early is false and no failure is reported despite the
    // signal.
    QVERIFY(!end.early);
    QVERIFY(!end.isEarlyFailure());
}

void LaunchTest::errorOutputTakesAFixedRoom_data() {
    QTest::addColumn<bool>("launcherLetsGo");
    QTest::newRow("watched") << false;
    QTest::newRow("after the launcher let go") << true;
}

// However much a program writes to its error output, what holds it stays small, every write
// succeeds, and the program ends as it chooses, with the launcher watching or gone.
void LaunchTest::errorOutputTakesAFixedRoom() {
    QFETCH(bool, launcherLetsGo);
    // The script waits for the .go file so that, in the let-go row, StartedProgram is deleted
    // before any output is written. It then writes far more than kBound to error output and
    // records head's status and the size stat reports for whatever descriptor 2 refers to.
    constexpr int kBound = 64 * 1024;
    emulator_->install("ZAMP",
                       "while [ ! -e \"$TEBRIX_TEST_RECORD.go\" ]; do sleep 0.05; done\n"
                       "yes 'a line of noise' | head -c 8388608 >&2\n"
                       "echo $? $(stat -L -c %s /proc/$$/fd/2) > \"$TEBRIX_TEST_RECORD.part\"\n"
                       "mv \"$TEBRIX_TEST_RECORD.part\" \"$TEBRIX_TEST_RECORD.written\"\n"
                       "echo 'the last line' >&2; exit 5\n");
    StartedProgram* started = launch(Qt::LeftButton, optionsWith(0, 0), addImage("game.gb"));
    QVERIFY(started);
    QSignalSpy ended(started, &StartedProgram::ended);
    if (launcherLetsGo)
        delete started; // every descriptor the launcher held is closed
    QVERIFY(emulator_->waitForStart());
    QFile go(emulator_->recordPath() + ".go");
    QVERIFY(go.open(QIODevice::WriteOnly));
    QFile written(emulator_->recordPath() + ".written");
    QTRY_VERIFY_WITH_TIMEOUT(written.exists(), 20000);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QList<QByteArray> statusAndHeld = written.readAll().trimmed().split(' ');
    QCOMPARE(statusAndHeld.size(), 2);
    // Status 0 from head shows that every write succeeded; the size shows what holds the error
    // output stayed at or under kBound.
    QCOMPARE(statusAndHeld[0], "0");
    QVERIFY2(statusAndHeld[1].toLongLong() <= kBound, statusAndHeld[1].constData());
    if (launcherLetsGo)
        return;
    // QTRY polls the spy, since the signal may already have arrived during the waits above.
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 20000); // it may have come while the test waited
    const auto end = ended.first().first().value<ProgramEnd>();
    QVERIFY(!end.signalled);
    QCOMPARE(end.status, 5);
    if (end.early) // the report's lines, unless a loaded machine took longer than that
        QVERIFY2(end.output.endsWith("a line of noise\nthe last line"), qPrintable(end.output));
}

// Each row checks that the report contains certain substrings. Place markers such as %1 and %2 in
// the program name or output must appear literally, and a signal with no name is given by its
// number alone.
void LaunchTest::earlyFailureText_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("signalled");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("errorOutput");
    QTest::addColumn<QStringList>("mentions");
    // clang-format off
    QTest::newRow("status") << "mgba" << false << 3 << "bad switch" << QStringList{"\"mgba\" ended at once, with exit status 3.", "error output:\nbad switch"};
    QTest::newRow("signal") << "mgba" << true << int(SIGSEGV) << "" << QStringList{"\"mgba\"", "signal SIGSEGV (11)", "wrote nothing to its error output"};
    QTest::newRow("signal without a name") << "mgba" << true << SIGRTMIN + 2 << "" << QStringList{QStringLiteral("signal %1.").arg(SIGRTMIN + 2)};
    QTest::newRow("place marker in the name, status") << "bin/f%1x" << false << 3 << "%2 done" << QStringList{"\"bin/f%1x\" ended at once, with exit status 3.", "error output:\n%2 done"};
    QTest::newRow("place marker in the name, signal") << "%2%1" << true << int(SIGSEGV) << "" << QStringList{"\"%2%1\" ended at once: it was ended by signal SIGSEGV (11)."};
    // clang-format on
}

void LaunchTest::earlyFailureText() {
    QFETCH(QString, program);
    QFETCH(bool, signalled);
    QFETCH(int, status);
    QFETCH(QString, errorOutput);
    QFETCH(QStringList, mentions);
    // The function is called by its qualified name, since the test slot of the same name would
    // otherwise hide it.
    const QString text = launch::earlyFailureText(program, signalled, status, errorOutput);
    for (const QString& mention : mentions)
        QVERIFY2(text.contains(mention), qPrintable(text));
}

// Creates a QCoreApplication with no GUI; its event loop serves QSignalSpy::wait, QTest::qWait and
// the QProcess used by shellArguments.
QTEST_GUILESS_MAIN(LaunchTest)
#include "tst_launch.moc"
