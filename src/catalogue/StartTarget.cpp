#include "catalogue/StartTarget.h"

#include "catalogue/FolderListing.h"
#include "common/FileUrl.h"
#include "common/PathNames.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace catalogue {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(StartTarget)
};

StartTarget failure(const QString& text) {
    return StartTarget{{}, {}, text};
}

} // namespace

StartTarget startTargetOf(const QByteArray& argument) {
    const QString shown = QFile::decodeName(argument);
    const QByteArray absolute = common::absolutePathBytes(argument);
    // Looked at as given: a relative path stays short where the working folder's own path is
    // longer than the system takes whole.
    struct stat info;
    if (absolute.isEmpty() || stat(argument.constData(), &info) != 0) {
        if (!absolute.isEmpty() && errno == ENOENT)
            return failure(Texts::tr("No such folder or file: %1").arg(shown));
        return failure(Texts::tr("Cannot open %1: %2")
                           .arg(shown, QString::fromLocal8Bit(std::strerror(errno))));
    }
    if (S_ISDIR(info.st_mode))
        return StartTarget{common::realPath(absolute), {}, {}};
    // An image that is a link is selected by its own name, in the folder it was named in, as
    // the listing shows it there.
    const QByteArray name = common::baseName(absolute);
    if (S_ISREG(info.st_mode) && isImageName(std::string_view(name.constData(), name.size())))
        return StartTarget{
            common::realPath(common::folderOf(absolute)), QFile::decodeName(name), {}};
    return failure(
        Texts::tr("Not a folder or a Game Boy image (.gb, .cgb or .gbc): %1").arg(shown));
}

} // namespace catalogue
