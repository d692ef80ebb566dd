#pragma once

#include <QString>

// The application's title: names the settings store, the documentation file and every
// message box.
QString ApplicationTitle();

// "major.minor.revision", as the build set it.
QString ApplicationVersion();

// The maker's addresses, as the build set them.
QString MakerHomePage();
QString MakerEmail();

// A file in a folder: folder, separator, name.
QString PathInFolder(const QString& folder, const QString& fileName);
