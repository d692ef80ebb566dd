#include "settings/IniText.h"

#include <QFile>
#include <QTemporaryDir>

namespace settings {

namespace {

// A text in a file of a private folder, both removed with the object.
class PrivateIniFile {
public:
    explicit PrivateIniFile(const QByteArray& text) {
        if (!folder_.isValid())
            return;
        path_ = folder_.filePath(QStringLiteral("options.conf"));
        QFile file(path_);
        valid_ = file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }

    bool isValid() const { return valid_; }
    const QString& path() const { return path_; }

    std::optional<QByteArray> text() const {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }

private:
    QTemporaryDir folder_;
    QString path_;
    bool valid_ = false;
};

} // namespace

QSettings::SettingsMap readIniText(const QByteArray& text) {
    const PrivateIniFile file(text);
    if (!file.isValid())
        return {};
    const QSettings ini(file.path(), QSettings::IniFormat);
    QSettings::SettingsMap keys;
    for (const QString& key : ini.allKeys()) {
        if (!key.isEmpty()) // a line of garbage can give one
            keys.insert(key, ini.value(key));
    }
    return keys;
}

std::optional<QByteArray> changeIniText(const QByteArray& text,
                                        const std::function<void(QSettings&)>& change) {
    const PrivateIniFile file(text);
    if (!file.isValid())
        return std::nullopt;
    {
        QSettings ini(file.path(), QSettings::IniFormat);
        change(ini);
        ini.sync();
        // A FormatError only says that part of the old text was no INI; what could be read
        // is kept.
        if (ini.status() == QSettings::AccessError)
            return std::nullopt;
    }
    return file.text();
}

} // namespace settings
