/*
 * Checks text against character sets chosen by TextType and suggests replacement text for
 * characters outside the names set. Each set is a sorted table of inclusive code point ranges,
 * searched by inRanges: Names uses kNormative, Extended adds kExtendedOnly, and Plain allows any
 * XML 1.0 character. FirstCharacterNotAllowed reports the first character not allowed,
 * SuggestedReplacement and WithSuggestedReplacements map such characters to ASCII text, and
 * CharacterName formats one for messages.
 */
#include "exchange/Din91379.h"

#include <QList>
#include <algorithm>
#include <span>

namespace velmora::xschule {

namespace {

// Both ends are inclusive; each table must be sorted by first and free of overlaps for inRanges to
// work.
struct Range {
    char32_t first;
    char32_t last;
};

// The single characters of data type C, in code point order (combining sequences of the
// standard need no entry: a record never holds a combining mark).
constexpr Range kNormative[] = {
    {0x0009, 0x000A}, {0x000D, 0x000D}, {0x0020, 0x007E}, {0x00A0, 0x00AC}, {0x00AE, 0x017E},
    {0x0187, 0x0188}, {0x018F, 0x018F}, {0x0197, 0x0197}, {0x01A0, 0x01A1}, {0x01AF, 0x01B0},
    {0x01B7, 0x01B7}, {0x01CD, 0x01DC}, {0x01DE, 0x01DF}, {0x01E2, 0x01F0}, {0x01F4, 0x01F5},
    {0x01F8, 0x01FF}, {0x0212, 0x0213}, {0x0218, 0x021B}, {0x021E, 0x021F}, {0x0227, 0x0233},
    {0x0259, 0x0259}, {0x0268, 0x0268}, {0x0292, 0x0292}, {0x02B9, 0x02BA}, {0x02BE, 0x02BF},
    {0x02C8, 0x02C8}, {0x02CC, 0x02CC}, {0x1E02, 0x1E03}, {0x1E06, 0x1E07}, {0x1E0A, 0x1E11},
    {0x1E17, 0x1E17}, {0x1E1C, 0x1E2B}, {0x1E2F, 0x1E37}, {0x1E3A, 0x1E3B}, {0x1E40, 0x1E49},
    {0x1E52, 0x1E5B}, {0x1E5E, 0x1E63}, {0x1E6A, 0x1E6F}, {0x1E80, 0x1E87}, {0x1E8C, 0x1E97},
    {0x1E9E, 0x1E9E}, {0x1EA0, 0x1EF9}, {0x2019, 0x2019}, {0x2021, 0x2021}, {0x20AC, 0x20AC},
};

// What data type E allows beyond data type C.
constexpr Range kExtendedOnly[] = {
    {0x0192, 0x0192}, {0x02B0, 0x02B0}, {0x02B3, 0x02B3}, {0x02C6, 0x02C6}, {0x02DC, 0x02DC},
    {0x02E2, 0x02E2}, {0x0386, 0x0386}, {0x0388, 0x038A}, {0x038C, 0x038C}, {0x038E, 0x03A1},
    {0x03A3, 0x03CE}, {0x040D, 0x040D}, {0x0410, 0x042A}, {0x042C, 0x042C}, {0x042E, 0x044A},
    {0x044C, 0x044C}, {0x044E, 0x044F}, {0x045D, 0x045D}, {0x1D48, 0x1D48}, {0x1D57, 0x1D57},
    {0x2018, 0x201A}, {0x201C, 0x201E}, {0x2020, 0x2021}, {0x2026, 0x2026}, {0x2030, 0x2030},
    {0x2032, 0x2033}, {0x2039, 0x203A}, {0x2070, 0x2070}, {0x2074, 0x2079}, {0x207F, 0x2089},
    {0x2122, 0x2122}, {0x221E, 0x221E}, {0x2264, 0x2265},
};

// The characters of XML 1.0.
constexpr Range kXml[] = {
    {0x0009, 0x000A}, {0x000D, 0x000D}, {0x0020, 0xD7FF}, {0xE000, 0xFFFD}, {0x10000, 0x10FFFF},
};

// upper_bound finds the first range that starts after the character, so only the range before it
// can hold the character. Example: 0x00AD in kNormative lands after {0x00A0, 0x00AC}, and 0xAD >
// 0xAC gives false, while 0x00AB gives true; a character below the first range leaves range at
// begin and gives false.
bool inRanges(std::span<const Range> ranges, char32_t character)
{
    const auto range = std::upper_bound(ranges.begin(), ranges.end(), character,
                                        [](char32_t c, const Range& r) { return c < r.first; });
    return range != ranges.begin() && character <= std::prev(range)->last;
}

bool allowed(char32_t character, TextType type)
{
    switch (type) {
    case TextType::Names:
        return inRanges(kNormative, character);
    case TextType::Extended:
        return inRanges(kNormative, character) || inRanges(kExtendedOnly, character);
    case TextType::Plain:
        break;
    }
    // Plain falls through to the XML set, which excludes the surrogates, 0xFFFE, 0xFFFF and the
    // control characters other than tab, LF and CR.
    return inRanges(kXml, character);
}

// The Windows-1252 characters outside data type C and what they are written as instead.
struct Replacement {
    char32_t character;
    const char* text;
};
constexpr Replacement kReplacements[] = {
    {0x00AD, ""},  {0x0192, "f"},   {0x02C6, "^"},         {0x02DC, "~"},  {0x2013, "-"},  {0x2014, "-"},
    {0x2018, "'"}, {0x201A, "'"},   {0x201C, "\""},        {0x201D, "\""}, {0x201E, "\""}, {0x2020, "+"},
    {0x2022, "-"}, {0x2026, "..."}, {0x2030, " Promille"}, {0x2039, "<"},  {0x203A, ">"},  {0x2122, "(TM)"},
};

constexpr char32_t kDelete = 0x7F;
constexpr char32_t kLastC1Control = 0x9F;

}  // namespace

std::optional<char32_t> FirstCharacterNotAllowed(QStringView text, TextType type)
{
    // toUcs4 joins surrogate pairs, so a character beyond U+FFFF is tested as one code point.
    for (const char32_t character : text.toUcs4()) {
        if (!allowed(character, type))
            return character;
    }
    return std::nullopt;
}

std::optional<QString> SuggestedReplacement(char32_t character)
{
    // Control characters (a record may hold them from an old import): a space.
    if (character < 0x20 || (character >= kDelete && character <= kLastC1Control))
        return QStringLiteral(" ");
    // A linear search, so kReplacements need not be sorted; 0x00AD maps to the empty text and is
    // simply dropped.
    for (const Replacement& replacement : kReplacements) {
        if (replacement.character == character)
            return QString::fromUtf8(replacement.text);
    }
    return std::nullopt;
}

std::optional<QString> WithSuggestedReplacements(QStringView text)
{
    QString fixed;
    for (const char32_t character : text.toUcs4()) {
        if (allowed(character, TextType::Names)) {
            fixed += QString::fromUcs4(&character, 1);
            continue;
        }
        const std::optional<QString> replacement = SuggestedReplacement(character);
        // All or nothing: a single character without a replacement, such as a Greek letter, makes
        // the whole result nullopt rather than partly fixed. Example: a–b with U+2013 gives a-b.
        if (!replacement)
            return std::nullopt;
        fixed += *replacement;
    }
    return fixed;
}

QString CharacterName(char32_t character)
{
    // Characters below 0x20 show only their code, with no glyph. The code is uppercase hex padded
    // to four digits, so 0x9 gives U+0009 and 0x2013 gives U+2013, while codes beyond U+FFFF keep
    // five or six digits.
    const QString shown = character >= 0x20 ? QString::fromUcs4(&character, 1) : QString();
    return QStringLiteral("„%1“ (U+%2)")
        .arg(shown, QString::number(character, 16).toUpper().rightJustified(4, u'0'));
}

}  // namespace velmora::xschule
