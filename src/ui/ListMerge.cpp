#include "ui/ListMerge.h"

#include "catalogue/GameEntry.h"
#include "catalogue/GameSort.h"

#include <QElapsedTimer>
#include <QListView>
#include <QStringListModel>

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace ui {

namespace {

std::u16string_view viewOf(QStringView text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())};
}

// An entry's file name; empty for a line without one (the "No GB roms :)" line).
QStringView fileNameIn(const QString& entry) {
    return QStringView(entry).mid(catalogue::TitleColumnWidth);
}

} // namespace

ListMerge::ListMerge(QListView* list, catalogue::FolderChanges changes)
    : list_(list), games_(qobject_cast<QStringListModel*>(list->model())),
      changes_(std::move(changes)) {}

bool ListMerge::step(std::chrono::milliseconds budget) {
    QElapsedTimer spent;
    spent.start();
    if (!planned_) {
        plan();
        planned_ = true;
    }
    const QModelIndex top = list_->indexAt(QPoint(1, 1));
    top_ = top.isValid() ? top.row() : -1;
    const int topBefore = top_;
    bool done = false;
    do {
        if (!removals_.empty()) {
            removeNextRun();
        } else if (inserted_ < insertions_.size()) {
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

// One pass over the list: the rows to go (an image gone, or listed anew) and the entries to
// come, each a change from the list as it is.
void ListMerge::plan() {
    std::unordered_map<std::u16string_view, std::size_t> changedAt;
    for (std::size_t i = 0; i < changes_.images.size(); ++i)
        changedAt[viewOf(changes_.images[i].fileName)] = i;
    std::vector<bool> listedAlready(changes_.images.size(), false);
    std::vector<int> linesWithoutGames;
    const int selected = selectedRow();
    {
        const QStringList shown = games_->stringList();
        for (int row = 0; row < shown.size(); ++row) {
            const QStringView fileName = fileNameIn(shown[row]);
            if (fileName.isEmpty()) {
                linesWithoutGames.push_back(row);
                continue;
            }
            const auto changed = changedAt.find(viewOf(fileName));
            if (changed == changedAt.end()) {
                if (changes_.whole)
                    removals_.push_back(row);
                continue;
            }
            const std::optional<QString>& entry = changes_.images[changed->second].entry;
            if (entry && *entry == shown[row]) {
                listedAlready[changed->second] = true;
                selectedRewritten_ = selectedRewritten_ || row == selected;
            } else {
                removals_.push_back(row);
            }
        }
    } // the list's copy goes before the rows change, or each change would copy it whole
    for (std::size_t i = 0; i < changes_.images.size(); ++i) {
        if (changes_.images[i].entry && !listedAlready[i])
            insertions_.push_back(*changes_.images[i].entry);
    }
    if (!insertions_.empty())
        removals_.insert(removals_.end(), linesWithoutGames.begin(), linesWithoutGames.end());
    std::sort(removals_.begin(), removals_.end(), std::greater<>());
    std::sort(insertions_.begin(), insertions_.end(), catalogue::comesBeforeInList);
}

// The rows from the next one to go up to the first that stays, in one removal.
void ListMerge::removeNextRun() {
    const int last = removals_.front();
    std::size_t count = 1;
    while (count < removals_.size() && removals_[count] == last - int(count))
        ++count;
    const int first = last - int(count) + 1;
    removals_.erase(removals_.begin(), removals_.begin() + std::ptrdiff_t(count));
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
    const int row = rowFor(insertions_[inserted_]);
    std::size_t count = 1;
    while (inserted_ + count < insertions_.size() && rowFor(insertions_[inserted_ + count]) == row)
        ++count;
    games_->insertRows(row, int(count));
    for (std::size_t i = 0; i < count; ++i)
        games_->setData(games_->index(row + int(i)), insertions_[inserted_ + i]);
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
    for (const auto& [before, after] : changes_.renamed) {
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
    for (const catalogue::ChangedImage& image : changes_.images) {
        if (image.fileName == fileName)
            return image.entry ? &*image.entry : nullptr;
    }
    return nullptr;
}

} // namespace ui
