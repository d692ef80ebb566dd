#pragma once

// Without a folder, an installed program opens the player's: the one shown last, else one
// chosen (see ui::findPlayersFolder). Its own bin folder holds no images.
int showPlayersFolder(int& argc, char** argv);
