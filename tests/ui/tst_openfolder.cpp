// Another folder from the window: Ctrl+O asks for one, and a folder or an image dropped on
// the window opens it; the window then shows it as if opened on it, and remembers it.
#include "CartridgeImages.h"
#include "FolderWindows.h"
#include "HangingMount.h"
#include "Isolation.h"
#include "ModalWatcher.h"
#include "UiTests.h"
#include "catalogue/GameEntry.h"
#include "settings/RememberedFolder.h"
#include "ui/window/MainForm.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

using namespace ui;

class TestOpenFolder : public QObject {
    Q_OBJECT

private slots:
    void init() {
        root_ = std::make_unique<QTemporaryDir>();
        QVERIFY(root_->isValid());
        QFile::remove(settings::rememberedFolderFile());
        const QDir root(root_->path());
        for (const char* name : {"first", "other", "empty", "home/Games"})
            QVERIFY(root.mkpath(name));
        writeImage(root.filePath("first/alpha.gb"), ImageBytes().title("ALPHA").bytes());
        writeImage(root.filePath("other/beta.gb"), ImageBytes().title("BETA").bytes());
        writeImage(root.filePath("other/gamma.gbc"), ImageBytes().title("GAMMA").bytes());
        writeImage(root.filePath("other/notes.txt"), "text");
        form_ = std::make_unique<MainForm>(
            FolderView{root.filePath("first"), {}, {}, QStringLiteral("first")});
        form_->showWhenReady();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        settle();
    }

    void cleanup() { form_.reset(); }

    void aDropOpensIt_data() {
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("shown"); // the file name in the status bar
        const QStringList other{catalogue::makeGameEntry("BETA", "beta.gb"),
                                catalogue::makeGameEntry("GAMMA", "gamma.gbc")};
        // clang-format off
        QTest::newRow("a folder") << "other" << "vexwerk's Tebrix — other" << other << "beta.gb";
        QTest::newRow("an image, selected") << "other/gamma.gbc" << "vexwerk's Tebrix — other" << other << "gamma.gbc";
        QTest::newRow("a folder without images") << "empty" << "vexwerk's Tebrix — empty" << QStringList{"No GB roms :)"} << "";
        // clang-format on
    }

    void aDropOpensIt() {
        QFETCH(QString, dropped);
        QFETCH(QString, caption);
        QFETCH(QStringList, entries);
        QFETCH(QString, shown);
        QVERIFY(drop({QUrl::fromLocalFile(root_->filePath(dropped))}));
        QVERIFY(QTest::qWaitFor([&] { return form_->windowTitle() == caption; }, 10000));
        settle();
        QCOMPARE(this->entries(), entries);
        QCOMPARE(form_->findChild<QLabel*>("FileNamePanel")->text(), shown);
        const QString folder = QFileInfo(root_->filePath(dropped)).isDir()
                                   ? root_->filePath(dropped)
                                   : QFileInfo(root_->filePath(dropped)).path();
        // Remembered on a thread of its own, since the store's folder may hang.
        QTRY_COMPARE(settings::rememberedFolder(), QFile::encodeName(QDir(folder).canonicalPath()));
    }

    // What is no single local file is not taken; a file that is no image is named.
    void otherDropsOpenNothing_data() {
        QTest::addColumn<QStringList>("dropped"); // paths in the test's folder, or addresses
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("said");
        // clang-format off
        QTest::newRow("a file that is no image") << QStringList{"other/notes.txt"} << true << "Not a folder or a Game Boy image";
        QTest::newRow("two folders") << QStringList{"other", "empty"} << false << "";
        QTest::newRow("a web address") << QStringList{"https://www.vexwerk.example/"} << false << "";
        // clang-format on
    }

    void otherDropsOpenNothing() {
        QFETCH(QStringList, dropped);
        QFETCH(bool, taken);
        QFETCH(QString, said);
        QList<QUrl> urls;
        for (const QString& item : dropped)
            urls << (item.contains(':') ? QUrl(item) : QUrl::fromLocalFile(root_->filePath(item)));
        const ModalWatcher watcher;
        QCOMPARE(drop(urls), taken);
        if (taken)
            QVERIFY(QTest::qWaitFor([&] { return !watcher.seen.isEmpty(); }, 10000));
        else
            QTest::qWait(50);
        QCOMPARE(watcher.seen.size(), taken ? 1 : 0);
        if (taken)
            QVERIFY2(watcher.seen.first().text.startsWith(said), qPrintable(watcher.texts()[0]));
        QCOMPARE(form_->windowTitle(), "vexwerk's Tebrix — first");
        QCOMPARE(entries(), QStringList{catalogue::makeGameEntry("ALPHA", "alpha.gb")});
        QCOMPARE(settings::rememberedFolder(), QByteArray());
    }

    // The chooser starts in ~/Games where there is one, else in the home folder; a folder
    // chosen is shown and remembered, a cancel changes nothing.
    void ctrlOAsksForAFolder_data() {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("chosen"); // empty: cancelled
        QTest::addColumn<QString>("caption");
        // clang-format off
        QTest::newRow("chosen") << "home" << "home/Games" << "other" << "vexwerk's Tebrix — other";
        QTest::newRow("cancelled") << "home" << "home/Games" << "" << "vexwerk's Tebrix — first";
        QTest::newRow("no Games folder") << "first" << "first" << "other" << "vexwerk's Tebrix — other";
        // clang-format on
    }

    void ctrlOAsksForAFolder() {
        QFETCH(QString, home);
        QFETCH(QString, start);
        QFETCH(QString, chosen);
        QFETCH(QString, caption);
        const ScopedVariable homeFolder("HOME", QFile::encodeName(root_->filePath(home)));
        const ChooserAnswer answer(chosen.isEmpty() ? QString() : root_->filePath(chosen));
        QTest::keyClick(list(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(QTest::qWaitFor([&] { return !answer.startFolder.isEmpty(); }, 10000));
        QCOMPARE(answer.startFolder, root_->filePath(start));
        QVERIFY(QTest::qWaitFor([&] { return form_->windowTitle() == caption; }, 10000));
        settle();
        const QString folder = chosen.isEmpty() ? QString() : root_->filePath(chosen);
        QTRY_COMPARE(
            settings::rememberedFolder(),
            QFile::encodeName(folder.isEmpty() ? QString() : QDir(folder).canonicalPath()));
        QCOMPARE(entries().size(), chosen.isEmpty() ? 1 : 2);
    }

    // A folder on a share that hangs, dropped or chosen: the window answers throughout, says
    // it is opening the folder, and its Cancel leaves the window as it was and ready for
    // another folder.
    void aFolderThatHangsCanBeGivenUp_data() {
        QTest::addColumn<bool>("chosen"); // with Ctrl+O, else dropped
        QTest::newRow("dropped") << false;
        QTest::newRow("chosen with Ctrl+O") << true;
    }

    void aFolderThatHangsCanBeGivenUp() {
        QFETCH(bool, chosen);
        const QString share = root_->filePath("share");
        QVERIFY(QDir().mkpath(share));
        std::unique_ptr<HangingMount> hanging;
        std::optional<ModalWatcher> watcher; // from when the chooser is answered
        const auto hang = [&] {
            hanging = std::make_unique<HangingMount>(share, std::chrono::seconds(10));
            watcher.emplace();
        };
        std::unique_ptr<ChooserAnswer> answer;
        if (chosen) {
            // The desktop's chooser runs apart from the window, which Qt's own does not: the
            // share hangs once the chooser has let it go.
            answer = std::make_unique<ChooserAnswer>(share, hang);
            QTest::keyClick(list(), Qt::Key_O, Qt::ControlModifier);
        } else {
            hang();
            QVERIFY(drop({QUrl::fromLocalFile(share)}));
        }
        QVERIFY(QTest::qWaitFor([&] { return hanging != nullptr; }, 10000));
        if (!hanging->isMounted())
            QSKIP(qPrintable("cannot mount a file system that hangs: " + hanging->error()));
        QVERIFY(QTest::qWaitFor([] { return openingWindow() != nullptr; }, 5000));
        QCOMPARE(openingWindow()->labelText(), "Opening " + share + "…");
        pressCancel(openingWindow());
        QVERIFY(openingWindow() == nullptr);
        QCOMPARE(form_->windowTitle(), "vexwerk's Tebrix — first");
        QCOMPARE(entries(), QStringList{catalogue::makeGameEntry("ALPHA", "alpha.gb")});
        QVERIFY2(watcher->seen.isEmpty(), qPrintable(watcher->texts().join('\n')));

        QVERIFY(drop({QUrl::fromLocalFile(root_->filePath("other"))}));
        QVERIFY(QTest::qWaitFor([&] { return form_->windowTitle() == "vexwerk's Tebrix — other"; },
                                10000));
        QTRY_COMPARE(settings::rememberedFolder(),
                     QFile::encodeName(QDir(root_->filePath("other")).canonicalPath()));
    }

private:
    // Drags URLS onto the window and drops them there, as a file manager does; whether the
    // window took the drag.
    bool drop(const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const QPoint where = list()->mapTo(form_.get(), list()->rect().center());
        QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form_.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form_.get(), &dropped);
        return dropped.isAccepted();
    }

    void settle() {
        QVERIFY(QTest::qWaitFor([this] { return !form_->isReading(); }, 10000));
    }

    QListView* list() const { return form_->findChild<QListView*>("List1"); }

    QStringList entries() const {
        return qobject_cast<QStringListModel*>(list()->model())->stringList();
    }

    std::unique_ptr<QTemporaryDir> root_;
    std::unique_ptr<MainForm> form_;
};

REGISTER_UI_TEST(TestOpenFolder);

#include "tst_openfolder.moc"
