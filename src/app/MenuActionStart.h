#pragma once

struct CommandLine;

// --add-to-menu and --remove-from-menu: the folder's menu entry written or removed, and said,
// without a window.
int changeMenu(int argc, char** argv, const CommandLine& command);
