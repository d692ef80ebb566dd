#include "ui/window/WindowManagerHints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace ui {

namespace {

// The Motif window manager hints, as the property _MOTIF_WM_HINTS holds them.
struct MotifHints {
    std::uint32_t flags;
    std::uint32_t functions;
    std::uint32_t decorations;
    std::int32_t inputMode;
    std::uint32_t status;
};
constexpr std::uint32_t kFunctionsGiven = 1u << 0;
constexpr std::uint32_t kDecorationsGiven = 1u << 1;
constexpr std::uint32_t kAllFunctions = 1u << 0;
constexpr std::uint32_t kResizeFunction = 1u << 1;
constexpr std::uint32_t kResizeHandles = 1u << 2;

xcb_atom_t motifHintsAtom(xcb_connection_t* connection) {
    static constexpr char kName[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, true, sizeof kName - 1, kName), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Takes the resizing out of the hints Qt wrote, and keeps everything else it chose.
void removeResizing(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t atom = motifHintsAtom(connection);
    if (atom == XCB_ATOM_NONE)
        return;
    constexpr std::uint32_t kWords = sizeof(MotifHints) / 4;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, atom, atom, 0, kWords), nullptr);
    if (!reply)
        return;
    MotifHints hints{};
    if (reply->format == 32 && xcb_get_property_value_length(reply) == int(sizeof hints))
        std::memcpy(&hints, xcb_get_property_value(reply), sizeof hints);
    std::free(reply);
    if (!(hints.flags & kDecorationsGiven))
        return;
    hints.decorations &= ~kResizeHandles;
    // With the all-functions bit set, the bits name what is taken away instead.
    if ((hints.flags & kFunctionsGiven) && !(hints.functions & kAllFunctions))
        hints.functions &= ~kResizeFunction;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom, atom, 32, kWords, &hints);
    xcb_flush(connection);
}

// Qt writes the hints when it creates the native window, just before the show event; the
// window is mapped, and read by the manager, just after.
class FrameFixer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            // Other platforms answer too, with no connection.
            const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
            if (x11 && x11->connection())
                removeResizing(x11->connection(),
                               xcb_window_t(static_cast<QWidget*>(watched)->winId()));
        }
        return false;
    }
};

} // namespace

void keepFrameFixed(QWidget* window) {
    window->installEventFilter(new FrameFixer(window));
}

} // namespace ui
