#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Runs tools/install.sh on the build the tests run in, for a user whose home folder is a
// temporary one, so the program, the menu and the icon theme stay away from the real user's.
class Installer {
public:
    struct Result {
        int exitCode = -1;
        QString output;
        QString errors;
    };

    bool isValid() const { return home_.isValid(); }
    Result install(const QString& folder) const { return run({folder}); }
    Result remove(const QString& folder) const { return run({QStringLiteral("--remove"), folder}); }
    Result uninstall() const { return run({QStringLiteral("--uninstall")}); }
    Result run(const QStringList& arguments) const { return runWith(arguments, environment()); }
    Result runWith(const QStringList& arguments, const QProcessEnvironment& environment) const;

    QString home() const { return home_.path(); }
    QString program() const { return home_.filePath(QStringLiteral(".local/bin/tebrix")); }
    QString iconPath() const;
    // The menu entries of folders there, by full path.
    QStringList entries() const;
    // The user's environment the script runs in: that home folder, and this build.
    QProcessEnvironment environment() const;

private:
    QTemporaryDir home_;
};
