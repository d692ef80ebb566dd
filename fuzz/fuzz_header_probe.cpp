// libFuzzer target: every input is a cartridge image. It goes through the header probes
// and, as the copies in a folder, through the folder's read (alone and in batches), and
// through the rules on raw bytes and the shell quoting of the command line as text; any
// broken promise of theirs aborts, so libFuzzer keeps the input.
#include "GameEntries.h"
#include "catalogue/GameEntry.h"
#include "catalogue/GameSort.h"
#include "catalogue/HeaderProbe.h"
#include "launch/ShellWords.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace catalogue;
using namespace launch;

namespace {

void Require(bool holds, const char* promise) {
    if (holds)
        return;
    std::fprintf(stderr, "Broken: %s\n", promise);
    std::abort();
}

// One folder for the whole run: making one per input would cost more than the probes.
// A crash leaves it behind, under a name that says where it came from.
QString ImageFolder() {
    static const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tebrix-fuzz-XXXXXX"));
    Require(folder.isValid(), "a temporary folder can be made");
    return folder.path();
}

// The folder holds the input under this many names: more than the reads that sample the
// storage alone before the others start, so that most copies go through the batched reads.
constexpr int kCopies = 8;

QString CopyName(int copy) {
    return QStringLiteral("x%1.gb").arg(copy);
}

// The path of the first copy.
QString WriteImage(const QByteArray& bytes) {
    for (int copy = 0; copy < kCopies; ++copy) {
        QFile file(ImageFolder() + QLatin1Char('/') + CopyName(copy));
        Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the image can be written");
        Require(file.write(bytes) == bytes.size(), "the whole image is written");
    }
    return ImageFolder() + QLatin1Char('/') + CopyName(0);
}

bool IsTitle(const QString& title) {
    return title.size() <= kTitleLength && !title.contains(QChar(0));
}

void CheckProbes(const QString& path) {
    const QString title = ReadTitle(path);
    Require(IsTitle(title), "a title has at most 16 characters and no U+0000");
    const QString colour = ReadColorFlag(path);
    Require(colour == kColorText || colour == kNoColorText, "the colour text is CGB or NoCGB");
    const QString sgb = ReadSgbFlag(path);
    Require(sgb == kSgbText || sgb == kNoSgbText || sgb.size() == 1,
            "the SGB text is SGB, GB or one character");

    QStringList expected;
    for (int copy = 0; copy < kCopies; ++copy)
        expected.append(makeGameEntry(title, CopyName(copy)));
    sortGameEntries(expected);
    const QStringList entries = gameEntries(ImageFolder());
    Require(entries.size() == kCopies, "the folder lists exactly its copies of the image");
    Require(entries == expected, "the listing, alone or batched, shows the title the probe reads");
}

void CheckTitleField(const QByteArray& bytes) {
    const QString title = titleFromField(bytes.constData(), bytes.size());
    const qsizetype kept = bytes.size() - bytes.count('\0') - bytes.count('\x80');
    Require(title.size() == kept, "a title keeps one character per byte but 0x00 and 0x80");
    Require(!title.contains(QChar(0)), "a title holds no U+0000");
}

void CheckShellQuoting(const QByteArray& bytes) {
    // Any text a file name can give Qt: invalid UTF-8 becomes U+FFFD, and there is no NUL.
    const QString word = QString::fromUtf8(bytes);
    if (word.contains(QChar(0)))
        return;
    const QString quoted = shellQuoted(word);
    Require(splitShellWords(QStringLiteral("x ") + quoted + QLatin1Char(' ') + quoted) ==
                QStringList({QStringLiteral("x"), word, word}),
            "a quoted word splits back into exactly that word, wherever it stands");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CheckProbes(WriteImage(bytes));
    CheckTitleField(bytes);
    CheckShellQuoting(bytes);
    return 0;
}
