#pragma once

// Small conversions between the stored texts of a record and numbers or printed words.
// Texts are Windows-1252 bytes; the printed words are returned as Windows-1252 too.

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// 0..15 give "00".."15"; every other value gives "--".
std::string PointsText(int points);
// "00".."15" (first two characters) give 0..15; anything else -1 when strict, else 0.
int PointsValue(std::string_view text, bool strict);
// "01".."13" (first two characters) give 1..13; anything else 0.
int YearGroupValue(std::string_view text);
// A one-character grade as certificate text (see the table of special marks).
std::string GradeText(std::string_view mark, bool asWord);
// 0..9 and 10 as German number words ("null" .. "neun", 10 -> "null"); else " -- ".
std::string DigitWord(int digit);

// The text without the blanks before and after it (a cell of a fixed-width table).
std::string_view TrimmedBlanks(std::string_view text);

// Zero-terminated character arrays (`Bemerkungen`, `interneNotizen`).
std::string ArrayToText(const char* array, std::size_t maxChars);
void TextToArray(std::string_view text, char* array, std::size_t maxChars);

}  // namespace velmora
