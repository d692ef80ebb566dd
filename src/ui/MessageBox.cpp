#include "ui/MessageBox.h"

#include "common/Application.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QtMath>

#include <limits>

namespace ui {

namespace {

constexpr Qt::TextInteractionFlags kSelectable =
    Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
// The widest a scrolling text gets, in average characters: lines any longer are hard to
// follow with the eye.
constexpr int kMostColumns = 100;
constexpr int kUnbounded = std::numeric_limits<int>::max() / 2;

// The room a message's text may take on the screen: half its height, and of its width what
// QMessageBox wraps a long text at (on Linux). The rest is left for the button, the margins
// and the frame.
QSize textRoom(const QScreen& screen) {
    const QSize available = screen.availableGeometry().size();
    return QSize(qMin(available.width() / 2, 500), available.height() / 2);
}

QSize wrappedSize(const QFontMetrics& metrics, const QString& text, int width, int flags) {
    return metrics.boundingRect(QRect(0, 0, width, kUnbounded), flags, text).size();
}

bool fitsAsLabel(const QLabel& label, const QString& text, QSize room) {
    const QSize needed = wrappedSize(label.fontMetrics(), text, room.width(), Qt::TextWordWrap);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// Puts a read-only scrolling view of the text where the box's label stands, sized to what
// the screen has room for. The box keeps the text (for assistive technology, and for
// whoever reads text()); the hidden label takes no room.
void showScrolling(QMessageBox& box, QLabel& label, const QString& text, const QScreen& screen) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(&label), &row, &column, &rows, &columns);

    auto* view = new QPlainTextEdit(&box);
    view->setObjectName(QStringLiteral("MessageText"));
    view->setReadOnly(true);
    view->setTextInteractionFlags(kSelectable);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->setFont(label.font());
    view->setPlainText(text);

    const QSize available = screen.availableGeometry().size();
    const QFontMetrics metrics = view->fontMetrics();
    const int frame = 2 * (view->frameWidth() + qCeil(view->document()->documentMargin()));
    const int width = qMin(available.width() * 2 / 3, metrics.averageCharWidth() * kMostColumns);
    const int textHeight =
        wrappedSize(metrics, text, width - frame, Qt::TextWrapAnywhere).height() + frame;
    view->setFixedSize(width, qMin(textHeight, textRoom(screen).height()));

    label.hide();
    grid->addWidget(view, row, column, rows, columns);
}

} // namespace

void showMessageBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, common::ApplicationTitle(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(kSelectable);
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    // The label is Qt's own, found by the name it has had since Qt 4; without it the box
    // still shows its text, only not selectable by keyboard.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        // Within reach of Tab, not only of a click, so the keyboard alone can select.
        label->setFocusPolicy(Qt::StrongFocus);
        if (screen != nullptr && !fitsAsLabel(*label, text, textRoom(*screen)))
            showScrolling(box, *label, text, *screen);
    }
    box.button(QMessageBox::Ok)->setFocus();
    box.exec();
}

} // namespace ui
