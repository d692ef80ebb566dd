#pragma once

#include <QObject>

#include <optional>

class QKeyEvent;

namespace ui {

// The keys of the game list, and of the reading page that stands in its place during a long
// read: Return or Enter plays as a double-click does, and the platform's context-menu keys
// (Menu, Shift+F10) show the command line as a right press on Play does. Installed as an
// event filter on each.
//
// A held key acts once. A press counts only when the previous press of that key was
// released: the auto-repeat flag alone is not enough, since under load the X11 platform
// sends some repeats unflagged, as a release and a press of the same key with the same
// timestamp; and a release may be lost on the way (remote desktops), which leaves presses
// without releases. What the keys did while the focus was elsewhere is not known here, so a
// focus change forgets them.
class ListKeys : public QObject {
    Q_OBJECT

public:
    explicit ListKeys(QObject* parent);

signals:
    void playPressed();
    void commandLinePressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Action { None, Play, CommandLine };
    static Action actionOf(const QKeyEvent& key);
    bool isFirstPress(const QKeyEvent& press);
    void noteRelease(const QKeyEvent& release);

    struct Release {
        int key;
        quint64 timestamp;
    };
    std::optional<int> heldKey_;
    std::optional<Release> lastRelease_;
};

} // namespace ui
