#include "ui/list/ReadingPage.h"

#include "catalogue/ReadProgress.h"

#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace ui {

ReadingPage::ReadingPage(QWidget* parent)
    : QWidget(parent), heading_(new QLabel(this)), count_(new QLabel(this)),
      bar_(new QProgressBar(this)) {
    setObjectName(QStringLiteral("ReadingPage"));
    // Focus rests here while the list is away, so a screen reader reads what goes on.
    setFocusPolicy(Qt::StrongFocus);
    for (QLabel* label : {heading_, count_}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
    }
    bar_->setTextVisible(false);
    bar_->setAccessibleName(tr("Reading the folder"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(heading_);
    layout->addWidget(count_);
    layout->addWidget(bar_);
    layout->addStretch();
}

void ReadingPage::showProgress(const catalogue::ReadProgress& progress) {
    const QString count =
        progress.listed ? tr("%L1 of %L2").arg(progress.read.load()).arg(progress.images.load())
                        : QString();
    // The texts come with the first progress shown: a hidden page is not laid out.
    if (count == count_->text() && !heading_->text().isEmpty())
        return;
    heading_->setText(tr("Reading the folder…"));
    count_->setText(count);
    count_->setVisible(!count.isEmpty());
    setAccessibleName(count.isEmpty() ? heading_->text() : heading_->text() + u' ' + count);
    // Until the listing is done there is no count: the bar shows that work goes on.
    bar_->setRange(0, progress.listed ? int(std::min<std::size_t>(progress.images, INT_MAX)) : 0);
    bar_->setValue(int(std::min<std::size_t>(progress.read, INT_MAX)));
}

void ReadingPage::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(event->button());
    QWidget::mousePressEvent(event);
}

} // namespace ui
