#include "common/Guide.h"

#include "Version.h"
#include "common/Application.h"
#include "common/PathNames.h"
#include "common/ProgramFolder.h"

#include <QFile>

#include <unistd.h>

namespace common {

QByteArray programGuide() {
    const QByteArray executable = executablePath();
    if (executable.isEmpty())
        return {};
    const QByteArray folder = folderOf(executable) + '/';
    const QByteArray name = QFile::encodeName(ApplicationTitle()) + ".txt";
    const QByteArray beside = folder + name;
    if (access(beside.constData(), F_OK) == 0)
        return beside;
    return folder + TEBRIX_GUIDE_FROM_PROGRAM "/" + name;
}

} // namespace common
