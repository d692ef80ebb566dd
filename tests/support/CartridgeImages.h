#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

// Made-up cartridge images for tests: zero bytes with the header fields a test sets.
class ImageBytes {
public:
    explicit ImageBytes(qsizetype size = 0x200) : bytes_(size, '\0') {}

    // The 16-byte title field at 0x134; shorter titles are followed by zeros.
    ImageBytes& title(const QByteArray& field) { return at(0x134, field.left(16)); }
    ImageBytes& at(qsizetype offset, const QByteArray& data) {
        bytes_.replace(offset, data.size(), data);
        return *this;
    }
    ImageBytes& at(qsizetype offset, unsigned char byte) {
        return at(offset, QByteArray(1, char(byte)));
    }
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

inline void writeImage(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline void writeImage(const QDir& folder, const QString& name, const QByteArray& bytes) {
    writeImage(folder.filePath(name), bytes);
}
