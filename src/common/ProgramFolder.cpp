#include "common/ProgramFolder.h"

#include <QByteArray>
#include <QStringDecoder>

#include <unistd.h>

namespace common {

namespace {

QByteArray executablePath() {
    QByteArray buffer(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return {};
        if (length < buffer.size())
            return buffer.left(length);
        buffer.resize(buffer.size() * 2);
    }
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

} // namespace

QString resolveProgramFolder() {
    const QByteArray folder = folderOf(executablePath());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(folder);
    if (!utf8.hasError())
        return text;
    if (chdir(folder.constData()) == 0)
        return QStringLiteral(".");
    return text;
}

QString pathInFolder(const QString& folder, const QString& fileName) {
    return folder + QLatin1Char('/') + fileName;
}

} // namespace common
