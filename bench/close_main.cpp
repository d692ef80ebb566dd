// Starts a window on the folder given as main() does, asks it to close as soon as it is
// shown, as a window manager would, and ends as main() does. Prints the moment of the
// close request (CLOCK_MONOTONIC, in ns), so that whoever started it can time the rest.
#include "common/MallocArenas.h"
#include "ui/background/RunUntilClosed.h"
#include "ui/window/MainForm.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

class CloseWhenShown : public QObject {
public:
    explicit CloseWhenShown(QWidget& window) : window_(window) { window_.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("%lld\n", (long long)now.tv_sec * 1'000'000'000LL + now.tv_nsec);
                std::fflush(stdout);
                window_.close();
            });
        return false;
    }

private:
    QWidget& window_;
};

} // namespace

int main(int argc, char** argv) {
    common::limitMallocArenas(); // as the program does
    if (argc != 2) {
        std::fprintf(stderr, "Usage: tebrix_bench_close FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::MainForm form(QString::fromLocal8Bit(argv[1]));
    const CloseWhenShown closer(form);
    form.showWhenReady();
    return ui::runUntilClosed();
}
