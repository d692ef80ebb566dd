#include "LaunchCommand.h"

#include <QProcess>

namespace {

const QString kEmulatorWord = QStringLiteral("ZAMP ");
const QString kColorSwitch = QStringLiteral(" -cgb");
const QString kNoCrcSwitch = QStringLiteral(" -nocrc");

} // namespace

QStringList LaunchCommand::words() const {
    const QStringList program = QProcess::splitCommand(commandWord);
    if (program.isEmpty())
        return {};
    return program + QProcess::splitCommand(imagePath + switches);
}

LaunchCommand BuildLaunchCommand(const OptionValues& options, const QString& imagePath) {
    LaunchCommand command;
    command.commandWord =
        options.AltCmdCheck == kChecked ? options.AltCmdText + QLatin1Char(' ') : kEmulatorWord;
    command.imagePath = imagePath;
    if (options.EnableCGBCheck == kChecked)
        command.switches += kColorSwitch;
    if (options.NoCRCCheck == kChecked)
        command.switches += kNoCrcSwitch;
    return command;
}
