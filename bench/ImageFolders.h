#pragma once

#include <QString>

// Folders of made-up cartridge images for the benchmarks. Writing 100,000 files takes a
// while, so a folder is made once and reused by later runs for as long as the marker file
// beside it names the current format and count.
class ImageFolders {
public:
    explicit ImageFolders(const QString& root);

    // The folder of count images (0: an empty folder), made now if missing or outdated.
    QString folder(int count) const;

    // Where that folder is under another root that shows this one, such as a mount of it.
    static QString folderIn(const QString& root, int count);

    // Folders of their own beside these, under NAME, for benchmarks that change them.
    ImageFolders beside(const QString& name) const;

    // Writes one more made-up image into a folder, as the index-th image of a folder is made.
    static bool addImage(const QString& folder, const QByteArray& name, int index);

private:
    QString root_;
};
