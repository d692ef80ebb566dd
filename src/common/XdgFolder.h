#pragma once

#include <QLatin1StringView>
#include <QString>

namespace common {

// A folder of the user's by the XDG base directory rules: the value of VARIABLE
// (XDG_CONFIG_HOME, XDG_DATA_HOME) where it is an absolute path, otherwise IN_HOME in the
// home folder. A relative value is to be ignored, as the rules say: taken as it is, it would
// name a folder in whatever the working folder is, such as a folder of images. Empty where
// HOME is not an absolute path either.
QString xdgFolder(const char* variable, QLatin1StringView inHome);

} // namespace common
