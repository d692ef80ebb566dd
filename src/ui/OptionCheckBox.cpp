/*
 * A check box whose click never leaves it partly checked.
 */
#include "ui/OptionCheckBox.h"

namespace ui {

OptionCheckBox::OptionCheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent) {}

void OptionCheckBox::nextCheckState() {
    // Partly checked goes to checked, as unchecked does.
    const Qt::CheckState next = checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    setTristate(false);
    setCheckState(next);
}

} // namespace ui
