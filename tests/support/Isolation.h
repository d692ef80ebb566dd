#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

// Keeps a test away from the real user's settings: the per-user store lives in a folder
// that is removed with the test. Call before the first QSettings is made.
class IsolatedSettings {
public:
    IsolatedSettings() {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
    }
    QString folder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};
