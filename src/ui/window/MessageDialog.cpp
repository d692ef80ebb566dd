#include "ui/window/MessageDialog.h"

#include "common/Application.h"
#include "ui/access/WindowAccessibility.h"
#include "ui/window/ElidedTextView.h"
#include "ui/window/HeldKeys.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QtMath>

#include <limits>

namespace ui {

namespace {

constexpr Qt::TextInteractionFlags kSelectable =
    Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
// The widest a scrolling text gets, in average characters: lines any longer are hard to
// follow with the eye.
constexpr int kMostColumns = 100;
// What Qt's message box wraps a long text at on Linux.
constexpr int kWidestLabel = 500;
constexpr int kUnbounded = std::numeric_limits<int>::max() / 2;

// The room a message's text may take on the screen: half its height, and of its width what
// a message box wraps at. The rest is left for the button, the margins and the frame.
QSize textRoom(const QScreen& screen) {
    const QSize available = screen.availableGeometry().size();
    return QSize(qMin(available.width() / 2, kWidestLabel), available.height() / 2);
}

QSize wrappedSize(const QFontMetrics& metrics, const QString& text, int width, int flags) {
    return metrics.boundingRect(QRect(0, 0, width, kUnbounded), flags, text).size();
}

QLabel* createLabel(const QString& text, QSize room, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(kSelectable);
    // Within reach of Tab, not only of a click, so the keyboard alone can select.
    label->setFocusPolicy(Qt::StrongFocus);
    label->setFixedWidth(
        wrappedSize(label->fontMetrics(), text, room.width(), Qt::TextWordWrap).width() + 1);
    return label;
}

// A read-only scrolling view of the text, sized to what the screen has room for.
QPlainTextEdit* createScrollingView(const QString& text, const QScreen& screen, QWidget* parent) {
    auto* view = new ElidedTextView(text, parent);
    view->setTextInteractionFlags(kSelectable);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    const QSize available = screen.availableGeometry().size();
    const QFontMetrics metrics = view->fontMetrics();
    const int frame = 2 * (view->frameWidth() + qCeil(view->document()->documentMargin()));
    const int width = qMin(available.width() * 2 / 3, metrics.averageCharWidth() * kMostColumns);
    const int textHeight =
        wrappedSize(metrics, view->toPlainText(), width - frame, Qt::TextWrapAnywhere).height() +
        frame;
    view->setFixedSize(width, qMin(textHeight, textRoom(screen).height()));
    return view;
}

// The width a window manager's title bar takes for the box's caption: the caption in the
// title font and, beside it, six squares of the bar's height (the icon, minimize, maximize and
// close, and the padding around the caption and between the buttons; Openbox needs that
// much). A box narrower than that cuts its caption off, or hides it.
int captionWidth(const QWidget& box) {
    const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    return title.horizontalAdvance(box.windowTitle()) +
           6 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
}

// The keys that press the box's buttons or close it count only when pressed afresh: a key
// that was down when the box opened (the Return that started a launch which failed at once)
// would else press OK with its first repeat.
class FreshKeysOnly : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool press = event->type() == QEvent::KeyPress;
        if (press || event->type() == QEvent::KeyRelease) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (!pressesTheBox(key.key()))
                return false;
            if (press)
                return !keys_.isFirstPress(key);
            keys_.noteRelease(key);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool pressesTheBox(int key) {
        return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space ||
               key == Qt::Key_Escape;
    }

    HeldKeys keys_;
};

bool fitsAsLabel(const QFontMetrics& metrics, const QString& text, QSize room) {
    // Far more than a screen holds: measured, it would take as long as the view's layout.
    if (text.size() > ElidedTextView::kShownWhole)
        return false;
    const QSize needed = wrappedSize(metrics, text, room.width(), Qt::TextWordWrap);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

} // namespace

MessageDialog::MessageDialog(QWidget* parent, const QString& text) : QDialog(parent), text_(text) {
    readClassAs(staticMetaObject, QAccessible::AlertMessage);
    setObjectName(QStringLiteral("MessageBox"));
    setWindowTitle(common::ApplicationTitle());
    setModal(true);
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    QWidget* textHolder = createTextHolder(*screen);
    layout->addWidget(textHolder);
    layout->addWidget(buttons);
    const QMargins margins = layout->contentsMargins();
    buttons->setMinimumWidth(captionWidth(*this) - margins.left() - margins.right());
    auto* freshKeys = new FreshKeysOnly(this);
    ok_->installEventFilter(freshKeys);
    textHolder->installEventFilter(freshKeys);
    ok_->setFocus();
}

QWidget* MessageDialog::createTextHolder(const QScreen& screen) {
    QWidget* holder = fitsAsLabel(fontMetrics(), text_, textRoom(screen))
                          ? static_cast<QWidget*>(createLabel(text_, textRoom(screen), this))
                          : createScrollingView(text_, screen, this);
    holder->setObjectName(QStringLiteral("MessageText"));
    return holder;
}

void MessageDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Screen readers announce a message box when it says it is up, as Qt's own does.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void showMessageBox(QWidget* parent, const QString& text) {
    MessageDialog box(parent, text);
    box.exec();
}

void showMessageBoxLater(QWidget* parent, const QString& text) {
    QMetaObject::invokeMethod(
        parent, [parent, text] { showMessageBox(parent, text); }, Qt::QueuedConnection);
}

} // namespace ui
