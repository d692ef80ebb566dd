#pragma once

#include "launch/Messages.h"

#include <QString>

namespace launch {

// Linux has no short (8.3) names. What a short name gave the command line, a path that is
// one word however it is spelled, the stand-in gives by quoting: a path that exists comes
// back in POSIX shell form (shellQuoted), which a shell and splitShellWords read back as that
// very path, one argument. A path that does not exist shows
// the rename warning and gives the empty string.
QString ShortName(const QString& path, const ShowMessage& showMessage);

} // namespace launch
