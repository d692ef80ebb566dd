#pragma once

#include <QByteArray>
#include <QString>

namespace catalogue {

// What the launcher was pointed at on its command line: a folder of images, or one image,
// which stands for its folder with that image selected.
struct StartTarget {
    QByteArray folder; // absolute, links resolved where the system can; empty on an error
    QString imageName; // the image to select; empty for a folder
    QString error;     // a sentence naming the path and what is wrong with it; empty if usable
};

// Judges ARGUMENT (a path in bytes as the system spells it; a relative one is taken from the
// working folder): a folder, a cartridge image (by its name's ending, any letter case), or
// an error.
StartTarget startTargetOf(const QByteArray& argument);

} // namespace catalogue
