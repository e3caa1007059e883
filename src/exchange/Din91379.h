#pragma once

// The characters a field of the digital certificate may hold, by the type the schema gives the
// field: names, places and addresses are DIN 91379 data type C (the normative Latin
// characters), the school's name data type E (also typographic quotes, dashes, Greek and
// Cyrillic), every other text plain `xs:string` (any character XML allows).

#include <QString>
#include <QStringView>
#include <optional>

namespace velmora::xschule {

enum class TextType {
    Plain,     // xs:string: the characters of XML 1.0
    Names,     // DIN 91379 data type C
    Extended,  // DIN 91379 data type E
};

// The first character of `text` a field of `type` does not allow; nothing when all are allowed.
std::optional<char32_t> FirstCharacterNotAllowed(QStringView text, TextType type);

// What a record's character outside data type C is best written as ("…" -> "...", "–" -> "-");
// an empty text means the character is left out (the soft hyphen); nothing for a character no
// record can hold.
std::optional<QString> SuggestedReplacement(char32_t character);

// `text` with every character outside data type C replaced by its suggestion; nothing when a
// character has none.
std::optional<QString> WithSuggestedReplacements(QStringView text);

// "„…“ (U+2026)": a character as a message names it.
QString CharacterName(char32_t character);

}  // namespace velmora::xschule
