/*
 * Converts between a record's two-digit text fields and numbers, turns one-character grades and
 * digits into certificate words, trims table cells and copies zero-terminated character arrays.
 * The number parsers share twoDigitValue, and the word tables are kept as UTF-8 and converted to
 * Windows-1252 when returned.
 */
#include "data/Conversions.h"

#include <array>
#include <cstring>

#include "data/Cp1252.h"

namespace velmora {

namespace {

// Only the first two characters are read, so "07x" gives 7 while "7" or " 7" give -1; the callers
// check the range.
int twoDigitValue(std::string_view text)
{
    if (text.size() < 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9')
        return -1;
    return (text[0] - '0') * 10 + (text[1] - '0');
}

struct SpecialMark {
    std::string_view marks;
    std::string_view text;  // UTF-8
};

constexpr std::array<SpecialMark, 6> kSpecialMarks = {{
    {"0oOkK", "nicht beurteilbar"},
    {"nN", "nicht teilgenommen"},
    {"bBaA", "befreit"},
    {"tT", "teilgenommen"},
    {"eE", "nicht erteilt"},
    {"-_", "---"},
}};

constexpr std::array<std::string_view, 6> kGradeWords = {
    "sehr gut", "gut", "befriedigend", "ausreichend", "mangelhaft", "ungenügend",
};

constexpr std::array<std::string_view, 10> kDigitWords = {
    "null", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun",
};

}  // namespace

std::string PointsText(int points)
{
    if (points < 0 || points > 15)
        return "--";
    return {static_cast<char>('0' + points / 10), static_cast<char>('0' + points % 10)};
}

std::string_view TrimmedBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    // For "  ab  " first is 2 and the last non-blank is 3, giving "ab"; a text of blanks alone
    // gives the empty view.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

int PointsValue(std::string_view text, bool strict)
{
    const int value = twoDigitValue(text);
    if (value >= 0 && value <= 15)
        return value;
    return strict ? -1 : 0;
}

int YearGroupValue(std::string_view text)
{
    const int value = twoDigitValue(text);
    return value >= 1 && value <= 13 ? value : 0;
}

std::string GradeText(std::string_view mark, bool asWord)
{
    // A digit 1..6 asked for as a word comes first, so "2" gives "gut"; the special texts below
    // are plain ASCII and need no conversion.
    if (asWord && mark.size() == 1 && mark[0] >= '1' && mark[0] <= '6')
        return cp1252::fromUtf8(kGradeWords[mark[0] - '1']);
    if (mark.size() == 1) {
        for (const SpecialMark& special : kSpecialMarks) {
            if (special.marks.find(mark[0]) != std::string_view::npos)
                return std::string(special.text);
        }
    }
    // An unknown mark prints "---" as a word but stays as typed otherwise, so "3" without asWord
    // gives "3".
    return asWord ? std::string("---") : std::string(mark);
}

std::string DigitWord(int digit)
{
    if (digit == 10)
        digit = 0;
    if (digit < 0 || digit > 9)
        return " -- ";
    return cp1252::fromUtf8(kDigitWords[digit]);
}

std::string ArrayToText(const char* array, std::size_t maxChars)
{
    return std::string(array, strnlen(array, maxChars));
}

void TextToArray(std::string_view text, char* array, std::size_t maxChars)
{
    // Clears maxChars + 1 bytes, so the array must hold one byte more than maxChars; a longer text
    // is cut and still ends in zero.
    std::memset(array, 0, maxChars + 1);
    std::memcpy(array, text.data(), std::min(text.size(), maxChars));
}

}  // namespace velmora
