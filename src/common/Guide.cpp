/*
 * Finds the program's user guide from its executable's path. A regular file at the install's guide
 * folder beside the executable's folder marks an installed program, and is returned through
 * realPath. Otherwise the guide is the file beside the executable, named from the application
 * title plus ".txt".
 */
#include "common/Guide.h"

#include "Version.h"
#include "common/Application.h"
#include "common/FileUrl.h"
#include "common/PathNames.h"
#include "common/ProgramFolder.h"

#include <QFile>

#include <sys/stat.h>

namespace common {

namespace {

QByteArray guideName() {
    return QFile::encodeName(ApplicationTitle()) + ".txt";
}

QByteArray installedGuide(const QByteArray& executable) {
    return folderOf(executable) + "/" TEBRIX_GUIDE_FROM_PROGRAM "/" + guideName();
}

} // namespace

bool isInstalledProgram(const QByteArray& executable) {
    // stat follows links, so a link to a regular guide also counts as installed.
    struct stat info;
    return !executable.isEmpty() && stat(installedGuide(executable).constData(), &info) == 0 &&
           S_ISREG(info.st_mode);
}

QByteArray guideOfProgram(const QByteArray& executable) {
    if (executable.isEmpty())
        return {};
    // The installed guide by its own path, without the way up from bin.
    return isInstalledProgram(executable) ? realPath(installedGuide(executable))
                                          : folderOf(executable) + '/' + guideName();
}

bool runsInstalled() {
    return isInstalledProgram(executablePath());
}

QByteArray programGuide() {
    return guideOfProgram(executablePath());
}

QUrl programGuideUrl() {
    return localFileUrl(QFile::decodeName(programGuide()));
}

} // namespace common
