#include "settings/IniText.h"

#include <QFile>
#include <QTemporaryFile>

namespace settings {

namespace {

// A text in a new file of its own beside the store, removed with the object.
class ScratchFile {
public:
    ScratchFile(const QString& storePath, const QByteArray& text)
        : file_(storePath + QStringLiteral(".XXXXXX")) {
        if (!file_.open())
            return;
        // Asking for the name gives the file one: Qt makes it nameless where it can.
        path_ = file_.fileName();
        // Flushed here, so that a disk without room says so now and not on a close that
        // nobody checks.
        valid_ = file_.write(text) == text.size() && file_.flush();
        file_.close();
    }

    bool isValid() const { return valid_; }
    const QString& path() const { return path_; }

    // What the file holds now, by its name: QSettings puts a new file in its place.
    std::optional<QByteArray> text() const {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }

private:
    QTemporaryFile file_;
    QString path_;
    bool valid_ = false;
};

bool holdsEvery(const QString& path, const QSettings::SettingsMap& values) {
    const QSettings ini(path, QSettings::IniFormat);
    for (auto value = values.begin(); value != values.end(); ++value) {
        if (ini.value(value.key()) != value.value())
            return false;
    }
    return true;
}

} // namespace

QSettings::SettingsMap readIniFile(const QString& path) {
    const QSettings ini(path, QSettings::IniFormat);
    QSettings::SettingsMap keys;
    for (const QString& key : ini.allKeys()) {
        if (!key.isEmpty()) // a line of garbage can give one
            keys.insert(key, ini.value(key));
    }
    return keys;
}

std::optional<QByteArray> changedIniText(const QString& storePath, const QByteArray& text,
                                         const QSettings::SettingsMap& values) {
    const ScratchFile edited(storePath, text);
    if (!edited.isValid())
        return std::nullopt;
    {
        QSettings ini(edited.path(), QSettings::IniFormat);
        for (auto value = values.begin(); value != values.end(); ++value)
            ini.setValue(value.key(), value.value());
        ini.sync();
        // A FormatError only says that part of the old text was no INI; what could be read
        // is kept.
        if (ini.status() == QSettings::AccessError)
            return std::nullopt;
    }
    // QSettings reports success even when its file ended up empty for want of room, so the
    // text is read afresh, under a name QSettings has not seen, before anything relies on it.
    const std::optional<QByteArray> changed = edited.text();
    if (!changed)
        return std::nullopt;
    const ScratchFile check(storePath, *changed);
    if (!check.isValid() || !holdsEvery(check.path(), values))
        return std::nullopt;
    return changed;
}

} // namespace settings
