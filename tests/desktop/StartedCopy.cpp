#include "StartedCopy.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <unistd.h>

namespace {

// The target of a link in /proc as raw bytes: the file names under test need not survive a
// round trip through QString, and a link there may vanish at any moment.
QByteArray linkTarget(const QByteArray& link) {
    QByteArray target(4096, Qt::Uninitialized);
    const ssize_t length = readlink(link.constData(), target.data(), target.size());
    return length < 0 ? QByteArray() : target.left(length);
}

pid_t processRunning(const QByteArray& program) {
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const pid_t pid = entry.toInt(&isPid);
        if (isPid && linkTarget("/proc/" + entry.toLatin1() + "/exe") == program)
            return pid;
    }
    return 0;
}

} // namespace

StartedCopy::StartedCopy(const QString& program) {
    const QByteArray path = QFile::encodeName(program);
    for (int i = 0; i < 100 && !pid_; ++i) {
        pid_ = processRunning(path);
        if (!pid_)
            QTest::qWait(100);
    }
}

StartedCopy::~StartedCopy() {
    if (pid_)
        kill(pid_, SIGTERM);
}

QString StartedCopy::workingFolder() const {
    return QFile::decodeName(linkTarget("/proc/" + QByteArray::number(pid_) + "/cwd"));
}

QByteArrayList StartedCopy::arguments() const {
    QFile cmdline("/proc/" + QString::number(pid_) + "/cmdline");
    if (!cmdline.open(QIODevice::ReadOnly))
        return {};
    QByteArrayList words = cmdline.readAll().split('\0');
    if (!words.isEmpty())
        words.removeLast(); // after the last NUL
    if (!words.isEmpty())
        words.removeFirst();
    return words;
}
