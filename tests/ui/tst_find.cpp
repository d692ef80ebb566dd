// Finding a game: Ctrl+F opens a field over the bottom of the list, and what is typed there
// selects the next game whose title or file name holds it.
#include "CartridgeImages.h"
#include "ModalWatcher.h"
#include "StandInEmulator.h"
#include "UiTests.h"
#include "catalogue/GameEntry.h"
#include "catalogue/GameSort.h"
#include "settings/OptionSettings.h"
#include "settings/OptionStore.h"
#include "ui/list/GameFinder.h"
#include "ui/window/MainForm.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace ui;

namespace {

// Types text as a keyboard does, also letters that have no key of their own in Qt Test.
void typeText(QWidget* widget, const QString& text) {
    for (const QChar letter : text) {
        if (letter.unicode() < 0x80)
            QTest::keyClick(widget, char(letter.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(letter),
                                Qt::NoModifier);
    }
}

} // namespace

class TestFind : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typingSelectsTheNextGameThatHoldsIt_data();
    void typingSelectsTheNextGameThatHoldsIt();
    void searchStartsAtTheSelectedGame();
    void noMatchSaysSoAndKeepsTheSelection();
    void escapeClosesAndKeepsTheSelection();
    void returnInTheListPlaysTheFoundGame();
    void fieldLiesOverTheListWhichKeepsItsSize();
    void screenReadersHearTheFieldAndTheFoundGame();
    void typeAheadInTheListStays();
    void longListIsFoundInOnceItsIndexIsIn();

private:
    void openForm();
    void settle();
    QListView* list() const { return form_->findChild<QListView*>("List1"); }
    QLineEdit* field() const { return form_->findChild<QLineEdit*>("FindField"); }
    QLineEdit* openField();
    QString selectedFileName() const;
    void pressKeys(const QStringList& keys);

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<StandInEmulator> emulator_;
    std::unique_ptr<MainForm> form_;
};

void TestFind::init() {
    QFile::remove(settings::openOptionStore()->fileName());
    folder_ = std::make_unique<QTemporaryDir>();
    const QDir dir(folder_->path());
    // In list order: ALPHA, DR MARIO, SUPER MARIO, TETRIS, ŠKODA (0x8A is Š in Windows-1252).
    writeImage(dir, "alpha.gb", ImageBytes().title("ALPHA").bytes());
    writeImage(dir, "dr.gb", ImageBytes().title("DR MARIO").bytes());
    writeImage(dir, "super.gbc", ImageBytes().title("SUPER MARIO").bytes());
    writeImage(dir, "falling blocks version.gb", ImageBytes().title("TETRIS").bytes());
    writeImage(dir, "car.gb", ImageBytes().title("\x8AKODA").bytes());
    emulator_ = std::make_unique<StandInEmulator>();
    emulator_->expectStart();
    openForm();
}

void TestFind::cleanup() {
    form_.reset();
    emulator_.reset();
}

void TestFind::openForm() {
    form_ = std::make_unique<MainForm>(folder_->path());
    form_->showWhenReady();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    settle();
}

void TestFind::settle() {
    QVERIFY(QTest::qWaitFor([this] { return !form_->isReading(); }, 10000));
}

QLineEdit* TestFind::openField() {
    QTest::keyClick(list(), Qt::Key_F, Qt::ControlModifier);
    QLineEdit* found = field();
    if (found != nullptr && !found->isVisible())
        return nullptr;
    return found;
}

QString TestFind::selectedFileName() const {
    const QModelIndexList selected = list()->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : selected.first().data().toString().mid(45);
}

// Text to type, or the name of a key: Return, F3, Shift+F3, Escape. Each step waits until
// the window has answered it.
void TestFind::pressKeys(const QStringList& keys) {
    for (const QString& key : keys) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        if (key == "Return")
            QTest::keyClick(focused, Qt::Key_Return);
        else if (key == "F3")
            QTest::keyClick(focused, Qt::Key_F3);
        else if (key == "Shift+F3")
            QTest::keyClick(focused, Qt::Key_F3, Qt::ShiftModifier);
        else if (key == "Escape")
            QTest::keyClick(focused, Qt::Key_Escape);
        else
            typeText(focused, key);
        QVERIFY(QTest::qWaitFor([this] { return !form_->isReading(); }, 10000));
    }
}

void TestFind::typingSelectsTheNextGameThatHoldsIt_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("selected");
    // The first game, alpha.gb, is selected at start-up.
    // clang-format off
    QTest::newRow("a word from the middle of a title") << QStringList{"mario"} << "dr.gb";
    QTest::newRow("letters of another case") << QStringList{"MaRiO"} << "dr.gb";
    QTest::newRow("a word from the middle of a file name") << QStringList{"blocks"} << "falling blocks version.gb";
    QTest::newRow("a code-page letter of another case") << QStringList{"škod"} << "car.gb";
    QTest::newRow("Return goes to the next") << QStringList{"mario", "Return"} << "super.gbc";
    QTest::newRow("F3 goes to the next") << QStringList{"mario", "F3"} << "super.gbc";
    QTest::newRow("the next after the last is the first") << QStringList{"mario", "Return", "Return"} << "dr.gb";
    QTest::newRow("Shift+F3 goes to the one before") << QStringList{"mario", "Return", "Shift+F3"} << "dr.gb";
    QTest::newRow("the one before the first is the last") << QStringList{"mario", "Shift+F3"} << "super.gbc";
    QTest::newRow("more letters narrow it") << QStringList{"r", "io", "Return"} << "super.gbc";
    // clang-format on
}

void TestFind::typingSelectsTheNextGameThatHoldsIt() {
    QFETCH(QStringList, keys);
    QFETCH(QString, selected);
    QCOMPARE(selectedFileName(), "alpha.gb");
    QVERIFY(openField());
    pressKeys(keys);
    QTRY_COMPARE(selectedFileName(), selected);
    // The status bar follows, as it follows a click.
    QTRY_COMPARE(form_->findChild<QLabel*>("FileNamePanel")->text(), selected);
}

void TestFind::searchStartsAtTheSelectedGame() {
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                      list()->visualRect(list()->model()->index(2, 0)).center());
    settle();
    QCOMPARE(selectedFileName(), "super.gbc");
    QVERIFY(openField());
    pressKeys({"mario"});
    QTest::qWait(100);
    QCOMPARE(selectedFileName(), "super.gbc");
    pressKeys({"Return"});
    QTRY_COMPARE(selectedFileName(), "dr.gb");
}

void TestFind::noMatchSaysSoAndKeepsTheSelection() {
    QLineEdit* find = openField();
    QVERIFY(find);
    const QColor plain = find->palette().color(QPalette::Base);
    pressKeys({"mario"});
    QTRY_COMPARE(selectedFileName(), "dr.gb");
    QCOMPARE(find->palette().color(QPalette::Base), plain);
    pressKeys({"x"});
    // Red: more red than the plain field, and redder than it is green or blue.
    QTRY_VERIFY(find->palette().color(QPalette::Base) != plain);
    const QColor tint = find->palette().color(QPalette::Base);
    QVERIFY2(tint.red() > tint.green() + 40 && tint.red() > tint.blue() + 40,
             qPrintable(tint.name()));
    QVERIFY(find->accessibleDescription().contains("No game"));
    QCOMPARE(selectedFileName(), "dr.gb");
    pressKeys({"Return", "F3", "Shift+F3"});
    QCOMPARE(selectedFileName(), "dr.gb");
    // Back to a text that is found: the tint goes.
    QTest::keyClick(find, Qt::Key_Backspace);
    QTRY_COMPARE(find->palette().color(QPalette::Base), plain);
    QVERIFY(!find->accessibleDescription().contains("No game"));
}

void TestFind::escapeClosesAndKeepsTheSelection() {
    QLineEdit* find = openField();
    QVERIFY(find);
    pressKeys({"tetris"});
    QTRY_COMPARE(selectedFileName(), "falling blocks version.gb");
    pressKeys({"Escape"});
    QVERIFY(!find->isVisible());
    QCOMPARE(selectedFileName(), "falling blocks version.gb");
    QCOMPARE(QApplication::focusWidget(), list());
    // Opened again, it holds the text typed before, all of it selected for a new one.
    QCOMPARE(openField(), find);
    QCOMPARE(find->selectedText(), "tetris");
}

void TestFind::returnInTheListPlaysTheFoundGame() {
    QVERIFY(openField());
    pressKeys({"super", "Escape", "Return"});
    QVERIFY(emulator_->waitForStart());
    QCOMPARE(emulator_->arguments(),
             QByteArrayList({QFile::encodeName(folder_->path() + "/super.gbc")}));
}

void TestFind::fieldLiesOverTheListWhichKeepsItsSize() {
    const QSize window = form_->size();
    const QRect listArea = list()->geometry();
    QLineEdit* find = openField();
    QVERIFY(find);
    QCOMPARE(form_->size(), window);
    QCOMPARE(list()->geometry(), listArea);
    QVERIFY(list()->isVisible());
    QCOMPARE(find->parentWidget(), list()->parentWidget());
    QVERIFY2(listArea.contains(find->geometry()), "the field lies within the list");
    QCOMPARE(find->geometry().bottom(), listArea.bottom());
    QVERIFY(find->height() < listArea.height() / 4);
    QCOMPARE(QApplication::focusWidget(), find);
    // A game found below the field is scrolled into sight above it.
    for (int i = 0; i < 40; ++i)
        writeImage(QDir(folder_->path()), QStringLiteral("more%1.gb").arg(i, 2, 10, QChar('0')),
                   ImageBytes().title("BETA " + QByteArray::number(i + 10)).bytes());
    pressKeys({"Escape"});
    QTest::keyClick(list(), Qt::Key_F5);
    settle();
    QVERIFY(openField());
    pressKeys({"mario"});
    QTRY_COMPARE(selectedFileName(), "dr.gb");
    const QRect found = list()->visualRect(list()->selectionModel()->selectedIndexes().first());
    const QRect fieldInViewport(list()->viewport()->mapFrom(find->parentWidget(), find->pos()),
                                find->size());
    QVERIFY2(found.top() >= 0 && found.bottom() < fieldInViewport.top(),
             qPrintable(QStringLiteral("the game at %1 to %2, the field from %3")
                            .arg(found.top())
                            .arg(found.bottom())
                            .arg(fieldInViewport.top())));
}

// The field is named; the game it finds is selected through the list's own selection, which
// is what a screen reader hears of any selection (atspi_check.py hears it on the bus).
void TestFind::screenReadersHearTheFieldAndTheFoundGame() {
    QLineEdit* find = openField();
    QVERIFY(find);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(find);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), "Find a game");
    QVERIFY(accessible->text(QAccessible::Description).contains("Shift+F3"));
    QSignalSpy selections(list()->selectionModel(), &QItemSelectionModel::selectionChanged);
    pressKeys({"tetris"});
    QCOMPARE(selections.size(), 1);
    QCOMPARE(selections.first().first().value<QItemSelection>().indexes().first().row(), 3);
    QCOMPARE(list()->currentIndex().row(), 3);
}

// A prefix typed in the list itself still jumps to the first title it starts, as before.
void TestFind::typeAheadInTheListStays() {
    list()->setFocus();
    QTest::keyClicks(list(), "su");
    settle();
    QCOMPARE(selectedFileName(), "super.gbc");
    QVERIFY(field() == nullptr || !field()->isVisible());
}

// A list too long for its index to be made at once: what is typed meanwhile is done, in
// order, on an index of the list as it is when the index comes in.
void TestFind::longListIsFoundInOnceItsIndexIsIn() {
    form_.reset();
    QStringList entries;
    for (int i = 0; i < 20000; ++i)
        entries.append(catalogue::makeGameEntry(QStringLiteral("GAME %1").arg(i),
                                                QStringLiteral("game%1.gb").arg(i)));
    catalogue::sortGameEntries(entries);
    QWidget window;
    auto* view = new QListView(&window);
    auto* games = new QStringListModel(entries, view);
    view->setModel(games);
    new GameFinder(view, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
    auto* find = window.findChild<QLineEdit*>("FindField");
    QVERIFY(find && find->hasFocus());
    typeText(find, "game 7");
    QTest::keyClick(find, Qt::Key_Return);
    // The list changes before the index comes in: that index is of the list before.
    games->insertRows(0, 1);
    games->setData(games->index(0), catalogue::makeGameEntry("A GAME 7", "a.gb"));
    QTRY_VERIFY(!view->selectionModel()->selectedIndexes().isEmpty());
    // "A GAME 7" is found first, then the Return goes on to the next, "GAME 7".
    QCOMPARE(view->selectionModel()->selectedIndexes().first().data().toString(),
             catalogue::makeGameEntry("GAME 7", "game7.gb"));
}

REGISTER_UI_TEST(TestFind);
#include "tst_find.moc"
