#include "ui/ReadingPage.h"

#include "catalogue/GameList.h"

#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace ui {

ReadingPage::ReadingPage(QWidget* parent)
    : QWidget(parent), text_(new QLabel(this)), bar_(new QProgressBar(this)) {
    setObjectName(QStringLiteral("ReadingPage"));
    // Focus rests here while the list is away, so a screen reader reads what goes on.
    setFocusPolicy(Qt::StrongFocus);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignCenter);
    bar_->setTextVisible(false);
    bar_->setAccessibleName(tr("Reading the folder"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(text_);
    layout->addWidget(bar_);
    layout->addStretch();
}

void ReadingPage::showProgress(const catalogue::ReadProgress& progress) {
    const QString text = progress.listed ? tr("Reading the folder… %L1 of %L2")
                                               .arg(progress.read.load())
                                               .arg(progress.images.load())
                                         : tr("Reading the folder…");
    if (text == text_->text())
        return;
    text_->setText(text);
    setAccessibleName(text);
    // Until the listing is done there is no count: the bar shows that work goes on.
    bar_->setRange(0, progress.listed ? int(std::min<std::size_t>(progress.images, INT_MAX)) : 0);
    bar_->setValue(int(std::min<std::size_t>(progress.read, INT_MAX)));
}

void ReadingPage::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(event->button());
    QWidget::mousePressEvent(event);
}

} // namespace ui
