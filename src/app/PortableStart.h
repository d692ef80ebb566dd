#pragma once

// Without a folder, a copy of the program in a folder of images lists its own folder (or says
// it cannot find it), until the window closes.
int showProgramFolder(int& argc, char** argv);
