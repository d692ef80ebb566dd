#include "launch/ShortName.h"

#include "common/ReachablePath.h"
#include "launch/ShellWords.h"

#include <QFile>

namespace launch {

QString ShortName(const QString& path, const ShowMessage& showMessage) {
    if (common::pathExists(QFile::encodeName(path)))
        return shellQuoted(path);
    showMessage(shortNameErrorText());
    return {};
}

} // namespace launch
