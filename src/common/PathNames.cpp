/*
 * Splits paths at their last slash and normalizes absolute ones, by names alone.
 */
#include "common/PathNames.h"

#include <QByteArrayList>

namespace common {

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    // A slash at 0 means a name in the root: "/a" gives "/", never an empty folder.
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray baseName(const QByteArray& path) {
    // With no slash lastIndexOf gives -1, so mid(0) is the whole path.
    return path.mid(path.lastIndexOf('/') + 1);
}

QString baseName(const QString& path) {
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QByteArray lexicalPath(const QByteArray& absolute) {
    QByteArrayList names;
    for (const QByteArray& name : absolute.split('/')) {
        if (name == "..") {
            // A ".." at the top stays at the root: "/../a" gives "/a".
            if (!names.isEmpty())
                names.removeLast();
        } else if (!name.isEmpty() && name != ".") {
            names.append(name);
        }
    }
    return '/' + names.join('/');
}

QString shownFolderName(const QString& folder) {
    const QString name = baseName(folder);
    return name.isEmpty() ? folder : name;
}

} // namespace common
