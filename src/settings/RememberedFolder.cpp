#include "settings/RememberedFolder.h"

#include "settings/OptionSettings.h"
#include "settings/StoreFile.h"

#include <QDir>
#include <QFileInfo>

namespace settings {

QString rememberedFolderFile() {
    return QFileInfo(openOptionStore()->fileName()).path() + QStringLiteral("/LastFolder");
}

QByteArray rememberedFolder() {
    const StoreContent content = readStoreFile(rememberedFolderFile());
    return content.state == StoreContent::State::Read && content.text.startsWith('/')
               ? content.text
               : QByteArray();
}

bool rememberFolder(const QByteArray& folder) {
    const QString file = rememberedFolderFile();
    return folder.startsWith('/') && QDir().mkpath(QFileInfo(file).path()) &&
           replaceStoreFile(file, folder, std::nullopt);
}

} // namespace settings
