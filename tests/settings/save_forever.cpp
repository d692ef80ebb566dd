// Saves the options again and again, each time with other values, until it is killed: a
// launcher that a test can kill in the middle of a save. Prints "saving" once the first save
// is done, so the test knows the saves are under way.
#include "settings/OptionSettings.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const auto store = settings::openOptionStore();
    settings::OptionValues values;
    for (int round = 0;; ++round) {
        values.NoCRCCheck = round % 3;
        values.AltCmdText = QStringLiteral("round %1").arg(round);
        settings::SaveOptions(*store, values);
        if (round == 0) {
            std::puts("saving");
            std::fflush(stdout);
        }
    }
}
