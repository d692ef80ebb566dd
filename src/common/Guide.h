#pragma once

#include <QByteArray>

namespace common {

// The program's own user guide, as an absolute path in bytes: the one beside the running
// executable where there is one (a program copied into a folder, or a build), otherwise the
// installed one, found relative to the executable so that an installed tree can be moved.
// Empty when the executable cannot be found.
QByteArray programGuide();

} // namespace common
