/*
 * Tests the about box FrmAboutvex: its window flags and fixed size, each control's kind, caption,
 * place in twips and font, that captions and pictures fit, that bold captions really read bold,
 * its icons, and how it closes by buttons, keys or frame. UrlRecorder stands in for the platform
 * opener and records each address the box hands over, together with the working folder at that
 * moment. runModal drives the box's exec() from a zero timer and closes it and any stray modal
 * afterwards. Each test builds its own box on the temporary folder_, which also holds the guide
 * file that SetGuidePresent creates or removes.
 */
#include "Ink.h"
#include "UiTests.h"
#include "common/Application.h"
#include "common/Guide.h"
#include "ui/look/Fonts.h"
#include "ui/window/AppIcon.h"
#include "ui/window/FrmAboutvex.h"
#include "ui/window/MainForm.h"
#include "ui/window/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <functional>
#include <memory>

using namespace common;
using namespace ui;

namespace {

// Stands in for the platform opener: takes every address the box hands over, so nothing
// really opens while the tests run.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    // Qt Test invokes the slot by its name, "record", with a QUrl argument, so it must stay a slot
    // with that signature.
    UrlRecorder() {
        for (const QString& scheme : Schemes())
            QDesktopServices::setUrlHandler(scheme, this, "record");
    }
    // Unsets every scheme it set, so a later openUrl cannot reach a destroyed recorder.
    ~UrlRecorder() override {
        for (const QString& scheme : Schemes())
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // Kept in order of hand-over; tests compare the whole list, so an extra or repeated opening
    // fails them.
    QList<QUrl> urls;
    QStringList workingFolders; // the process's working folder at each hand-over

public slots:
    void record(const QUrl& url) {
        urls.append(url);
        // The path is canonical so that it compares equal to folder_'s canonical path even where
        // the temporary folder is reached through a symbolic link.
        workingFolders.append(QDir::current().canonicalPath());
    }

private:
    // file for the guide, http and https for the homepage, mailto for e-mail.
    static QStringList Schemes() { return {"file", "http", "https", "mailto"}; }
};

// A window for the box to belong to, with a button to click past it.
struct Owner {
    // The window is shown so that it has the windowHandle that clickButton sends through.
    Owner() {
        button = new QPushButton(QStringLiteral("Owner's button"), &window);
        button->setGeometry(20, 20, 160, 40);
        window.setGeometry(100, 80, 480, 360);
        window.show();
    }
    // A click sent the way the window system sends it, so modality can block it.
    void clickButton() const {
        // The button's geometry is relative to the window, its parent, so its centre is the point
        // to click on the window handle.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    }

    QWidget window;
    QPushButton* button = nullptr;
};

// Closes whatever window other than the box is modal, telling whether there was one.
bool closeOtherModal(const QWidget& box) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == &box)
        return false;
    modal->close();
    return true;
}

// closedByAct tells whether act alone closed the box.
struct Outcome {
    bool closedByAct = false;
    bool otherModal = false; // something else went modal meanwhile, such as a message
};

// Shows the box with exec() and does `act` once it is up. The box is closed after `act` in
// any case, and anything else gone modal is closed too, so a fault fails the test instead
// of leaving it waiting.
Outcome runModal(FrmAboutvex& box, const std::function<void()>& act) {
    Outcome outcome;
    // Shared because the inner callback may run only after runModal has returned, while the box
    // still exists.
    const auto nestedModal = std::make_shared<bool>(false);
    // A zero timer runs once exec()'s event loop has started, with the box up.
    QTimer::singleShot(0, &box, [&] {
        // Runs inside `act` only if `act` starts an event loop of its own, as a message does.
        QTimer::singleShot(0, &box, [&box, nestedModal] { *nestedModal = closeOtherModal(box); });
        act();
        // Read before box.close() below, so it reflects act alone.
        outcome.closedByAct = !box.isVisible();
        outcome.otherModal = closeOtherModal(box);
        box.close();
    });
    // Blocks until the outer callback, or act, closes the box.
    box.exec();
    outcome.otherModal = outcome.otherModal || *nestedModal;
    return outcome;
}

// The width a control's caption may take without being cut off: the styles draw a
// button's caption inside its frame.
int captionRoom(const QWidget& control) {
    // A label draws its text inside its contents rectangle, margins and frame excluded.
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->contentsRect().width();
    // Example: a 70 px button in a style whose frame is 2 px leaves 66 px for its caption.
    return control.width() - 2 * control.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
}

} // namespace

// Registered below, so the shared test program runs it; every slot builds its own box on folder_.
class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void versionLine() {
        const FrmAboutvex box(folder_.path(), guide(), nullptr);
        const QLabel* label = Find<QLabel>(box, "Label1");
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Tebrix v1.0.0"));
    }

    void window() {
        const FrmAboutvex box(folder_.path(), guide(), nullptr);
        QCOMPARE(box.windowTitle(), QStringLiteral("About..."));
        QCOMPARE(box.windowType(), Qt::Tool);
        const Qt::WindowFlags flags = box.windowFlags();
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // Without it the frame adds the buttons the flags leave out.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(box.isModal());

        const qreal dpi = box.logicalDpiX();
        // 3012 twips is 3012/1440 of an inch, about 201 px at 96 dpi before twipsToPixels rounds
        // it.
        const QSize client(twipsToPixels(3012, dpi), twipsToPixels(2412, dpi));
        QCOMPARE(box.size(), client);
        QCOMPARE(box.minimumSize(), client);
        // Minimum and maximum equal to the size keep the box from being resized.
        QCOMPARE(box.maximumSize(), client);
    }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<const QMetaObject*>("type");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twips"); // left, top, width, height
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");

        // The homepage button is a tool button so it can show its picture above its caption.
        QTest::newRow("homepage") << "Command3" << &QToolButton::staticMetaObject
                                  << "vexwerk homepage" << QRect(720, 120, 1572, 732) << 7.8
                                  << false;
        QTest::newRow("e-mail") << "Command4" << &QPushButton::staticMetaObject << "Send e-mail"
                                << QRect(720, 960, 1572, 252) << 7.8 << false;
        QTest::newRow("version") << "Label1" << &QLabel::staticMetaObject << "Tebrix v1.0.0"
                                 << QRect(120, 1320, 2772, 252) << 7.8 << true;
        QTest::newRow("copyright") << "Label2" << &QLabel::staticMetaObject << "© 2026 vexwerk"
                                   << QRect(120, 1560, 2772, 252) << 7.8 << true;
        QTest::newRow("doc") << "Command2" << &QPushButton::staticMetaObject << "Doc"
                             << QRect(120, 1920, 852, 372) << 10.2 << true;
        QTest::newRow("ok") << "Command1" << &QPushButton::staticMetaObject << "Ok"
                            << QRect(2040, 1920, 852, 372) << 10.2 << true;
    }

    void controls() {
        QFETCH(QString, name);
        QFETCH(const QMetaObject*, type);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        QFETCH(qreal, points);
        QFETCH(bool, bold);

        const FrmAboutvex box(folder_.path(), guide(), nullptr);
        const QWidget* control = Find<QWidget>(box, name);
        QVERIFY(control);
        QVERIFY(control->metaObject()->inherits(type));
        QCOMPARE(control->property("text").toString(), caption);
        // The QRect only carries four numbers here; they are converted at the control's own
        // logical dpi.
        const TwipsRect place{twips.x(), twips.y(), twips.width(), twips.height()};
        QCOMPARE(control->geometry(), toPixels(place, control->logicalDpiX()));
        // Bold is drawn in a face whose bold is real, to Tahoma Bold's widths.
        QCOMPARE(control->font().family(),
                 bold ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("Tahoma"));
        QCOMPARE(control->font().pointSizeF(), points);
        QCOMPARE(control->font().bold(), bold);
    }

    // Reuses the rows; captionFits fetches only the name, and reads caption and font from the
    // control itself.
    void captionFits_data() { controls_data(); }

    void captionFits() {
        QFETCH(QString, name);
        const FrmAboutvex box(folder_.path(), guide(), nullptr);
        const QWidget* control = Find<QWidget>(box, name);
        QVERIFY(control);
        const QString caption = control->property("text").toString();
        // Measured in the control's own font, as drawn, and compared with the room its frame
        // leaves.
        const int needed = QFontMetrics(control->font()).horizontalAdvance(caption);
        QVERIFY2(needed <= captionRoom(*control),
                 qPrintable(QStringLiteral("%1 needs %2 px").arg(caption).arg(needed)));
    }

    // The version and copyright lines, Doc and Ok are bold, and read so at 100 % and at Qt's
    // 200 %.
    void boldTextsReadBold_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("pixelRatio");
        // Four controls at two ratios give eight rows, named like "Label1 at 200 %".
        for (const char* name : {"Label1", "Label2", "Command2", "Command1"})
            for (const qreal pixelRatio : {1.0, 2.0})
                QTest::addRow("%s at %d %%", name, int(pixelRatio * 100)) << name << pixelRatio;
    }

    void boldTextsReadBold() {
        QFETCH(QString, name);
        QFETCH(qreal, pixelRatio);
        const FrmAboutvex box(folder_.path(), guide(), nullptr);
        const QWidget* control = Find<QWidget>(box, name);
        QVERIFY(control);
        QVERIFY(control->font().bold());
        QString measured;
        // The regular face for the comparison is Tahoma at the control's own point size.
        QVERIFY2(readsBold(control->property("text").toString(), control->font(),
                           tahomaFont(control->font().pointSizeF()), pixelRatio, &measured),
                 qPrintable(measured));
    }

    void pictureAndCaptionFitTheHomepageButton() {
        const FrmAboutvex box(folder_.path(), guide(), nullptr);
        const QToolButton* button = Find<QToolButton>(box, "Command3");
        QVERIFY(button);
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        // With the text under the icon, a size hint taller than the button would clip picture or
        // caption.
        QVERIFY2(button->sizeHint().height() <= button->height(),
                 qPrintable(QString::number(button->sizeHint().height())));
    }

    void pictures_data() {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QIcon>("icon");
        QTest::newRow("application") << ":/tebrix.svg" << applicationIcon();
        QTest::newRow("browser") << ":/browser.svg" << browserIcon();
    }

    void pictures() {
        QFETCH(QString, resource);
        QFETCH(QIcon, icon);
        // Checked before the skip, so a missing resource fails even where SVG cannot be drawn.
        QVERIFY(QFile::exists(resource));
        SkipWithoutSvg();
        QImageReader reader(resource);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        // A picture that reads but is fully transparent would show nothing.
        QVERIFY(HasOpaquePixel(image));
        QVERIFY(!icon.isNull());
    }

    void boxShowsPictures() {
        SkipWithoutSvg();
        const FrmAboutvex box(folder_.path(), guide(), nullptr);
        // Compares 32 by 32 renderings, so two icons drawing the same picture count as equal.
        QCOMPARE(Picture(box.windowIcon()), Picture(applicationIcon()));
        const QToolButton* homepage = Find<QToolButton>(box, "Command3");
        QVERIFY(homepage);
        QCOMPARE(Picture(homepage->icon()), Picture(browserIcon()));
    }

    void closes_data() {
        QTest::addColumn<QString>("action"); // the button clicked, or "frame"
        QTest::addColumn<bool>("guidePresent");
        QTest::addColumn<QList<QUrl>>("opened");

        const QUrl guide = QUrl::fromLocalFile(folder_.filePath(QStringLiteral("Tebrix.txt")));
        const QUrl mail(QStringLiteral("mailto:%1?Subject=Tebrix%20program").arg(makerEmail()));
        QTest::newRow("doc") << "Command2" << true << QList<QUrl>{guide};
        // With the guide missing the same address is still handed over, and no message may appear,
        // as closes checks through otherModal.
        QTest::newRow("doc, guide missing") << "Command2" << false << QList<QUrl>{guide};
        QTest::newRow("homepage") << "Command3" << true << QList<QUrl>{QUrl(makerHomePage())};
        QTest::newRow("e-mail") << "Command4" << true << QList<QUrl>{mail};
        QTest::newRow("ok") << "Command1" << true << QList<QUrl>{};
        // "frame" closes the window handle, as the window frame's close button would.
        QTest::newRow("frame") << "frame" << true << QList<QUrl>{};
    }

    void closes() {
        QFETCH(QString, action);
        QFETCH(bool, guidePresent);
        QFETCH(QList<QUrl>, opened);
        // Runs before the box is built, so the box sees the file as the row wants it.
        QVERIFY(SetGuidePresent(guidePresent));

        const UrlRecorder recorder;
        FrmAboutvex box(folder_.path(), guide(), nullptr);
        const Outcome outcome = runModal(box, [&] {
            if (action == QLatin1String("frame"))
                box.windowHandle()->close();
            else if (auto* button = Find<QAbstractButton>(box, action))
                QTest::mouseClick(button, Qt::LeftButton);
        });
        QVERIFY(outcome.closedByAct);
        QVERIFY(!outcome.otherModal);
        QCOMPARE(recorder.urls, opened);
    }

    void keysCloseTheBox_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Enter") << Qt::Key_Enter;
        QTest::newRow("Escape") << Qt::Key_Escape;
    }

    void keysCloseTheBox() {
        QFETCH(Qt::Key, key);
        const UrlRecorder recorder;
        FrmAboutvex box(folder_.path(), guide(), nullptr);
        auto* ok = Find<QPushButton>(box, "Command1");
        QVERIFY(ok);
        bool okReady = false;
        const Outcome outcome = runModal(box, [&] {
            // Return and Enter act on the default button and Escape rejects, so each key is sent
            // to the focused widget only after checking that this is Ok and that Ok is the
            // default.
            okReady = QTest::qWaitForWindowActive(&box) && QApplication::focusWidget() == ok &&
                      ok->isDefault();
            QTest::keyClick(QApplication::focusWidget(), key);
        });
        QVERIFY(okReady);
        QVERIFY(outcome.closedByAct);
        QVERIFY(!outcome.otherModal);
        QCOMPARE(recorder.urls, QList<QUrl>());
    }

    void openingsRunInTheProgramFolder_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("doc") << "Command2";
        QTest::newRow("homepage") << "Command3";
        QTest::newRow("e-mail") << "Command4";
    }

    void openingsRunInTheProgramFolder() {
        QFETCH(QString, button);
        const QString before = QDir::currentPath();
        // Unless the two folders differ, the working-folder check below could pass by chance.
        QVERIFY(QDir(folder_.path()).canonicalPath() != QDir::current().canonicalPath());
        const UrlRecorder recorder;
        FrmAboutvex box(folder_.path(), guide(), nullptr);
        runModal(box,
                 [&] { QTest::mouseClick(Find<QAbstractButton>(box, button), Qt::LeftButton); });
        QCOMPARE(recorder.workingFolders, QStringList{QDir(folder_.path()).canonicalPath()});
        // The process's own working folder is back as it was once the opening is done.
        QCOMPARE(QDir::currentPath(), before);
    }

    // A window on a folder named on the command line: the guide is the program's own, and
    // the shell still starts in the folder of images.
    void docOpensTheGuideItIsGiven() {
        // The file need not exist: the recorder only takes the address.
        const QUrl guide = QUrl::fromLocalFile(QStringLiteral("/opt/tebrix/share/doc/Tebrix.txt"));
        const UrlRecorder recorder;
        FrmAboutvex box(folder_.path(), guide, nullptr);
        runModal(box, [&] {
            QTest::mouseClick(Find<QAbstractButton>(box, "Command2"), Qt::LeftButton);
        });
        QCOMPARE(recorder.urls, QList<QUrl>{guide});
        QCOMPARE(recorder.workingFolders, QStringList{QDir(folder_.path()).canonicalPath()});
    }

    // A window on the program's own folder opens the program's guide too: the installed one
    // for an installed program, whatever the folder holds.
    void docOfTheProgramFolderIsTheProgramGuide() {
        QVERIFY(SetGuidePresent(true));
        const UrlRecorder recorder;
        MainForm form(folder_.path());
        // The timer runs within the loop that Command1_Click is expected to open for the box: it
        // clicks Doc once the box is modal and closes any other modal window.
        QTimer answer;
        connect(&answer, &QTimer::timeout, [] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<FrmAboutvex*>(modal))
                QTest::mouseClick(Find<QAbstractButton>(*box, "Command2"), Qt::LeftButton);
            else if (modal != nullptr)
                modal->close();
        });
        answer.start(10);
        form.Command1_Click();
        QCOMPARE(recorder.urls, QList<QUrl>{programGuideUrl()});
        // Holds only while the two addresses differ, so that the first compare tells the program's
        // guide from folder_'s Tebrix.txt, which exists here.
        QVERIFY(programGuideUrl() != guide());
    }

    void ownerTakesNoInputWhileShown() {
        Owner owner;
        const QSignalSpy clicks(owner.button, &QPushButton::clicked);
        FrmAboutvex box(folder_.path(), guide(), &owner.window);
        const QWidget* modal = nullptr;
        // Starts at -1, so an act that never ran fails the compare.
        qsizetype clicksWhileShown = -1;
        runModal(box, [&] {
            modal = QApplication::activeModalWidget();
            owner.clickButton();
            clicksWhileShown = clicks.count();
        });
        QCOMPARE(modal, &box);
        QCOMPARE(clicksWhileShown, 0);

        // Once the box is closed nothing is modal and the same click must reach the button.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        owner.clickButton();
        QCOMPARE(clicks.count(), 1);
    }

    void centredOnOwner() {
        Owner owner;
        FrmAboutvex box(folder_.path(), guide(), &owner.window);
        QPoint offset;
        runModal(box, [&] {
            // Measured while the box is shown, when exec() has placed it.
            offset = box.frameGeometry().center() - owner.window.frameGeometry().center();
        });
        // Halving odd sizes may leave a pixel either way.
        QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
                 qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
    }

private:
    // Looks up by object name among all descendants of the box.
    template <typename Control> static Control* Find(const QWidget& box, const QString& name) {
        return box.findChild<Control*>(name);
    }

    static void SkipWithoutSvg() {
        if (!QImageReader::supportedImageFormats().contains("svg"))
            QSKIP("Qt cannot draw SVG here (no svg plugin)");
    }

    static QImage Picture(const QIcon& icon) { return icon.pixmap(32, 32).toImage(); }

    static bool HasOpaquePixel(const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0)
                    return true;
        return false;
    }

    QUrl guide() const {
        return QUrl::fromLocalFile(folder_.filePath(QStringLiteral("Tebrix.txt")));
    }

    bool SetGuidePresent(bool present) {
        QFile guide(folder_.filePath(QStringLiteral("Tebrix.txt")));
        // Opening for writing creates an empty file; an absent file counts as removed.
        return present ? guide.open(QIODevice::WriteOnly) : !guide.exists() || guide.remove();
    }

    // Removed with the test object and shared by all its slots and rows, so a test that depends on
    // the guide file sets it itself.
    QTemporaryDir folder_;
};

// The registration must stay on a line of its own for CMake to make the class a test.
REGISTER_UI_TEST(TestAbout);

#include "tst_about.moc"
