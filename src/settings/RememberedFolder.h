#pragma once

#include <QByteArray>
#include <QString>

namespace settings {

// The folder of images the launcher last showed this user, which an installed launcher
// opens when it is started without one. It is kept beside the options, in a small file of
// its own (LastFolder in the store's folder) that holds the folder's absolute path exactly
// as the system spells it, so any folder name survives, and the option store stays as it is.
QString rememberedFolderFile();

// The remembered folder; empty when none is remembered, or the file cannot be read whole or
// holds no absolute path (a NUL byte in it included).
// Whether the folder is still there is for the caller to see.
QByteArray rememberedFolder();

// Remembers FOLDER (absolute, in bytes, without a NUL), replacing the file in one step. False
// when it cannot be written; the launcher goes on without it.
bool rememberFolder(const QByteArray& folder);

} // namespace settings
