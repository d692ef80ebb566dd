#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

// Keeps a test away from the real user's settings: XDG_CONFIG_HOME, which places the
// per-user store, names a folder that is removed with the object, which gives the variable
// back. One at a time: make it before the first store is opened.
class IsolatedSettings {
public:
    IsolatedSettings()
        : original_(qgetenv("XDG_CONFIG_HOME")),
          wasSet_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.path()));
    }
    ~IsolatedSettings() {
        if (wasSet_)
            qputenv("XDG_CONFIG_HOME", original_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    IsolatedSettings(const IsolatedSettings&) = delete;
    IsolatedSettings& operator=(const IsolatedSettings&) = delete;

    QString folder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    QByteArray original_;
    bool wasSet_;
};
