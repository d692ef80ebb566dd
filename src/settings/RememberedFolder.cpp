#include "settings/RememberedFolder.h"

#include "settings/OptionSettings.h"
#include "settings/StoreFile.h"

#include <QDir>
#include <QFileInfo>

namespace settings {

QString rememberedFolderFile() {
    return QFileInfo(openOptionStore()->fileName()).path() + QStringLiteral("/LastFolder");
}

namespace {

// An absolute path the system can be handed whole: a NUL byte would end it early, and the
// folder named before it would be opened instead.
bool isUsablePath(const QByteArray& path) {
    return path.startsWith('/') && !path.contains('\0');
}

} // namespace

QByteArray rememberedFolder() {
    const StoreContent content = readStoreFile(rememberedFolderFile());
    return content.state == StoreContent::State::Read && isUsablePath(content.text) ? content.text
                                                                                    : QByteArray();
}

bool rememberFolder(const QByteArray& folder) {
    const QString file = rememberedFolderFile();
    return isUsablePath(folder) && QDir().mkpath(QFileInfo(file).path()) &&
           replaceStoreFile(file, folder, std::nullopt);
}

} // namespace settings
