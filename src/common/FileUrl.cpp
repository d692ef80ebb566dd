#include "common/FileUrl.h"

#include <QFile>

#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace common {

namespace {

QByteArray workingFolder() {
    // glibc finds a working folder deeper than PATH_MAX too, where the system call gives up.
    const std::unique_ptr<char, decltype(&std::free)> folder(getcwd(nullptr, 0), &std::free);
    return folder ? QByteArray(folder.get()) : QByteArray();
}

} // namespace

QByteArray absolutePath(const QString& path) {
    return absolutePathBytes(QFile::encodeName(path));
}

QByteArray absolutePathBytes(QByteArray relative) {
    if (relative.isEmpty() || relative.startsWith('/'))
        return relative;
    while (relative.startsWith("./"))
        relative.remove(0, 2);
    if (relative == ".")
        relative.clear();
    QByteArray absolute = workingFolder();
    if (absolute.isEmpty() || relative.isEmpty())
        return absolute;
    if (!absolute.endsWith('/'))
        absolute += '/';
    return absolute + relative;
}

QByteArray realPath(const QByteArray& absolute) {
    const std::unique_ptr<char, decltype(&std::free)> real(realpath(absolute.constData(), nullptr),
                                                           &std::free);
    return real ? QByteArray(real.get()) : absolute;
}

QUrl localFileUrl(const QString& path) {
    const QByteArray absolute = absolutePath(path);
    if (absolute.isEmpty())
        return {};
    return QUrl::fromEncoded("file://" + absolute.toPercentEncoding("/"));
}

} // namespace common
