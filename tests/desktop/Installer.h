#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Runs tools/install.sh on the launcher already built for the tests, with the menu and the
// icon theme in a temporary data folder instead of the real user's.
class Installer {
public:
    struct Result {
        int exitCode = -1;
        QString errors;
    };

    bool isValid() const { return data_.isValid(); }
    Result install(const QString& folder) const { return run({folder}); }
    Result remove(const QString& folder) const { return run({QStringLiteral("--remove"), folder}); }

    QString dataHome() const { return data_.path(); }
    QString iconPath() const;
    // The menu entries there, by full path.
    QStringList entries() const;

private:
    Result run(const QStringList& arguments) const;

    QTemporaryDir data_;
};
