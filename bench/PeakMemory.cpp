/*
 * Reads peak memory two ways: this process's VmHWM line from /proc/self/status, and a helper
 * process's two peaks from its standard output.
 */
#include "PeakMemory.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

long PeakResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression peak(QStringLiteral("^VmHWM:\\s+(\\d+) kB$"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = peak.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLong() : -1;
}

WindowPeaks PeaksOfWindowOn(const QString& helper, const QString& folder) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(helper, {folder});
    // Waits up to ten minutes for the helper. A timeout, a nonzero exit, or output other than
    // exactly two numbers leaves both figures at -1.
    if (!process.waitForFinished(600'000) || process.exitCode() != 0)
        return {};
    const QList<QByteArray> numbers = process.readAllStandardOutput().simplified().split(' ');
    if (numbers.size() != 2)
        return {};
    return {numbers[0].toLong(), numbers[1].toLong()};
}
