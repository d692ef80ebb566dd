#pragma once

#include <functional>
#include <memory>

class QObject;

namespace ui {

// Brings the results of reading threads back to an object on the window's thread. The
// object may go first: whatever arrives after that is dropped, and no reading thread ever
// touches the object itself.
class ResultsToWindow {
public:
    explicit ResultsToWindow(QObject* receiver);
    ~ResultsToWindow();
    ResultsToWindow(const ResultsToWindow&) = delete;
    ResultsToWindow& operator=(const ResultsToWindow&) = delete;

    // A function any thread may call, for as long as it likes: each call runs its work on
    // the receiver's thread, in order, unless the ResultsToWindow is gone by then.
    using Send = std::function<void(std::function<void()> work)>;
    Send sender() const;

private:
    struct Box;
    std::shared_ptr<Box> box_;
};

} // namespace ui
