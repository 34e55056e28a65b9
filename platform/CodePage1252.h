// The Windows ANSI code page 1252, in which the old platform wrote its texts
// and its file names: Latin-1 with printable extras in 0x80..0x9F.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The Unicode character of one byte. The five bytes the code page leaves
// undefined map to the control characters of the same number, as Windows
// itself maps them.
char16_t CodePage1252ToUnicode(unsigned char byte);

// The bytes read as code page 1252 text, written out as UTF-8.
std::string CodePage1252ToUtf8(std::string_view bytes);

}  // namespace platform
