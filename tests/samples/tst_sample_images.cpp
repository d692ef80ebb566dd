// The made-up images must show the launcher every case they were made for, or trying it
// by hand on them proves nothing.
#include "GameEntries.h"
#include "catalogue/GameEntry.h"
#include "catalogue/HeaderProbe.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace catalogue;

namespace {

// Runs the image maker and gives its exit code, or -1 if it could not finish or did not end
// normally; -1 as timeout waits with no limit.
int runSampleImages(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(SAMPLE_IMAGES_EXE), arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

} // namespace

// Before every test, init makes the images afresh in a new folder, and each test checks that
// folder.
class SampleImagesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void listedByTitleInOrder();
    void eachImageIsFullSize();
    void headerFlags_data();
    void headerFlags();
    void rewritingGivesTheSameImages();
    void needsExactlyOneFolder();

private:
    // The folder's name has a space in it, so the image maker must take it as one argument.
    QString folder() const { return folder_->filePath(QStringLiteral("made here")); }
    std::unique_ptr<QTemporaryDir> folder_;
};

void SampleImagesTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    // The images must be made, exit code 0, before any test looks at them.
    QCOMPARE(runSampleImages({folder()}), 0);
}

void SampleImagesTest::listedByTitleInOrder() {
    // Expected order: the empty title first, then by title, and the two TINY COMET images after
    // that by file name.
    const QStringList expected = {
        makeGameEntry(QString(), "Blank Label.gb"),
        makeGameEntry("MOSS KNIGHT", "Moss Knight.GB"),
        makeGameEntry(QStringLiteral("NEON BURROW\u00C0"), "Neon Burrow.cgb"),
        makeGameEntry("PIXEL ORCHARD", "Pixel Orchard.gbc"),
        makeGameEntry("TINY COMET", "Tiny Comet (second press).GB"),
        makeGameEntry("TINY COMET", "Tiny Comet.gb"),
    };
    QCOMPARE(gameEntries(folder()), expected);
}

void SampleImagesTest::eachImageIsFullSize() {
    for (const QString& entry : gameEntries(folder()))
        QCOMPARE(QFileInfo(QDir(folder()).filePath(FileNameOf(entry))).size(), 32 * 1024);
}

void SampleImagesTest::headerFlags_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("sgb");
    QTest::newRow("colour") << "Pixel Orchard.gbc"
                            << "CGB"
                            << "GB";
    // The .cgb ending does not make a colour image: this header reads NoCGB.
    QTest::newRow("colour-only byte") << "Neon Burrow.cgb"
                                      << "NoCGB"
                                      << "GB";
    QTest::newRow("Super Game Boy") << "Moss Knight.GB"
                                    << "NoCGB"
                                    << "SGB";
    QTest::newRow("empty title") << "Blank Label.gb"
                                 << "NoCGB"
                                 << "GB";
}

void SampleImagesTest::headerFlags() {
    QFETCH(QString, fileName);
    QFETCH(QString, colour);
    QFETCH(QString, sgb);
    const QString path = QDir(folder()).filePath(fileName);
    QCOMPARE(ReadColorFlag(path), colour);
    QCOMPARE(ReadSgbFlag(path), sgb);
}

void SampleImagesTest::rewritingGivesTheSameImages() {
    const QStringList before = gameEntries(folder());
    // Making the images again over the ones already there must give the very same list.
    QCOMPARE(runSampleImages({folder()}), 0);
    QCOMPARE(gameEntries(folder()), before);
}

void SampleImagesTest::needsExactlyOneFolder() {
    // Exit code 2 both for no folder and for two folders.
    QCOMPARE(runSampleImages({}), 2);
    QCOMPARE(runSampleImages({folder(), folder()}), 2);
}

QTEST_GUILESS_MAIN(SampleImagesTest)
#include "tst_sample_images.moc"
