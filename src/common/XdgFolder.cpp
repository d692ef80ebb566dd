/*
 * Gives a per-user folder from an absolute environment value, or else from HOME, or else empty.
 */
#include "common/XdgFolder.h"

namespace common {

QString xdgFolder(const char* variable, QLatin1StringView inHome) {
    const QString configured = qEnvironmentVariable(variable);
    if (configured.startsWith(QLatin1Char('/')))
        return configured;
    const QString home = qEnvironmentVariable("HOME");
    if (!home.startsWith(QLatin1Char('/')))
        return {};
    // With the variable unset and HOME=/home/a, inHome ".config" gives "/home/a/.config".
    return home + QLatin1Char('/') + inHome;
}

} // namespace common
