#include "ui/folders/ListMerge.h"

#include "catalogue/GameEntry.h"
#include "catalogue/GameSort.h"
#include "common/BackgroundThreads.h"

#include <QElapsedTimer>
#include <QListView>
#include <QStringListModel>

#include <algorithm>
#include <utility>

namespace ui {

namespace {

// Up to this many rows to remove and insert, each is a change of its own; more come as a new
// list.
constexpr std::size_t kRowsChangedOneByOne = 64;

} // namespace

ListMerge::Plan ListMerge::plan(QStringList list,
                                std::shared_ptr<const catalogue::FolderChanges> changes) {
    Plan plan{std::move(changes), {}, {}, std::move(list)};
    plan.edit = catalogue::editFor(plan.planned, *plan.changes);
    if (plan.edit.size() > kRowsChangedOneByOne)
        plan.replacement = catalogue::edited(plan.planned, plan.edit);
    return plan;
}

void ListMerge::letGo(Plan plan) {
    auto lists = std::make_shared<Plan>(std::move(plan));
    // No thread to be had: they go here.
    common::startDetachedRead([lists = std::move(lists)]() mutable { lists.reset(); });
}

ListMerge::ListMerge(QListView* list, Plan plan)
    : list_(list), games_(qobject_cast<QStringListModel*>(list->model())), plan_(std::move(plan)) {
    // The model holds the same list: let go now, or the first row changed would copy it.
    if (!plan_.replacement)
        plan_.planned = {};
}

ListMerge::~ListMerge() {
    if (plan_.replacement || !plan_.planned.isEmpty())
        letGo(std::move(plan_));
}

bool ListMerge::step(std::chrono::milliseconds budget) {
    QElapsedTimer spent;
    spent.start();
    if (!started_)
        start();
    if (plan_.replacement) {
        replaceList();
        return true;
    }
    const QModelIndex top = list_->indexAt(QPoint(1, 1));
    top_ = top.isValid() ? top.row() : -1;
    const int topBefore = top_;
    const catalogue::ListEdit& edit = plan_.edit;
    bool done = false;
    do {
        if (removed_ < edit.removals.size()) {
            removeNextRun();
        } else if (inserted_ < edit.insertions.size()) {
            insertNextRun();
        } else {
            keepSelected();
            done = true;
        }
    } while (!done && spent.elapsed() < budget.count());
    if (top_ != topBefore && top_ >= 0 && top_ < games_->rowCount())
        list_->scrollTo(games_->index(top_), QAbstractItemView::PositionAtTop);
    return done;
}

// A selected image written anew with the same entry keeps its row, but its flags may be new.
void ListMerge::start() {
    started_ = true;
    const int selected = selectedRow();
    if (selected < 0)
        return;
    const QString entry = games_->index(selected).data().toString();
    const QString* now = entryNamed(catalogue::FileNameOf(entry));
    selectedRewritten_ = now && *now == entry;
}

// The new list in the old one's place: the same game selected, or where it went, and the
// same entry at the top.
void ListMerge::replaceList() {
    const int selected = selectedRow();
    QString selectedEntry = selected >= 0 ? games_->index(selected).data().toString() : QString();
    if (selected >= 0 &&
        std::binary_search(plan_.edit.removals.begin(), plan_.edit.removals.end(), selected))
        removedSelected_ = std::exchange(selectedEntry, QString());
    const QModelIndex top = list_->indexAt(QPoint(1, 1));
    const QString topEntry = top.isValid() ? top.data().toString() : QString();
    games_->setStringList(*std::exchange(plan_.replacement, std::nullopt));
    if (!topEntry.isEmpty() && rowFor(topEntry) < games_->rowCount())
        list_->scrollTo(games_->index(rowFor(topEntry)), QAbstractItemView::PositionAtTop);
    if (!selectedEntry.isEmpty())
        list_->setCurrentIndex(games_->index(rowFor(selectedEntry)));
    keepSelected();
}

// The rows from the next one to go up to the first that stays, in one removal; the last
// rows first, so the rows still to go keep their places.
void ListMerge::removeNextRun() {
    const std::vector<int>& removals = plan_.edit.removals;
    const std::size_t end = removals.size() - removed_;
    const int last = removals[end - 1];
    std::size_t count = 1;
    while (count < end && removals[end - 1 - count] == last - int(count))
        ++count;
    removed_ += count;
    const int first = last - int(count) + 1;
    const auto within = [&](int row) { return row >= first && row <= last; };
    const int selected = selectedRow();
    if (within(selected))
        removedSelected_ = games_->index(selected).data().toString();
    // Qt's view would make the next row current and select it; which one is chosen here.
    if (within(list_->currentIndex().row()))
        list_->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    games_->removeRows(first, int(count));
    if (top_ > last)
        top_ -= int(count);
    else if (top_ >= first)
        top_ = first;
}

// The next entries that go between the same two rows, in one insertion.
void ListMerge::insertNextRun() {
    const QStringList& insertions = plan_.edit.insertions;
    const int row = rowFor(insertions[inserted_]);
    qsizetype count = 1;
    while (inserted_ + count < insertions.size() && rowFor(insertions[inserted_ + count]) == row)
        ++count;
    games_->insertRows(row, int(count));
    for (qsizetype i = 0; i < count; ++i)
        games_->setData(games_->index(row + int(i)), insertions[inserted_ + i]);
    inserted_ += count;
    if (top_ >= row)
        top_ += int(count);
}

// Where the selected entry went, its game or the entry after it is selected, unless another
// has been selected meanwhile.
void ListMerge::keepSelected() {
    if (removedSelected_.isEmpty() || list_->selectionModel()->hasSelection())
        return;
    const QString fileName = catalogue::FileNameOf(removedSelected_);
    const QString* stays = entryNamed(fileName);
    for (const auto& [before, after] : plan_.changes->renamed) {
        if (!stays && before == fileName)
            stays = entryNamed(after);
    }
    const int row = rowFor(stays ? *stays : removedSelected_);
    if (row < games_->rowCount())
        list_->setCurrentIndex(games_->index(row));
}

// Where `entry` stands in the list, or would: the first row whose entry does not come
// before it.
int ListMerge::rowFor(const QString& entry) const {
    int low = 0;
    int high = games_->rowCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (catalogue::comesBeforeInList(games_->index(middle).data().toString(), entry))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

int ListMerge::selectedRow() const {
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

const QString* ListMerge::entryNamed(const QString& fileName) const {
    for (const catalogue::ChangedImage& image : plan_.changes->images) {
        if (image.fileName == fileName)
            return image.entry ? &*image.entry : nullptr;
    }
    return nullptr;
}

} // namespace ui
