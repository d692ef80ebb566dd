#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace catalogue {
struct ReadProgress;
}

namespace ui {

// Takes the game list's place while a long read goes on: says that the folder is being
// read and how far, in words a screen reader reads and with a progress bar. It reports
// mouse presses as the list does, so a right press reads the folder again here too.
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
    QLabel* text_;
    QProgressBar* bar_;
};

} // namespace ui
