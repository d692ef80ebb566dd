#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

// An environment variable set (unset, for a null value) for as long as the object lives,
// then given back as it was.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), original_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedVariable() {
        if (wasSet_)
            qputenv(name_, original_);
        else
            qunsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    QByteArray original_;
    bool wasSet_;
};

// Keeps a test away from the real user's settings: XDG_CONFIG_HOME, which places the
// per-user store, names a folder that is removed with the object, which gives the variable
// back. One at a time: make it before the first store is opened.
class IsolatedSettings {
public:
    QString folder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    ScopedVariable configHome_{"XDG_CONFIG_HOME", QFile::encodeName(folder_.path())};
};
