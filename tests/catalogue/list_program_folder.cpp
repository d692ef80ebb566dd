// Prints the program folder and the game entries found in it, one per line, so a test can
// run a copy of this program from folders with awkward names.
#include "GameList.h"
#include "ProgramFolder.h"

#include <QTextStream>

int main() {
    const QString folder = ResolveProgramFolder();
    QTextStream out(stdout);
    out << folder << '\n';
    for (const QString& entry : GameEntries(folder))
        out << entry << '\n';
    return 0;
}
