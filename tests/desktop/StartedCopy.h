#pragma once

#include <QByteArrayList>
#include <QString>

#include <sys/types.h>

// A running launcher, found among all processes by its executable's path, and ended when
// this goes out of scope. Only a process started from that very file is ever found, so a
// test ends no process but its own.
class StartedCopy {
public:
    // Waits a few seconds for a process whose executable is PROGRAM to appear.
    explicit StartedCopy(const QString& program);
    ~StartedCopy();
    StartedCopy(const StartedCopy&) = delete;
    StartedCopy& operator=(const StartedCopy&) = delete;

    bool found() const { return pid_ > 0; }
    QString workingFolder() const;
    // Its command line after the program's name, as the system holds it.
    QByteArrayList arguments() const;

private:
    pid_t pid_ = 0;
};
