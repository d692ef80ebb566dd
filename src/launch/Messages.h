#pragma once

#include <QString>

#include <functional>

namespace launch {

// Shows a modal message (OK only, the application title as caption) and returns when the
// user has dismissed it. The windows supply the real box; tests record the text.
using ShowMessage = std::function<void(const QString& text)>;

inline const QString kShortNameErrorText =
    QStringLiteral("Error in ShortName\r\n\r\nDon't rename romsets during Wlx operations !");
inline const QString kNoGameSelectedText =
    QStringLiteral("No game is selected. Select a game in the list, then press Play.");
inline const QString kEmptyCommandText =
    QStringLiteral("Nothing could be started: the command before the game is empty.");

inline QString couldNotStartText(const QString& program) {
    return QStringLiteral("Could not start \"%1\".").arg(program);
}

} // namespace launch
