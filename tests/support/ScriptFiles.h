#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Writes TEXT to PATH, made executable for stand-in scripts; false when any of it fails.
inline bool writeFile(const QString& path, const QByteArray& text, bool executable = false) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return false;
    return !executable ||
           file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup);
}
