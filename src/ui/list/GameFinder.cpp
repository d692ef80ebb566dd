#include "ui/list/GameFinder.h"

#include "catalogue/FindIndex.h"
#include "common/BackgroundThreads.h"
#include "ui/list/FindField.h"

#include <QListView>
#include <QShortcut>
#include <QStringListModel>

namespace ui {

namespace {

// Up to this many entries the index is made at once, in a few milliseconds; a longer list's
// takes tens of them, more than a frame, and is made on a thread of its own.
constexpr qsizetype kEntriesIndexedAtOnce = 10'000;

QShortcut* shortcut(QKeySequence keys, QWidget* window) {
    auto* made = new QShortcut(keys, window);
    made->setAutoRepeat(false);
    return made;
}

} // namespace

GameFinder::GameFinder(QListView* list, QWidget* window)
    : QObject(window), list_(list), games_(qobject_cast<QStringListModel*>(list->model())),
      field_(new FindField(list->parentWidget())), post_(this) {
    field_->hide();
    connect(shortcut(QKeySequence(Qt::CTRL | Qt::Key_F), window), &QShortcut::activated, this,
            &GameFinder::open);
    connect(shortcut(QKeySequence(Qt::Key_F3), window), &QShortcut::activated, this,
            [this] { find(Step::Next); });
    connect(shortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), window), &QShortcut::activated, this,
            [this] { find(Step::Previous); });
    connect(field_, &QLineEdit::textEdited, this, [this] { find(Step::Typed); });
    connect(field_, &FindField::nextWanted, this, [this] { find(Step::Next); });
    connect(field_, &FindField::closeWanted, this, &GameFinder::close);
    connect(games_, &QAbstractItemModel::modelReset, this, &GameFinder::forgetIndex);
    connect(games_, &QAbstractItemModel::rowsInserted, this, &GameFinder::forgetIndex);
    connect(games_, &QAbstractItemModel::rowsRemoved, this, &GameFinder::forgetIndex);
    connect(games_, &QAbstractItemModel::rowsMoved, this, &GameFinder::forgetIndex);
    connect(games_, &QAbstractItemModel::layoutChanged, this, &GameFinder::forgetIndex);
    connect(games_, &QAbstractItemModel::dataChanged, this, &GameFinder::forgetIndex);
}

GameFinder::~GameFinder() = default;

// Opened again, the field holds the text typed before, selected, so typing replaces it and
// F3 goes on with it.
void GameFinder::open() {
    placeField();
    field_->show();
    field_->raise();
    field_->setFocus(Qt::ShortcutFocusReason);
    field_->selectAll();
    if (!index_)
        makeIndex();
}

void GameFinder::close() {
    field_->hide();
    waiting_.clear();
    list_->setFocus(Qt::OtherFocusReason);
    forgetIndex();
}

void GameFinder::placeField() {
    const QRect area = list_->geometry();
    const int height = field_->sizeHint().height();
    field_->setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
}

// F3 and Shift+F3 also open a closed field, and go on with its text.
void GameFinder::find(Step step) {
    if (field_->isHidden())
        open();
    if (field_->text().isEmpty()) {
        field_->showFound(true);
        return;
    }
    if (index_) {
        findNow(step);
        return;
    }
    waiting_.push_back(step);
    makeIndex();
}

void GameFinder::findNow(Step step) {
    const QByteArray text = catalogue::foldedForFind(field_->text());
    if (text.isEmpty()) {
        field_->showFound(true);
        return;
    }
    // A text that holds one found nowhere is found nowhere either: no need to look.
    if (!missing_.isEmpty() && text.contains(missing_)) {
        field_->showFound(false);
        return;
    }
    const int selected = selectedRow();
    int row = -1;
    switch (step) {
    case Step::Typed:
        row = index_->next(text, std::max(selected, 0));
        break;
    case Step::Next:
        row = index_->next(text, selected + 1);
        break;
    case Step::Previous:
        row = index_->previous(text, selected - 1);
        break;
    }
    field_->showFound(row >= 0);
    if (row >= 0)
        select(row);
    else
        missing_ = text;
}

void GameFinder::makeIndex() {
    if (making_)
        return;
    const QStringList entries = games_->stringList();
    if (entries.size() > kEntriesIndexedAtOnce) {
        making_ = true;
        const bool started = common::startDetachedRead(
            [entries, send = post_.sender(), generation = generation_, this] {
                auto index = std::make_shared<const catalogue::FindIndex>(entries);
                // `this` is only reached on the window's thread, and only while it exists.
                send([this, generation, index] { takeIndex(generation, index); });
            });
        if (started)
            return;
        making_ = false;
    }
    takeIndex(generation_, std::make_shared<const catalogue::FindIndex>(entries));
}

void GameFinder::takeIndex(quint64 generation, std::shared_ptr<const catalogue::FindIndex> index) {
    making_ = false;
    if (generation != generation_) {
        if (!waiting_.empty())
            makeIndex();
        return;
    }
    index_ = std::move(index);
    for (const Step step : std::exchange(waiting_, {}))
        findNow(step);
}

// The list changed: the next search needs an index of the list as it is now.
void GameFinder::forgetIndex() {
    index_.reset();
    missing_.clear();
    ++generation_;
}

// As a click selects: the window's selection handler shows the game. The game is scrolled
// into sight, clear of the field.
void GameFinder::select(int row) {
    const QModelIndex index = games_->index(row);
    if (selectedRow() != row)
        list_->setCurrentIndex(index);
    list_->scrollTo(index);
    const QRect field(list_->viewport()->mapFrom(field_->parentWidget(), field_->pos()),
                      field_->size());
    if (list_->visualRect(index).intersects(field))
        list_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

int GameFinder::selectedRow() const {
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

} // namespace ui
