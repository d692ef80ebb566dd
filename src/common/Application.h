#pragma once

#include <QString>

namespace common {

// The application's title: names the settings store, the documentation file and every
// message box.
QString ApplicationTitle();

// "major.minor.revision", as the build set it.
QString applicationVersion();

// The maker's addresses, as the build set them.
QString makerHomePage();
QString makerEmail();

} // namespace common
