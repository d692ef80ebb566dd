/*
 * An option check box with the shared option style and two-state clicks.
 */
#include "ui/controls/OptionCheckBox.h"

#include "ui/look/OptionBoxStyle.h"

namespace ui {

OptionCheckBox::OptionCheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent) {
    setStyle(optionBoxStyle());
}

void OptionCheckBox::nextCheckState() {
    // Greyed counts as not checked, so it becomes checked.
    const Qt::CheckState next = checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    setTristate(false);
    setCheckState(next);
}

} // namespace ui
