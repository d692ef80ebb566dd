#pragma once

#include "ui/window/HeldKeys.h"

#include <QObject>

class QKeyEvent;

namespace ui {

// The keys of the game list, and of the reading page that stands in its place during a long
// read: Return or Enter plays as a double-click does, and the platform's context-menu keys
// (Menu, Shift+F10) show the command line as a right press on Play does. Installed as an
// event filter on each.
//
// A held key acts once (HeldKeys). What the keys did while the focus was elsewhere is not
// known here, so a focus change forgets them.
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

    HeldKeys keys_;
};

} // namespace ui
