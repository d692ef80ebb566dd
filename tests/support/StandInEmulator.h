#pragma once

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A stand-in ZAMP on a test PATH: it writes the arguments it was started with, each ended
// by a NUL byte, to the file named by TEBRIX_TEST_RECORD, so a test can compare them byte
// for byte with what it expects, and its working folder beside them.
class StandInEmulator {
public:
    StandInEmulator() : originalPath_(qgetenv("PATH")) {
        install("ZAMP");
        usePath(bin_.path() + ':' + originalPath_);
    }
    ~StandInEmulator() { qputenv("PATH", originalPath_); }

    // A further recorder under another name, in the same folder; `thenRun` are shell lines it
    // runs once it has written its record (to write error output, end, or run on).
    QString install(const QString& name, const QByteArray& thenRun = {}) {
        const QString path = QDir(bin_.path()).filePath(name);
        QFile script(path);
        if (script.open(QIODevice::WriteOnly)) {
            script.write("#!/bin/sh\n"
                         ": > \"$TEBRIX_TEST_RECORD.part\"\n"
                         "for arg in \"$@\"; do printf '%s\\0' \"$arg\" >> "
                         "\"$TEBRIX_TEST_RECORD.part\"; done\n"
                         "pwd -P > \"$TEBRIX_TEST_RECORD.folder\"\n"
                         "mv \"$TEBRIX_TEST_RECORD.part\" \"$TEBRIX_TEST_RECORD\"\n" +
                         thenRun);
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        return path;
    }

    void usePath(const QByteArray& path) { qputenv("PATH", path); }
    void usePath(const QString& path) { usePath(QFile::encodeName(path)); }
    QByteArray originalPath() const { return originalPath_; }

    // A fresh record file for the next start.
    void expectStart() {
        record_ = QDir(bin_.path()).filePath(QStringLiteral("record-%1").arg(++starts_));
        qputenv("TEBRIX_TEST_RECORD", QFile::encodeName(record_));
    }

    // Waits for the started process to write its record.
    bool waitForStart() const {
        for (int i = 0; i < 200 && !QFile::exists(record_); ++i)
            QTest::qWait(50);
        return QFile::exists(record_);
    }
    bool started() const { return QFile::exists(record_); }
    QString recordPath() const { return record_; }

    QByteArrayList arguments() const {
        QFile file(record_);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QByteArrayList words = file.readAll().split('\0');
        words.removeLast(); // after the last terminator
        return words;
    }

    // The working folder it was started in, as the system names it (links resolved).
    QByteArray workingFolder() const {
        QFile file(record_ + QStringLiteral(".folder"));
        QByteArray folder = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (folder.endsWith('\n'))
            folder.chop(1);
        return folder;
    }

private:
    QTemporaryDir bin_;
    QByteArray originalPath_;
    QString record_;
    int starts_ = 0;
};
