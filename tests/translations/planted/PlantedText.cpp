// A text that no .ts file holds: the check of the .ts files must fail on it.
#include <QCoreApplication>

QString plantedText() {
    return QCoreApplication::translate("Planted", "A text without a translation");
}
