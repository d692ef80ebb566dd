#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <optional>

namespace common {

// Names as the system spells them become text only where they are valid UTF-8: a name that
// is not would come back with replacement characters, naming another file, or none.

// Decodes many names in a row into one buffer used again for each: a listing of 100,000
// images then makes no string of its own per name.
class Utf8Names {
public:
    // The name as text, valid until the next call; nullopt where it is not valid UTF-8.
    std::optional<QString> decode(QByteArrayView name);

private:
    QStringDecoder utf8_{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    QVarLengthArray<QChar, 256> buffer_;
};

// One name as text of its own; nullopt where it is not valid UTF-8.
std::optional<QString> utf8Text(QByteArrayView name);

} // namespace common
