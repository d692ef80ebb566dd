#pragma once

#include <QByteArray>

class QWidget;

namespace ui {

// Asks for a folder of images with the desktop's folder chooser (through the desktop's
// portal or native dialog where it has one), starting in ~/Games where there is one, else in
// the home folder. The chosen folder as the system spells it; empty when the user cancels.
QByteArray chooseImageFolder(QWidget* parent);

} // namespace ui
