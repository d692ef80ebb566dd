#include "ui/folders/FolderFollow.h"

#include "common/BackgroundThreads.h"

#include <QListView>
#include <QStringListModel>
#include <QTimer>

#include <chrono>
#include <unordered_map>

namespace ui {

namespace {

// A step of a merge takes about this long: well within a frame, so the list is drawn and the
// window answers between steps.
constexpr std::chrono::milliseconds kStepTime{8};

// Changes in the order they came, as one: for each name what came last. A whole read drops
// what came before it.
catalogue::FolderChanges joined(std::vector<catalogue::FolderChanges> reports) {
    if (reports.size() == 1)
        return std::move(reports.front());
    catalogue::FolderChanges all;
    std::unordered_map<QString, std::size_t> at;
    for (catalogue::FolderChanges& report : reports) {
        if (report.whole) {
            all = {};
            at.clear();
            all.whole = true;
        }
        all.imagesRead += report.imagesRead;
        for (catalogue::ChangedImage& image : report.images) {
            const auto [place, added] = at.try_emplace(image.fileName, all.images.size());
            if (added)
                all.images.push_back(std::move(image));
            else
                all.images[place->second] = std::move(image);
        }
        for (auto& renamed : report.renamed)
            all.renamed.push_back(std::move(renamed));
    }
    return all;
}

} // namespace

FolderFollow::FolderFollow(QListView* list, QObject* parent)
    : QObject(parent), list_(list), post_(this) {}

FolderFollow::~FolderFollow() = default;

void FolderFollow::setFolder(const QString& folder) {
    folder_ = folder;
    merge_.reset();
    planned_.reset();
    ++planNumber_;
    waiting_.clear();
    startWatch();
}

// A merge going on, or being worked out, is of the list that the read will replace: its
// changes are merged into the new list instead.
void FolderFollow::listReadStarted() {
    listReading_ = true;
    if (merge_)
        putBack(std::exchange(merge_, {})->changes());
    if (planned_) {
        putBack(*std::exchange(planned_, {}));
        ++planNumber_;
    }
    if (!watch_)
        startWatch();
}

void FolderFollow::putBack(catalogue::FolderChanges changes) {
    waiting_.insert(waiting_.begin(), std::move(changes));
}

void FolderFollow::listShown() {
    listReading_ = false;
    scheduleStep();
}

void FolderFollow::startWatch() {
    const quint64 number = ++watchNumber_;
    watch_.reset();
    following_ = Following::No;
    if (folder_.isEmpty())
        return;
    following_ = Following::Starting;
    // `this` is only reached on the window's thread, and only while it exists.
    const ResultsToWindow::Send send = post_.sender();
    watch_ = std::make_unique<catalogue::FolderWatch>(
        folder_, catalogue::FolderWatch::Reports{
                     [send, this, number] {
                         send([this, number] {
                             if (number == watchNumber_)
                                 following_ = Following::Yes;
                         });
                     },
                     [send, this, number](catalogue::FolderChanges changes) {
                         auto shared =
                             std::make_shared<catalogue::FolderChanges>(std::move(changes));
                         send([this, number, shared] { takeChanges(number, std::move(*shared)); });
                     },
                     [send, this, number] { send([this, number] { watchEnded(number); }); },
                 });
}

void FolderFollow::takeChanges(quint64 watch, catalogue::FolderChanges changes) {
    if (watch != watchNumber_)
        return;
    waiting_.push_back(std::move(changes));
    scheduleStep();
}

// The list stays as it is; a rescan tries again.
void FolderFollow::watchEnded(quint64 watch) {
    if (watch != watchNumber_)
        return;
    watch_.reset();
    following_ = Following::No;
}

void FolderFollow::scheduleStep() {
    if (stepScheduled_ || listReading_ || planned_ || (!merge_ && waiting_.empty()))
        return;
    stepScheduled_ = true;
    QTimer::singleShot(0, this, &FolderFollow::mergeStep);
}

void FolderFollow::mergeStep() {
    stepScheduled_ = false;
    if (listReading_ || planned_)
        return;
    if (!merge_) {
        if (!waiting_.empty())
            planMerge();
        return;
    }
    if (merge_->step(kStepTime)) {
        const std::unique_ptr<ListMerge> done = std::exchange(merge_, {});
        if (done->selectedImageRewritten())
            emit selectedImageRewritten();
        emit changesMerged(done->changes().whole, int(done->changes().imagesRead));
    }
    scheduleStep();
}

// The changes that came so far, as one merge, worked out from the list as it is now.
void FolderFollow::planMerge() {
    planned_ =
        std::make_shared<const catalogue::FolderChanges>(joined(std::exchange(waiting_, {})));
    const quint64 number = ++planNumber_;
    QStringList list = qobject_cast<QStringListModel*>(list_->model())->stringList();
    // The list goes into the plan, and the plan to the window's thread, whole: a copy of it
    // left behind would make the list copy itself whole at its first change.
    const bool started = common::startDetachedRead([this, send = post_.sender(), list,
                                                    changes = planned_, number]() mutable {
        auto plan = std::make_shared<ListMerge::Plan>(ListMerge::plan(std::move(list), changes));
        // `this` is only reached on the window's thread, and only while it exists.
        send([this, number, plan] { takePlan(number, plan); });
    });
    if (!started)
        takePlan(number,
                 std::make_shared<ListMerge::Plan>(ListMerge::plan(std::move(list), planned_)));
}

void FolderFollow::takePlan(quint64 number, std::shared_ptr<ListMerge::Plan> plan) {
    if (number != planNumber_) {
        ListMerge::letGo(std::move(*plan));
        return;
    }
    planned_.reset();
    merge_ = std::make_unique<ListMerge>(list_, std::move(*plan));
    scheduleStep();
}

} // namespace ui
