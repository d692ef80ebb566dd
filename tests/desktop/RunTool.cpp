#include "RunTool.h"

#include <QProcess>
#include <QTemporaryFile>

QString toolComplaints(const QString& program, const QStringList& arguments) {
    // Output goes through a file rather than a pipe: what the tool starts (gio starts the
    // launcher) inherits it, and would otherwise hold our pipe open or die writing to it.
    QTemporaryFile output;
    if (!output.open())
        return QStringLiteral("no temporary file for the output of ") + program;
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.setStandardInputFile(QProcess::nullDevice());
    tool.setStandardOutputFile(output.fileName());
    tool.start(program, arguments);
    if (!tool.waitForFinished(60000))
        return program + QStringLiteral(" did not run; tools/install-deps.sh test installs it");
    if (tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0)
        return {};
    return program + QStringLiteral(": ") + QString::fromLocal8Bit(output.readAll());
}
