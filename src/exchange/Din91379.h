#pragma once

// The characters a digital certificate may hold: the Latin characters of DIN 91379 (its data
// type C, the normative characters), as single code points.

#include <QStringView>
#include <optional>

namespace velmora::xschule {

// The first character of `text` the standard does not allow; nothing when all are allowed.
std::optional<char32_t> FirstCharacterOutsideDin91379(QStringView text);

// "„…“ (U+2026)": a character as a message names it.
QString CharacterName(char32_t character);

}  // namespace velmora::xschule
