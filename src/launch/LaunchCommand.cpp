/*
 * Builds the launch line from the options, then checks that splitting it gives exactly the program
 * and arguments the user sees. The command word is split alone first, then the whole line, and the
 * two results are compared.
 */
#include "launch/LaunchCommand.h"

#include "launch/ShellWords.h"

namespace launch {

namespace {

constexpr QLatin1StringView kEmulatorWord("ZAMP ");
constexpr QLatin1StringView kColorSwitch(" -cgb");
constexpr QLatin1StringView kNoCrcSwitch(" -nocrc");

} // namespace

CommandWords LaunchCommand::words() const {
    const std::optional<QStringList> program = splitShellWords(commandWord);
    // A quote left open is caught on the command word alone, before the image path could close it.
    if (!program)
        return {{}, CommandProblem::OpenQuote};
    if (program->isEmpty())
        return {{}, CommandProblem::NoProgram};
    // The path and the switches are written by us, in shell form: they always split.
    const QStringList words =
        *program + splitShellWords(imagePath + switches).value_or(QStringList());
    // For the other command "emu #", the word alone gives ["emu"], and the whole line "emu # /g.gb
    // -cgb" also gives just ["emu"]. That differs from ["emu", "/g.gb", "-cgb"], so the result is
    // TakesInTheRest.
    if (splitShellWords(text()) != words)
        return {{}, CommandProblem::TakesInTheRest};
    return {words, CommandProblem::None};
}

LaunchCommand buildLaunchCommand(const settings::OptionValues& options, const QString& imagePath) {
    LaunchCommand command;
    // The appended space keeps the image path a separate word, as the space in "ZAMP " does.
    command.commandWord = options.AltCmdCheck == settings::kChecked
                              ? shellFormOfCommand(options.AltCmdText) + QLatin1Char(' ')
                              : QString(kEmulatorWord);
    command.imagePath = imagePath;
    if (options.EnableCGBCheck == settings::kChecked)
        command.switches += kColorSwitch;
    if (options.NoCRCCheck == settings::kChecked)
        command.switches += kNoCrcSwitch;
    return command;
}

} // namespace launch
