#pragma once

#include <QCheckBox>

namespace ui {

// An option's check box. Greyed comes only from the store: a click on a greyed box checks
// it, and from then on clicks toggle between clear and checked, as a two-state box does.
// (A QCheckBox set to partly checked turns three-state and would grey again on every third
// click.)
class OptionCheckBox : public QCheckBox {
    Q_OBJECT

public:
    OptionCheckBox(const QString& caption, QWidget* parent);

protected:
    void nextCheckState() override;
};

} // namespace ui
