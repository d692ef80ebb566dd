/*
 * Turns changes read from a folder into an edit of a sorted game list, and applies it. editFor
 * looks up each row's file name among the changed names, keeps rows whose entry is unchanged,
 * removes the others and queues the entries not yet listed. edited then drops the removed rows and
 * merges in the insertions. Both rely on the list being in list order.
 */
#include "catalogue/ListEdit.h"

#include "catalogue/GameEntry.h"
#include "catalogue/GameSort.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_map>

namespace catalogue {

namespace {

std::u16string_view viewOf(QStringView text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())};
}

} // namespace

ListEdit editFor(const QStringList& list, const FolderChanges& changes) {
    // The keys are views into changes.images, which outlive this call's map; if a name appears
    // twice, its last index wins.
    std::unordered_map<std::u16string_view, std::size_t> changedAt;
    for (std::size_t i = 0; i < changes.images.size(); ++i)
        changedAt[viewOf(changes.images[i].fileName)] = i;
    std::vector<bool> listedAlready(changes.images.size(), false);
    std::vector<int> linesWithoutGames;
    ListEdit edit;
    for (int row = 0; row < list.size(); ++row) {
        const QStringView fileName = QStringView(list[row]).mid(TitleColumnWidth);
        // These rows are set aside and removed only when something gets inserted.
        if (fileName.isEmpty()) {
            linesWithoutGames.push_back(row);
            continue;
        }
        const auto changed = changedAt.find(viewOf(fileName));
        if (changed == changedAt.end()) {
            // An unchanged name stays, unless the folder was read whole: then a name not among the
            // images is gone.
            if (changes.whole)
                edit.removals.push_back(row);
            continue;
        }
        const std::optional<QString>& entry = changes.images[changed->second].entry;
        // An identical entry means the row is already right; otherwise the row goes and its new
        // entry, if any, comes in below.
        if (entry && *entry == list[row])
            listedAlready[changed->second] = true;
        else
            edit.removals.push_back(row);
    }
    for (std::size_t i = 0; i < changes.images.size(); ++i) {
        if (changes.images[i].entry && !listedAlready[i])
            edit.insertions.append(*changes.images[i].entry);
    }
    if (!edit.insertions.isEmpty()) {
        std::vector<int> removals;
        // Both lists are ascending, so merging keeps the removals ascending, which edited's single
        // walk needs.
        std::merge(edit.removals.begin(), edit.removals.end(), linesWithoutGames.begin(),
                   linesWithoutGames.end(), std::back_inserter(removals));
        edit.removals = std::move(removals);
    }
    std::sort(edit.insertions.begin(), edit.insertions.end(), comesBeforeInList);
    return edit;
}

QStringList edited(const QStringList& list, const ListEdit& edit) {
    QStringList stays;
    stays.reserve(list.size() - qsizetype(edit.removals.size()));
    auto removal = edit.removals.begin();
    for (int row = 0; row < list.size(); ++row) {
        if (removal != edit.removals.end() && *removal == row)
            ++removal;
        else
            stays.append(list[row]);
    }
    QStringList result;
    result.reserve(stays.size() + edit.insertions.size());
    // The kept rows are still in list order, so one merge with the sorted insertions gives the
    // sorted result.
    std::merge(stays.cbegin(), stays.cend(), edit.insertions.cbegin(), edit.insertions.cend(),
               std::back_inserter(result), comesBeforeInList);
    return result;
}

} // namespace catalogue
