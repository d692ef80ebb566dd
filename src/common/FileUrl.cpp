/*
 * Turns paths into absolute byte paths, resolved paths and file URLs. absolutePath encodes a
 * QString and hands it to absolutePathBytes, which puts the working folder before a relative path.
 * realPath tries realpath, and failing that walks up from the lexical path to the nearest folder
 * that resolves. localFileUrl percent-encodes the absolute bytes.
 */
#include "common/FileUrl.h"

#include "common/PathNames.h"

#include <QFile>

#include <cstdlib>
#include <memory>
#include <optional>
#include <unistd.h>

namespace common {

namespace {

QByteArray workingFolder() {
    // glibc finds a working folder deeper than PATH_MAX too, where the system call gives up.
    const std::unique_ptr<char, decltype(&std::free)> folder(getcwd(nullptr, 0), &std::free);
    return folder ? QByteArray(folder.get()) : QByteArray();
}

std::optional<QByteArray> resolved(const QByteArray& path) {
    const std::unique_ptr<char, decltype(&std::free)> real(realpath(path.constData(), nullptr),
                                                           &std::free);
    return real ? std::optional<QByteArray>(real.get()) : std::nullopt;
}

} // namespace

QByteArray absolutePath(const QString& path) {
    return absolutePathBytes(QFile::encodeName(path));
}

QByteArray absolutePathBytes(QByteArray relative) {
    // An empty or absolute path needs no working folder; leading "./" are then dropped, so "././a"
    // becomes "a".
    if (relative.isEmpty() || relative.startsWith('/'))
        return relative;
    while (relative.startsWith("./"))
        relative.remove(0, 2);
    if (relative == ".")
        relative.clear();
    QByteArray absolute = workingFolder();
    // A bare "." ends empty and yields the working folder alone; an unreadable working folder
    // gives empty.
    if (absolute.isEmpty() || relative.isEmpty())
        return absolute;
    if (!absolute.endsWith('/'))
        absolute += '/';
    return absolute + relative;
}

QByteArray realPath(const QByteArray& absolute) {
    if (const std::optional<QByteArray> real = resolved(absolute))
        return *real;
    if (!absolute.startsWith('/'))
        return absolute;
    // Walks up to the folder that is there; the names below it are taken as written.
    QByteArray existing = lexicalPath(absolute);
    QByteArray rest;
    std::optional<QByteArray> real;
    while (!(real = resolved(existing))) {
        // Even the root failed to resolve, so the path is given back as written.
        if (existing == "/")
            return absolute;
        rest.prepend('/' + baseName(existing));
        existing = folderOf(existing);
    }
    // When only the root resolved, rest already begins with a slash: "/gone/x" collects rest
    // "/gone/x" and returns it, not "//gone/x".
    return *real == "/" && !rest.isEmpty() ? rest : *real + rest;
}

QUrl localFileUrl(const QString& path) {
    const QByteArray absolute = absolutePath(path);
    if (absolute.isEmpty())
        return {};
    return QUrl::fromEncoded("file://" + absolute.toPercentEncoding("/"));
}

} // namespace common
