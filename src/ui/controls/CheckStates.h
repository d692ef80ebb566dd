#pragma once

#include "settings/OptionSettings.h"

#include <Qt>

namespace ui {

// The store's numbering and Qt's differ (Qt::Checked is 2, Qt::PartiallyChecked 1).
Qt::CheckState checkStateFromValue(int value);
int checkValueFromState(Qt::CheckState state);

} // namespace ui
