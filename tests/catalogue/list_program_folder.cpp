// Prints the program folder and the game entries found in it, one per line, so a test can
// run a copy of this program from folders with awkward names.
#include "catalogue/GameList.h"
#include "common/ProgramFolder.h"

#include <QTextStream>

using namespace common;
using namespace catalogue;

int main() {
    const QString folder = resolveProgramFolder();
    QTextStream out(stdout);
    out << folder << '\n';
    for (const QString& entry : gameEntries(folder))
        out << entry << '\n';
    return 0;
}
