#include "launch/LaunchCommand.h"

#include "launch/ShellWords.h"

namespace launch {

namespace {

const QString kEmulatorWord = QStringLiteral("ZAMP ");
const QString kColorSwitch = QStringLiteral(" -cgb");
const QString kNoCrcSwitch = QStringLiteral(" -nocrc");

} // namespace

CommandWords LaunchCommand::words() const {
    const std::optional<QStringList> program = splitShellWords(commandWord);
    if (!program)
        return {{}, CommandProblem::OpenQuote};
    if (program->isEmpty())
        return {{}, CommandProblem::NoProgram};
    // The path and the switches are written by us, in shell form: they always split.
    const QStringList words =
        *program + splitShellWords(imagePath + switches).value_or(QStringList());
    if (splitShellWords(text()) != words)
        return {{}, CommandProblem::TakesInTheRest};
    return {words, CommandProblem::None};
}

LaunchCommand buildLaunchCommand(const settings::OptionValues& options, const QString& imagePath) {
    LaunchCommand command;
    command.commandWord = options.AltCmdCheck == settings::kChecked
                              ? options.AltCmdText + QLatin1Char(' ')
                              : kEmulatorWord;
    command.imagePath = imagePath;
    if (options.EnableCGBCheck == settings::kChecked)
        command.switches += kColorSwitch;
    if (options.NoCRCCheck == settings::kChecked)
        command.switches += kNoCrcSwitch;
    return command;
}

} // namespace launch
