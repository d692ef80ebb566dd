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

// The reverse-DNS name of the application: the name of its installed desktop entry (which
// windows carry when no folder's entry matches them), its metainfo and its icon.
QString applicationId();

// The name of the menu entry that --add-to-menu writes for the program's folder (its
// absolute path in bytes, as the system spells it): the start of its SHA-256 in hex tells
// the folders apart. Desktops that match windows to entries by this name (Wayland's app id)
// then show the entry's name and icon for the window.
QString desktopEntryName(const QByteArray& absoluteFolder);

} // namespace common
