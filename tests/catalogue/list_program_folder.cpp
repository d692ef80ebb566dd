// Prints the program folder, the file URL of the user guide in it, and the game entries found
// in it, one per line, so a test can run a copy of this program from folders with awkward
// names and ways of starting it.
#include "GameEntries.h"
#include "common/FileUrl.h"
#include "common/ProgramFolder.h"

#include <QTextStream>

using namespace common;

int main() {
    const QString folder = resolveProgramFolder();
    QTextStream out(stdout);
    out << folder << '\n';
    out << localFileUrl(pathInFolder(folder, QStringLiteral("Tebrix.txt"))).toEncoded() << '\n';
    if (!folder.isEmpty()) {
        for (const QString& entry : gameEntries(folder))
            out << entry << '\n';
    }
    return 0;
}
