#include "menu/FolderMenu.h"

#include "common/Application.h"
#include "common/FileReplace.h"
#include "common/FileUrl.h"
#include "common/PathNames.h"
#include "common/XdgFolder.h"
#include "menu/EntryText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace menu {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Menu)
};

QString errorText() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

QByteArray installedEntryTemplate() {
    QFile file(QStringLiteral(":/menu/%1.desktop").arg(common::applicationId()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Outcome failure(const QString& text) {
    return Outcome{false, text};
}

QString noHomeText() {
    return Texts::tr("Cannot tell where the menu entries go: neither XDG_DATA_HOME nor HOME is "
                     "set to an absolute path.");
}

Outcome writeEntry(const QString& path, const QByteArray& text) {
    if (!QDir().mkpath(QFileInfo(path).path()))
        return failure(Texts::tr("Cannot make the folder %1.").arg(QFileInfo(path).path()));
    // In one step, so a menu never reads half an entry, and a full disk keeps the old one.
    if (const QString problem = common::replaceFile(path, text); !problem.isEmpty())
        return failure(Texts::tr("Cannot write the menu entry %1: %2").arg(path, problem));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return Outcome{true, {}};
}

} // namespace

QString userApplicationsFolder() {
    const QString data = common::xdgFolder("XDG_DATA_HOME", QLatin1StringView(".local/share"));
    return data.isEmpty() ? QString() : data + QStringLiteral("/applications");
}

QString folderEntryPath(const QByteArray& realFolder) {
    const QString applications = userApplicationsFolder();
    if (applications.isEmpty())
        return {};
    return applications + QLatin1Char('/') + common::desktopEntryName(realFolder) +
           QStringLiteral(".desktop");
}

Outcome addToMenu(const QByteArray& folder, const QByteArray& program) {
    const QString shown = QFile::decodeName(folder);
    const QByteArray absolute = common::absolutePathBytes(folder);
    struct stat info;
    if (stat(absolute.constData(), &info) != 0) {
        if (errno == ENOENT)
            return failure(Texts::tr("No such folder: %1").arg(shown));
        return failure(Texts::tr("Cannot open %1: %2").arg(shown, errorText()));
    }
    if (!S_ISDIR(info.st_mode))
        return failure(Texts::tr("Not a folder: %1").arg(shown));
    const QByteArray real = common::realPath(absolute);
    const EntryText entry = folderEntryText(real, program, installedEntryTemplate());
    if (!entry.error.isEmpty())
        return failure(entry.error);
    const QString path = folderEntryPath(real);
    if (path.isEmpty())
        return failure(noHomeText());
    const Outcome written = writeEntry(path, entry.text);
    if (!written.done)
        return written;
    const QString name = common::shownFolderName(QFile::decodeName(real));
    return Outcome{true, Texts::tr("The menu has \"Tebrix (%1)\" now: %2").arg(name, path)};
}

namespace {

// The menu entry file of FOLDER, a path as given (relative to the working folder), as the
// message; whether or not the folder is still there: a folder on a card that was taken out
// is named as it was when it was added, however the path is spelt (see common::realPath).
// Not done, saying why, without a place for menu entries.
Outcome findEntry(const QByteArray& folder) {
    const QString path = folderEntryPath(common::realPath(common::absolutePathBytes(folder)));
    return path.isEmpty() ? failure(noHomeText()) : Outcome{true, path};
}

} // namespace

Outcome removeFromMenu(const QByteArray& folder) {
    const Outcome entry = findEntry(folder);
    if (!entry.done)
        return entry;
    const QString& path = entry.message;
    const QString shown = QFile::decodeName(folder);
    if (!QFile::exists(path))
        return Outcome{true, Texts::tr("The menu holds no entry for %1.").arg(shown)};
    if (!QFile::remove(path))
        return failure(Texts::tr("Cannot remove the menu entry %1.").arg(path));
    return Outcome{true, Texts::tr("The menu entry for %1 is gone.").arg(shown)};
}

} // namespace menu
