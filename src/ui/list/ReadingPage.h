#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace catalogue {
struct ReadProgress;
}

namespace ui {

// Takes the game list's place while a long read goes on: says that the folder is being
// read and, on a line of its own, how far, in words a screen reader reads and with a
// progress bar. In the list's narrow place the whole sentence would wrap inside the count. It
// reports mouse presses as the list does, so a right press reads the folder again here too.
class ReadingPage : public QWidget {
    Q_OBJECT

public:
    explicit ReadingPage(QWidget* parent);

    void showProgress(const catalogue::ReadProgress& progress);

signals:
    void mouseDown(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* heading_;
    QLabel* count_;
    QProgressBar* bar_;
};

} // namespace ui
