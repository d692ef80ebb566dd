#include "WindowSteps.h"

#include "ui/MainForm.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QMouseEvent>

#include <cstdio>
#include <cstdlib>

namespace {

class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
    ~PaintWatch() override { widget_->removeEventFilter(this); }
    bool painted() const { return painted_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        painted_ = painted_ || event->type() == QEvent::Paint;
        return false;
    }

private:
    QWidget* widget_;
    bool painted_ = false;
};

// A window that never paints would hang the benchmark; it is a failure instead.
void RunUntilPainted(QWidget* widget) {
    const PaintWatch watch(widget);
    QElapsedTimer waited;
    waited.start();
    while (!watch.painted()) {
        QCoreApplication::processEvents();
        if (waited.elapsed() > 60'000) {
            std::fprintf(stderr, "The game list was not painted within a minute\n");
            std::abort();
        }
    }
}

} // namespace

QListView* GameListOf(MainForm& form) {
    return form.findChild<QListView*>(QStringLiteral("List1"));
}

std::unique_ptr<MainForm> StartUp(const QString& folder) {
    auto form = std::make_unique<MainForm>(folder);
    form->show();
    RunUntilPainted(GameListOf(*form)->viewport());
    return form;
}

void Refill(MainForm& form) {
    QListView* list = GameListOf(form);
    QWidget* viewport = list->viewport();
    const QPointF at(viewport->width() / 2, viewport->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &press);
    // Asking where a row is runs the pending layout, as the paint event would.
    list->visualRect(list->model()->index(0, 0));
}

void PaintGameList(MainForm& form) {
    RunUntilPainted(GameListOf(form)->viewport());
}

void ShowRow(MainForm& form, int row) {
    QListView* list = GameListOf(form);
    list->scrollTo(list->model()->index(row, 0));
    QCoreApplication::processEvents();
}

void Select(MainForm& form, int row) {
    QListView* list = GameListOf(form);
    list->setCurrentIndex(list->model()->index(row, 0));
}
