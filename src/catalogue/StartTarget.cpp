#include "catalogue/StartTarget.h"

#include "catalogue/GameList.h"
#include "common/FileUrl.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/stat.h>

namespace catalogue {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(StartTarget)
};

// The real path where the system can name it, so that one folder always has one name (the
// menu entry's name is made from it); the absolute path as it was given otherwise.
QByteArray realPath(const QByteArray& absolute) {
    const std::unique_ptr<char, decltype(&std::free)> real(realpath(absolute.constData(), nullptr),
                                                           &std::free);
    return real ? QByteArray(real.get()) : absolute;
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArrayLiteral("/") : path.left(slash);
}

StartTarget failure(const QString& text) {
    return StartTarget{{}, {}, text};
}

} // namespace

bool isImageFileName(const QString& name) {
    return !name.startsWith(QLatin1Char('.')) &&
           std::any_of(std::begin(kImageSuffixes), std::end(kImageSuffixes), [&name](auto suffix) {
               return name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
           });
}

StartTarget startTargetOf(const QByteArray& argument) {
    const QString shown = QFile::decodeName(argument);
    const QByteArray absolute = common::absolutePath(argument);
    struct stat info;
    if (absolute.isEmpty() || stat(absolute.constData(), &info) != 0) {
        if (!absolute.isEmpty() && errno == ENOENT)
            return failure(Texts::tr("No such folder or file: %1").arg(shown));
        return failure(Texts::tr("Cannot open %1: %2")
                           .arg(shown, QString::fromLocal8Bit(std::strerror(errno))));
    }
    const QByteArray real = realPath(absolute);
    if (S_ISDIR(info.st_mode))
        return StartTarget{real, {}, {}};
    const QString name = QFile::decodeName(real.mid(real.lastIndexOf('/') + 1));
    if (S_ISREG(info.st_mode) && isImageFileName(name))
        return StartTarget{folderOf(real), name, {}};
    return failure(
        Texts::tr("Not a folder or a Game Boy image (.gb, .cgb or .gbc): %1").arg(shown));
}

} // namespace catalogue
