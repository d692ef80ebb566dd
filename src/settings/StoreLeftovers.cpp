#include "settings/StoreLeftovers.h"

#include "settings/StoreLock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSysInfo>

#include <atomic>

namespace settings {

namespace {

// Eight hex digits of the boot's id: enough to tell boots apart, short enough for a name.
QString bootTag() {
    static const QString tag =
        QString::fromLatin1(QSysInfo::bootUniqueId()).remove(QLatin1Char('-')).left(8);
    return tag;
}

// When the process started, in clock ticks since the boot (the 22nd field of its stat): with
// the boot, it tells a process from a later one that was given the same id. Empty when there
// is no such process.
QString startTimeOf(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    // The program's name, in parentheses, may hold spaces and parentheses itself.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    constexpr int kStartTimeAfterName = 22 - 3;
    return fields.size() > kStartTimeAfterName ? QString::fromLatin1(fields[kStartTimeAfterName])
                                               : QString();
}

QString ownIdentity() {
    static const QString identity = QStringLiteral("%1-%2-%3")
                                        .arg(bootTag())
                                        .arg(QCoreApplication::applicationPid())
                                        .arg(startTimeOf(QCoreApplication::applicationPid()));
    return identity;
}

bool isOlderThanAStaleLock(const QString& path) {
    const QDateTime modified = QFileInfo(path).lastModified();
    return modified.isValid() && modified.msecsTo(QDateTime::currentDateTime()) >
                                     std::chrono::milliseconds(kStaleLockAge).count();
}

bool scratchWriterIsGone(const QRegularExpressionMatch& name, const QString& path) {
    if (name.captured(1) != bootTag())
        return isOlderThanAStaleLock(path);
    const QString started = startTimeOf(name.captured(2).toLongLong());
    return started.isEmpty() || started != name.captured(3);
}

// QLockFile judges its own files: a stale one is taken over, and unlocking removes it.
void removeIfStale(const QString& lockPath) {
    QLockFile lock(lockPath);
    lock.setStaleLockTime(kStaleLockAge);
    if (lock.tryLock(0))
        lock.unlock();
}

} // namespace

QString scratchFileName(const QString& storeName) {
    static std::atomic<int> saves{0};
    return QStringLiteral("%1.%2-%3.new").arg(storeName, ownIdentity()).arg(++saves);
}

void removeLeftovers(const QString& storePath) {
    const QFileInfo store(storePath);
    const QString name = QRegularExpression::escape(store.fileName());
    static const QString random = QStringLiteral("[A-Za-z0-9]{6}");
    const QRegularExpression scratch(
        QStringLiteral("^%1\\.([0-9a-f]{8})-(\\d+)-(\\d+)-\\d+\\.new$").arg(name));
    const QRegularExpression removalLock(QStringLiteral("^%1\\.lock(\\.rmlock)+$").arg(name));
    const QRegularExpression earlier(QStringLiteral("^%1\\.%2(\\.lock|\\.%2)?$").arg(name, random));
    const QDir folder = store.dir();
    // Regular files only: QLockFile opens what it judges, and a FIFO would hang it.
    const QStringList names = folder.entryList({store.fileName() + QStringLiteral(".*")},
                                               QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    // The longest removal lock first: QLockFile takes a chain apart from its far end.
    for (auto each = names.rbegin(); each != names.rend(); ++each) {
        const QString path = folder.filePath(*each);
        if (const QRegularExpressionMatch match = scratch.match(*each); match.hasMatch()) {
            if (scratchWriterIsGone(match, path))
                QFile::remove(path);
        } else if (removalLock.match(*each).hasMatch()) {
            removeIfStale(path);
        } else if (earlier.match(*each).hasMatch() && isOlderThanAStaleLock(path)) {
            QFile::remove(path);
        }
    }
}

} // namespace settings
