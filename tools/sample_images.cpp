// Writes a handful of made-up cartridge images into a folder, so the launcher can be tried
// by hand on every way a header shows in the list and the status panels. The titles are
// invented; the images hold nothing but zeros and the header fields the launcher reads.
// Usage: tebrix_sample_images FOLDER (made if missing; images already there are rewritten).
#include "catalogue/HeaderProbe.h"

#include <QByteArray>
#include <QDir>
#include <QSaveFile>
#include <QTextStream>

using namespace catalogue;

namespace {

constexpr qsizetype kImageSize = 32 * 1024;
constexpr qint64 kLicenseeOffset = 0x144;

struct SampleImage {
    const char* fileName;
    QByteArray title; // at most 16 bytes; the colour flag below overwrites the 16th
    unsigned char colorFlag = 0x00;
    unsigned char sgbFlag = 0x00;
    QByteArray licensee = {}; // the two bytes after the colour flag
};

QByteArray ImageBytes(const SampleImage& sample) {
    QByteArray bytes(kImageSize, '\0');
    bytes.replace(kTitleOffset, sample.title.size(), sample.title);
    bytes[kColorFlagOffset] = char(sample.colorFlag);
    bytes.replace(kLicenseeOffset, sample.licensee.size(), sample.licensee);
    bytes[kSgbFlagOffset] = char(sample.sgbFlag);
    return bytes;
}

const SampleImage kSamples[] = {
    {"Pixel Orchard.gbc", "PIXEL ORCHARD", 0x80},
    // A colour-only style byte: it is no 0x00 or 0x80, so it shows as À at the end of the
    // title, and the colour scan runs on over the licensee code to the zero SGB flag.
    {"Neon Burrow.cgb", "NEON BURROW", 0xC0, 0x00, "VX"},
    {"Moss Knight.GB", "MOSS KNIGHT", 0x00, 0x03},
    // An all-zero title: listed by its file name in brackets.
    {"Blank Label.gb", ""},
    // Equal titles: the file names set the order.
    {"Tiny Comet.gb", "TINY COMET"},
    {"Tiny Comet (second press).GB", "TINY COMET"},
};

bool WriteImage(const QDir& folder, const SampleImage& sample) {
    QSaveFile file(folder.filePath(QString::fromUtf8(sample.fileName)));
    return file.open(QIODevice::WriteOnly) && file.write(ImageBytes(sample)) == kImageSize &&
           file.commit();
}

} // namespace

int main(int argc, char** argv) {
    QTextStream err(stderr);
    if (argc != 2) {
        err << "Usage: tebrix_sample_images FOLDER\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        err << "Cannot make the folder " << folder.path() << '\n';
        return 1;
    }
    for (const SampleImage& sample : kSamples) {
        if (!WriteImage(folder, sample)) {
            err << "Cannot write " << sample.fileName << " in " << folder.path() << '\n';
            return 1;
        }
    }
    return 0;
}
