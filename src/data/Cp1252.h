#pragma once

// Windows-1252 <-> UTF-8, the one place where record texts change encoding. Standard C++ only,
// so tables in rules/ and compute/ can be written as readable UTF-8 literals.

#include <string>
#include <string_view>

namespace velmora::cp1252 {

// Every byte maps to a character; the five bytes Windows-1252 leaves undefined map to the
// C1 control of the same value, so a round trip keeps every byte.
std::string toUtf8(std::string_view windows1252);

// Whether the character has a Windows-1252 byte.
bool hasByte(char32_t codePoint);

// Characters without a Windows-1252 byte become '?' (the editor transliterates them first,
// see Cp1252Transliteration.h); malformed UTF-8 bytes are taken as
// Latin-1 bytes so nothing is lost silently.
std::string fromUtf8(std::string_view utf8);

}  // namespace velmora::cp1252
