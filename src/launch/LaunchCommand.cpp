#include "launch/LaunchCommand.h"

#include <QProcess>

namespace launch {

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
