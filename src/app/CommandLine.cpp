#include "app/CommandLine.h"

#include "app/WindowlessApplication.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <vector>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The argument's bytes as the system gave them: Qt's text of a name that is not valid in the
// locale's encoding would name another file.
QByteArray rawArgument(int argc, char** argv, const QString& text) {
    for (int i = 1; i < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]) == text)
            return QByteArray(argv[i]);
    return text.toLocal8Bit();
}

CommandLine usage(const QCommandLineParser& parser, const QString& problem) {
    return {CommandLine::Action::Usage, {}, problem + QLatin1Char('\n') + parser.helpText()};
}

} // namespace

CommandLine parseCommandLine(int argc, char** argv) {
    // QCommandLineParser's help names the program from the application's arguments; an
    // application of Qt Core alone has them without needing a display. They name it as it is
    // typed, not by the path it was started from.
    std::vector<char*> arguments(argv, argv + argc);
    static char programName[] = "tebrix";
    if (!arguments.empty())
        arguments.front() = programName;
    const WindowlessApplication application(argc, arguments.data());
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Texts::tr("Lists the Game Boy cartridge images (.gb, .cgb, .gbc) of a folder by their "
                  "titles and plays them in ZAMP.\nWithout FOLDER or IMAGE, an installed Tebrix "
                  "opens the folder it showed last, or asks for one; a copy of the program in a "
                  "folder of images lists that folder."));
    // Not addHelpOption(): it also lists --help-all, whose Qt options this parser would refuse.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Texts::tr("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption add(
        QStringLiteral("add-to-menu"),
        Texts::tr("Add a menu entry \"Tebrix (FOLDER's name)\" that opens FOLDER, for you alone."));
    const QCommandLineOption remove(QStringLiteral("remove-from-menu"),
                                    Texts::tr("Remove FOLDER's menu entry again."));
    parser.addOptions({add, remove});
    parser.addPositionalArgument(
        Texts::tr("FOLDER | IMAGE"),
        Texts::tr("The folder of images to list, or an image to select in its folder."),
        Texts::tr("[FOLDER | IMAGE]"));

    if (!parser.parse(QCoreApplication::arguments()))
        return usage(parser, parser.errorText());
    if (parser.isSet(help))
        return {CommandLine::Action::Help, {}, parser.helpText()};
    if (parser.isSet(version))
        return {CommandLine::Action::Version,
                {},
                QCoreApplication::applicationName() + QLatin1Char(' ') +
                    QCoreApplication::applicationVersion() + QLatin1Char('\n')};
    const QStringList paths = parser.positionalArguments();
    if (paths.size() > 1)
        return usage(parser, Texts::tr("Give one folder or image at most."));
    const bool adding = parser.isSet(add);
    if (adding && parser.isSet(remove))
        return usage(parser, Texts::tr("Give --add-to-menu or --remove-from-menu, not both."));
    // An empty argument names no file at all, not "no path": it would else list the
    // program's own folder.
    if (paths.size() == 1 && paths[0].isEmpty())
        return {CommandLine::Action::BadPath,
                {},
                Texts::tr("The path is empty: name a folder or a Game Boy image.")};
    const QByteArray path = paths.isEmpty() ? QByteArray() : rawArgument(argc, argv, paths[0]);
    CommandLine::Action action = CommandLine::Action::Window;
    if (adding)
        action = CommandLine::Action::AddToMenu;
    else if (parser.isSet(remove))
        action = CommandLine::Action::RemoveFromMenu;
    if (action == CommandLine::Action::Window)
        return {action, path, {}};
    if (path.isEmpty())
        return usage(parser, Texts::tr("Name the folder whose menu entry to change."));
    return {action, path, {}};
}
