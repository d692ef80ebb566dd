#include "FolderWindows.h"
#include "HangingMount.h"
#include "Isolation.h"
#include "ReadLatch.h"
#include "UiTests.h"
#include "settings/RememberedFolder.h"
#include "ui/folders/FolderLook.h"
#include "ui/folders/OpeningWait.h"
#include "ui/folders/PlayersFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

namespace {

// A display number no X server listens on here.
QString deadDisplay() {
    for (int number = 90;; ++number)
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral(":%1").arg(number);
}

} // namespace

// The built launcher, started as a user would start it, with and without a display.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void withoutADisplayItSaysSoAndEnds_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::newRow("no display given") << QString() << QString();
        QTest::newRow("an X display no server answers") << deadDisplay() << QString();
        QTest::newRow("a Wayland display no server answers") << QString() << "tebrix-test-none";
    }

    void withoutADisplayItSaysSoAndEnds() {
        QFETCH(QString, display);
        QFETCH(QString, waylandDisplay);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QT_QPA_PLATFORM");
        for (const auto& [name, value] :
             {std::pair("DISPLAY", display), std::pair("WAYLAND_DISPLAY", waylandDisplay)}) {
            if (value.isEmpty())
                environment.remove(name);
            else
                environment.insert(name, value);
        }
        QProcess tebrix;
        tebrix.setProcessEnvironment(environment);
        tebrix.start(TEBRIX_EXECUTABLE, {});
        QVERIFY(tebrix.waitForFinished(20000));
        const QString said = QString::fromLocal8Bit(tebrix.readAllStandardError());
        QCOMPARE(tebrix.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tebrix.exitCode(), 1);
        QVERIFY2(said.startsWith("Tebrix needs a desktop"), qPrintable(said));
        QVERIFY2(!said.contains("plugin"), qPrintable(said));
    }

    void offscreenStillStarts() {
        QProcess tebrix;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        tebrix.setProcessEnvironment(environment);
        tebrix.start(TEBRIX_EXECUTABLE, {});
        QVERIFY(tebrix.waitForStarted());
        QVERIFY2(!tebrix.waitForFinished(1500), tebrix.readAllStandardError().constData());
        tebrix.kill();
        QVERIFY(tebrix.waitForFinished());
        QVERIFY(!tebrix.readAllStandardError().contains("needs a desktop"));
    }

    // A path on the command line whose look does not answer at once (a share that hangs)
    // gets a window of its own, which the look's answer or the user closes.
    void slowLookShowsAWindowUntilItAnswers_data() {
        QTest::addColumn<bool>("userCloses");
        QTest::newRow("the look answers") << false;
        QTest::newRow("the user closes the window") << true;
    }

    void slowLookShowsAWindowUntilItAnswers() {
        QFETCH(bool, userCloses);
        const auto latch = std::make_shared<ReadLatch>();
        const ui::FolderLook look(
            [latch] {
                latch->pass({});
                return ui::FolderOpening{"/share/games", {}, {}};
            },
            {});
        QString shownText;
        QTimer::singleShot(50, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* wait = qobject_cast<QProgressDialog*>(window);
                if (wait && wait->isVisible()) {
                    shownText = wait->labelText();
                    if (userCloses)
                        wait->close();
                }
            }
            if (!userCloses)
                latch->release();
        });
        const std::optional<ui::FolderOpening> opening =
            ui::waitForLook(look, ui::openingText("/share/games"), {});
        latch->release();
        QCOMPARE(opening.has_value(), !userCloses);
        QCOMPARE(shownText, QString("Opening /share/games…"));
    }

    // Started without a folder, an installed launcher looks at the folder it showed last, or
    // at one chosen, while the start waits: on a share that hangs, the wait says so, and its
    // Cancel asks for a folder anew.
    void aStartFolderThatHangsCanBeGivenUp_data() {
        QTest::addColumn<bool>("remembered"); // else chosen
        QTest::newRow("the folder shown last") << true;
        QTest::newRow("a folder chosen") << false;
    }

    void aStartFolderThatHangsCanBeGivenUp() {
        QFETCH(bool, remembered);
        const QTemporaryDir root;
        const ScopedVariable home("HOME", QFile::encodeName(root.filePath("home")));
        const QString share = root.filePath("share");
        QVERIFY(QDir().mkpath(share));
        QVERIFY(QDir().mkpath(root.filePath("home")));
        QFile::remove(settings::rememberedFolderFile());
        std::unique_ptr<HangingMount> hanging;
        QString mountError;
        const auto hang = [&] {
            hanging = std::make_unique<HangingMount>(share, std::chrono::seconds(10));
            mountError = hanging->error();
        };
        std::unique_ptr<ChooserAnswer> answer; // the chooser: cancelled, unless asked first
        if (remembered) {
            answer = std::make_unique<ChooserAnswer>(QString());
            QVERIFY(settings::rememberFolder(QFile::encodeName(share)));
            hang();
        } else {
            // The desktop's chooser runs apart from the program, which Qt's own does not: the
            // share hangs once the chooser has let it go.
            answer = std::make_unique<ChooserAnswer>(share, hang);
        }
        QString shown;
        QTimer cancel;
        connect(&cancel, &QTimer::timeout, [&] {
            if (QProgressDialog* wait = openingWindow()) {
                shown = wait->labelText();
                pressCancel(wait);
                answer = std::make_unique<ChooserAnswer>(QString());
                // Qt's own chooser, unlike the desktop's, looks at the folders it has shown
                // before on this thread: the share goes, so that it fails at once.
                hanging.reset();
            }
        });
        cancel.start(10);
        const bool found = ui::findPlayersFolder({}).has_value();
        cancel.stop();
        if (!mountError.isEmpty())
            QSKIP(qPrintable("cannot mount a file system that hangs: " + mountError));
        QVERIFY(!found);
        QCOMPARE(shown,
                 remembered ? "Opening the folder you had open last…" : "Opening " + share + "…");
        QVERIFY(!answer->startFolder.isEmpty()); // asked anew
        QFile::remove(settings::rememberedFolderFile());
    }
};

REGISTER_UI_TEST(TestStartup);
#include "tst_startup.moc"
