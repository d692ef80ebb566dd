/*
 * Runs the install script in a child process whose home folder is a temporary one, and gives the
 * paths under that home where its results are looked for. Each run takes the system environment
 * with HOME pointed there and the build directory added.
 */
#include "Installer.h"

#include "common/Application.h"

#include <QDir>
#include <QProcess>

QString Installer::iconPath() const {
    return home_.filePath(QStringLiteral(".local/share/icons/hicolor/scalable/apps/") +
                          common::applicationId() + QStringLiteral(".svg"));
}

QStringList Installer::entries() const {
    const QDir applications(home_.filePath(QStringLiteral(".local/share/applications")));
    QStringList paths;
    for (const QString& name : applications.entryList({QStringLiteral("*.folder_*.desktop")}))
        paths << applications.filePath(name);
    return paths;
}

QProcessEnvironment Installer::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed so no data folder inherited from the real user remains beside the temporary HOME.
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    environment.insert(QStringLiteral("HOME"), home_.path());
    environment.insert(QStringLiteral("TEBRIX_BUILD"), QStringLiteral(TEBRIX_BUILD_DIR));
    return environment;
}

Installer::Result Installer::runWith(const QStringList& arguments,
                                     const QProcessEnvironment& environment) const {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TEBRIX_SOURCE_DIR "/tools/install.sh"), arguments);
    Result result;
    // The exit code stays -1 when the script times out after two minutes or crashes.
    if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    result.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}
