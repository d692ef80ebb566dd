/*
 * Maps the store's check values to Qt's check states and back, so a greyed option round-trips as
 * partly checked.
 */
#include "ui/controls/CheckStates.h"

namespace ui {

Qt::CheckState checkStateFromValue(int value) {
    switch (value) {
    case settings::kChecked:
        return Qt::Checked;
    case settings::kGreyed:
        return Qt::PartiallyChecked;
    // Unknown stored values read as clear.
    default:
        return Qt::Unchecked;
    }
}

int checkValueFromState(Qt::CheckState state) {
    switch (state) {
    case Qt::Checked:
        return settings::kChecked;
    case Qt::PartiallyChecked:
        return settings::kGreyed;
    case Qt::Unchecked:
        break;
    }
    return settings::kClear;
}

} // namespace ui
