#pragma once

#include <QString>

// The value of KEY in the desktop entry file at PATH, with the key file format's escapes
// undone; empty when there is no such key.
QString desktopEntryValue(const QString& path, const QString& key);
