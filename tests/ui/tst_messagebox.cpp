#include "Deadline.h"
#include "UiTests.h"
#include "launch/Messages.h"
#include "ui/window/MessageDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace ui;

namespace {

// What a user can do with a message box while it is shown.
struct Reach {
    QString caption;
    bool okOnly = false;
    bool boxOnScreen = false;
    bool okOnScreen = false;
    bool okHasFocus = false;
    QString selectedByMouse;
    QString copiedByKeyboard;
    bool closedByClickOnOk = false;
};

// The widget that shows the text: a label, or the view that scrolls a long text.
QWidget* textHolder(MessageDialog& box) {
    return box.findChild<QWidget*>(QStringLiteral("MessageText"));
}

QString selectedTextIn(QWidget* holder) {
    if (auto* view = qobject_cast<QPlainTextEdit*>(holder))
        return view->textCursor().selectedText();
    if (auto* label = qobject_cast<QLabel*>(holder))
        return label->selectedText();
    return {};
}

// Drags from the text's top left corner a few lines down and across.
void dragOver(QWidget* holder) {
    auto* view = qobject_cast<QPlainTextEdit*>(holder);
    QWidget* target = view != nullptr ? view->viewport() : holder;
    const QPoint from(4, 4);
    const QPoint to(target->width() / 2, qMin(target->height() - 4, 40));
    QTest::mousePress(target, Qt::LeftButton, {}, from);
    QTest::mouseMove(target, to);
    QTest::mouseRelease(target, Qt::LeftButton, {}, to);
}

void inspect(MessageDialog& box, Reach& reach) {
    const QRect available = box.screen()->availableGeometry();
    QAbstractButton* ok = box.okButton();
    reach.caption = box.windowTitle();
    reach.okOnly = box.findChildren<QAbstractButton*>().size() == 1 && ok != nullptr;
    reach.boxOnScreen = available.contains(box.frameGeometry());
    if (ok == nullptr)
        return;
    reach.okOnScreen = available.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()));

    reach.okHasFocus = QTest::qWaitForWindowActive(&box) && QApplication::focusWidget() == ok;
    if (QWidget* holder = textHolder(box)) {
        dragOver(holder);
        reach.selectedByMouse = selectedTextIn(holder);
    }

    // The keyboard alone: from the OK button, Tab to the text.
    ok->setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(ok, Qt::Key_Tab);
    if (QWidget* focus = QApplication::focusWidget(); focus != nullptr && focus != ok) {
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
        reach.copiedByKeyboard = QApplication::clipboard()->text();
    }

    const QPoint okCentre = ok->mapTo(&box, ok->rect().center());
    QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, okCentre);
    reach.closedByClickOnOk = !box.isVisible();
}

// Shows the box as the launcher does and does what a user would while it is up. The box
// is closed in any case, so a fault fails the test instead of leaving it waiting.
Reach showAndReach(const QString& text) {
    Reach reach;
    QTimer::singleShot(0, [&reach] {
        auto* box = qobject_cast<MessageDialog*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        inspect(*box, reach);
        box->close();
    });
    showMessageBox(nullptr, text);
    return reach;
}

} // namespace

class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    void textCanBeReadSelectedAndCopied_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("short, with CR LF") << launch::shortNameErrorText();
        QTest::newRow("long command line")
            << QStringLiteral("ZAMP --option value ").repeated(2000) + "'/games/a b.gb' -cgb";
        QTest::newRow("one long word") << QStringLiteral("x").repeated(40000);
        QTest::newRow("many lines") << QStringLiteral("a line\n").repeated(2000);
        QTest::newRow("a million characters in one word") << QStringLiteral("x").repeated(1000000);
        QTest::newRow("a million-character command")
            << QStringLiteral("ZAMP --option value ").repeated(50000) + "'/games/a b.gb'";
        QTest::newRow("spaces leading, trailing and repeated")
            << QStringLiteral("  ./game.gb  -cgb   ");
    }

    void textCanBeReadSelectedAndCopied() {
        QFETCH(QString, text);
        // Many times what the longest text takes to show, even on a loaded machine.
        const Deadline showsInTime(120);
        const Reach reach = showAndReach(text);
        QCOMPARE(reach.caption, "Tebrix");
        QVERIFY(reach.okOnly);
        QVERIFY(reach.boxOnScreen);
        QVERIFY(reach.okOnScreen);
        QVERIFY(reach.okHasFocus);
        QVERIFY(!reach.selectedByMouse.isEmpty());
        // Copied with Linux's line ends.
        QCOMPARE(reach.copiedByKeyboard, QString(text).replace("\r\n", "\n"));
        QVERIFY(reach.closedByClickOnOk);
    }

    void keysClose_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    void keysClose() {
        QFETCH(int, key);
        bool closed = false;
        QTimer::singleShot(0, [&closed, key] {
            QWidget* box = QApplication::activeModalWidget();
            if (box == nullptr || !QTest::qWaitForWindowActive(box))
                return;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            closed = !box->isVisible();
            box->close();
        });
        showMessageBox(nullptr, QStringLiteral("Closed by a key"));
        QVERIFY(closed);
    }

    // A key that was already down when the box opened (the Return that started a launch which
    // failed) reaches the box only as repeats: they must not press its buttons, while a fresh
    // press does. Events as the window system delivers them, each a letter and a timestamp:
    // P a press, R a release, p and r the same flagged as auto-repeats.
    void keyHeldFromBeforeLeavesTheBoxOpen_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("events");
        QTest::addColumn<bool>("closes");
        // clang-format off
        QTest::newRow("Return pressed") << int(Qt::Key_Return) << "P10 R90" << true;
        QTest::newRow("Return held, repeats flagged") << int(Qt::Key_Return) << "p700 p740 p780" << false;
        QTest::newRow("Return held, repeats unflagged") << int(Qt::Key_Return) << "R700 P700 R740 P740" << false;
        QTest::newRow("Return held, released") << int(Qt::Key_Return) << "p700 p740 R760" << false;
        QTest::newRow("Return held, released, pressed again") << int(Qt::Key_Return) << "p700 R760 P900" << true;
        QTest::newRow("Enter held, repeats flagged") << int(Qt::Key_Enter) << "p700 p740" << false;
        QTest::newRow("Space held, released") << int(Qt::Key_Space) << "p700 p740 R760" << false;
        QTest::newRow("Space pressed") << int(Qt::Key_Space) << "P10 R90" << true;
        QTest::newRow("Escape held, repeats flagged") << int(Qt::Key_Escape) << "p700 p740" << false;
        QTest::newRow("Escape pressed") << int(Qt::Key_Escape) << "P10" << true;
        // clang-format on
    }

    void keyHeldFromBeforeLeavesTheBoxOpen() {
        QFETCH(int, key);
        QFETCH(QString, events);
        QFETCH(bool, closes);
        bool closed = false;
        QTimer::singleShot(0, [&closed, key, events] {
            QWidget* box = QApplication::activeModalWidget();
            if (box == nullptr || !QTest::qWaitForWindowActive(box))
                return;
            QWidget* focus = box->focusWidget();
            for (const QString& event : events.split(' ')) {
                const QChar kind = event.front();
                const bool press = kind.toUpper() == 'P';
                QKeyEvent keyEvent(press ? QEvent::KeyPress : QEvent::KeyRelease, key,
                                   Qt::NoModifier, key == Qt::Key_Space ? " " : "", kind.isLower());
                keyEvent.setTimestamp(event.mid(1).toULongLong());
                QApplication::sendEvent(focus, &keyEvent);
            }
            closed = !box->isVisible();
            box->close();
        });
        showMessageBox(nullptr, QStringLiteral("Closed by a fresh key press only"));
        QCOMPARE(closed, closes);
    }

    // A short text ("ZAMP", the command line of a launch whose image went missing) must not
    // leave the caption too little room: a window manager's title bar holds the caption in its
    // title font and, beside it, six squares of its own height (the icon, minimize, maximize,
    // close, and the padding around the caption and between the buttons).
    void boxIsAsWideAsItsCaption_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("a word") << "ZAMP";
        QTest::newRow("a letter") << "x";
    }

    void boxIsAsWideAsItsCaption() {
        QFETCH(QString, text);
        int width = 0;
        int needed = 0;
        QTimer::singleShot(0, [&width, &needed] {
            QWidget* box = QApplication::activeModalWidget();
            if (box == nullptr)
                return;
            const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
            needed = title.horizontalAdvance(box->windowTitle()) +
                     6 * box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
            width = box->width();
            box->close();
        });
        showMessageBox(nullptr, text);
        QVERIFY2(
            width >= needed,
            qPrintable(QStringLiteral("%1 px wide, the caption needs %2").arg(width).arg(needed)));
    }
};

REGISTER_UI_TEST(TestMessageBox);
#include "tst_messagebox.moc"
