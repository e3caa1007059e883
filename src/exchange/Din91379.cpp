#include "exchange/Din91379.h"

#include <QList>
#include <QString>
#include <algorithm>

namespace velmora::xschule {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// The single characters of data type C, in code point order (combining sequences of the
// standard need no entry: a record never holds a combining mark).
constexpr Range kAllowed[] = {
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

bool allowed(char32_t character)
{
    const auto* range = std::upper_bound(std::begin(kAllowed), std::end(kAllowed), character,
                                         [](char32_t c, const Range& r) { return c < r.first; });
    return range != std::begin(kAllowed) && character <= std::prev(range)->last;
}

}  // namespace

std::optional<char32_t> FirstCharacterOutsideDin91379(QStringView text)
{
    for (const char32_t character : text.toUcs4()) {
        if (!allowed(character))
            return character;
    }
    return std::nullopt;
}

QString CharacterName(char32_t character)
{
    const QString shown = character >= 0x20 ? QString::fromUcs4(&character, 1) : QString();
    return QStringLiteral("„%1“ (U+%2)")
        .arg(shown, QString::number(character, 16).toUpper().rightJustified(4, u'0'));
}

}  // namespace velmora::xschule
