#include "Isolation.h"
#include "settings/OptionSettings.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace settings;

namespace {

QString StoreFile() {
    return openOptionStore()->fileName();
}

void WriteStoreFile(const QByteArray& content) {
    QVERIFY(QDir().mkpath(QFileInfo(StoreFile()).path()));
    QFile file(StoreFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

OptionValues Loaded() {
    return LoadOptions(*openOptionStore());
}

OptionValues Values(int autoCgb, int cgb, int noCrc, int altCmd, const QString& text) {
    return OptionValues{autoCgb, cgb, noCrc, altCmd, text};
}

} // namespace

Q_DECLARE_METATYPE(OptionValues)

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        isolation_ = std::make_unique<IsolatedSettings>();
        QFile::remove(StoreFile());
    }

    void firstRunGivesDefaultsAndWritesNothing();
    void roundTrip_data();
    void roundTrip();
    void storedTextsUseTheDesignNumbering();
    void storedTexts_data();
    void storedTexts();
    void damagedStoreGivesDefaults_data();
    void damagedStoreGivesDefaults();
    void unreadableStoreGivesDefaults();
    void unwritableStoreIsNotFatal();

private:
    std::unique_ptr<IsolatedSettings> isolation_;
};

void SettingsTest::firstRunGivesDefaultsAndWritesNothing() {
    QCOMPARE(Loaded(), Values(0, 0, 0, 0, "SNESKey ZAMP /a"));
    QVERIFY(!QFile::exists(StoreFile()));
    QVERIFY(StoreFile().startsWith(isolation_->folder()));
}

void SettingsTest::roundTrip_data() {
    QTest::addColumn<OptionValues>("values");
    // clang-format off
    QTest::newRow("all checked") << Values(1, 1, 1, 1, "other /x");
    QTest::newRow("greyed and clear") << Values(2, 0, 2, 0, "SNESKey ZAMP /a");
    QTest::newRow("spaces kept") << Values(0, 1, 0, 1, "  lead and trail  ");
    QTest::newRow("empty text stays empty") << Values(0, 0, 0, 1, "");
    QTest::newRow("quotes, separators, non-ASCII") << Values(1, 2, 1, 2, R"(run "x y" ; a=b, c\d #e [f] Grün)");
    // clang-format on
}

void SettingsTest::roundTrip() {
    QFETCH(OptionValues, values);
    SaveOptions(*openOptionStore(), values);
    QCOMPARE(Loaded(), values);
}

void SettingsTest::storedTextsUseTheDesignNumbering() {
    SaveOptions(*openOptionStore(), Values(2, 1, 0, 1, " x "));
    // What is on disk, not what Qt keeps in memory for the file.
    QFile file(StoreFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QCOMPARE(content, "[Options]\nAltCmdCheck=1\nAltCmdText=\" x \"\nAutoCGBCheck=2\n"
                      "EnableCGBCheck=1\nNoCRCCheck=0\n");
}

void SettingsTest::storedTexts_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("0") << QByteArray("0") << 0;
    QTest::newRow("1") << QByteArray("1") << 1;
    QTest::newRow("2") << QByteArray("2") << 2;
    QTest::newRow("3") << QByteArray("3") << 0;
    QTest::newRow("-1") << QByteArray("-1") << 0;
    QTest::newRow("word") << QByteArray("yes") << 0;
    QTest::newRow("fraction") << QByteArray("1.5") << 0;
    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("huge") << QByteArray("99999999999999999999") << 0;
}

void SettingsTest::storedTexts() {
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    WriteStoreFile("[Options]\nAutoCGBCheck=" + text + "\nEnableCGBCheck=" + text +
                   "\nNoCRCCheck=" + text + "\nAltCmdCheck=" + text + "\nAltCmdText=\n");
    QCOMPARE(Loaded(), Values(value, value, value, value, ""));
}

void SettingsTest::damagedStoreGivesDefaults_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("binary garbage") << QByteArray("\x00\xFF[[[\n=\x01\x02\n", 10);
    QTest::newRow("keys outside any section") << QByteArray("NoCRCCheck=1\nAltCmdText=x\n");
    QTest::newRow("other section") << QByteArray("[Other]\nNoCRCCheck=1\n");
}

void SettingsTest::damagedStoreGivesDefaults() {
    QFETCH(QByteArray, content);
    WriteStoreFile(content);
    QCOMPARE(Loaded(), OptionValues());
}

void SettingsTest::unreadableStoreGivesDefaults() {
    // A folder where the file should be cannot be read, whoever runs the test.
    QVERIFY(QDir().mkpath(StoreFile()));
    QCOMPARE(Loaded(), OptionValues());
    QVERIFY(QDir(StoreFile()).removeRecursively());
}

void SettingsTest::unwritableStoreIsNotFatal() {
    // A plain file where the store's folder should be: nothing can be written below it,
    // whoever runs the test.
    const QString folder = QFileInfo(StoreFile()).path();
    QDir(folder).removeRecursively();
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    auto store = openOptionStore();
    SaveOptions(*store, Values(1, 1, 1, 1, "lost"));
    QCOMPARE(store->status(), QSettings::AccessError);
    QVERIFY(QFileInfo(folder).isFile());
    QVERIFY(QFile::remove(folder));
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
