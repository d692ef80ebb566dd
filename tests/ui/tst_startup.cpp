#include "UiTests.h"
#include "ui/LookWait.h"

#include <QApplication>

#include <QFile>
#include <QProcess>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

#include <atomic>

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
        std::atomic<bool> answered{false};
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
            answered = !userCloses;
        });
        QCOMPARE(ui::waitForLook([&] { return answered.load(); }, "/share/games"), !userCloses);
        QCOMPARE(shownText, QString("Opening /share/games…"));
    }
};

REGISTER_UI_TEST(TestStartup);
#include "tst_startup.moc"
