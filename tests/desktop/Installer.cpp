#include "Installer.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

QString Installer::iconPath() const {
    return data_.filePath(QStringLiteral("icons/hicolor/scalable/apps/example.vexwerk.Tebrix.svg"));
}

QStringList Installer::entries() const {
    const QDir applications(data_.filePath(QStringLiteral("applications")));
    QStringList paths;
    for (const QString& name : applications.entryList({QStringLiteral("*.desktop")}))
        paths << applications.filePath(name);
    return paths;
}

Installer::Result Installer::run(const QStringList& arguments) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data_.path());
    environment.insert(QStringLiteral("HOME"), data_.path());
    environment.insert(QStringLiteral("TEBRIX_BINARY"), QStringLiteral(TEBRIX_EXE));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TEBRIX_SOURCE_DIR "/tools/install.sh"), arguments);
    Result result;
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    result.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}
