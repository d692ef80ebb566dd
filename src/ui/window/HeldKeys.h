#pragma once

#include <QtGlobal>

#include <optional>

class QKeyEvent;

namespace ui {

// Tells a key's first press from the repeats of a key held down. A press counts only when the
// previous press of that key was released: the auto-repeat flag alone is not enough, since
// under load the X11 platform sends some repeats unflagged, as a release and a press of the
// same key with the same timestamp; and a release may be lost on the way (remote desktops),
// which leaves presses without releases. A key that was down before the presses were
// watched shows as repeats, never as a first press.
class HeldKeys {
public:
    // Whether PRESS is a first press; notes it either way.
    bool isFirstPress(const QKeyEvent& press);
    void noteRelease(const QKeyEvent& release);
    // What the keys did is no longer known (the focus went elsewhere meanwhile).
    void forget();

private:
    struct Release {
        int key;
        quint64 timestamp;
    };
    std::optional<int> heldKey_;
    std::optional<Release> lastRelease_;
};

} // namespace ui
