/*
 * Turns names in the system's bytes into text only when they are valid UTF-8. One buffer is reused
 * across calls, so utf8Text copies its single result out before that buffer is destroyed.
 */
#include "common/Utf8Text.h"

namespace common {

std::optional<QString> Utf8Names::decode(QByteArrayView name) {
    buffer_.resize(utf8_.requiredSpace(name.size()));
    const QChar* end = utf8_.appendToBuffer(buffer_.data(), name);
    if (utf8_.hasError()) {
        // The error flag stays set until it is reset, so without this reset every later name would
        // also come back as nullopt.
        utf8_.resetState();
        return std::nullopt;
    }
    return QString::fromRawData(buffer_.constData(), end - buffer_.constData());
}

std::optional<QString> utf8Text(QByteArrayView name) {
    Utf8Names decoder;
    const std::optional<QString> text = decoder.decode(name);
    if (!text)
        return std::nullopt;
    return QString(text->constData(), text->size()); // a copy: the buffer goes with decoder
}

} // namespace common
