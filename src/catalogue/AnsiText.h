#pragma once

#include <QChar>

namespace catalogue {

// Bytes from cartridge images become characters through the Western single-byte code
// page (Windows-1252): byte 0xC0 is À, byte 0x99 is ™. Bytes that code page leaves
// undefined map to the control character of the same value, as Windows does.
QChar ansiChar(unsigned char byte);

} // namespace catalogue
