/*
 * Converts text between Windows-1252 bytes and UTF-8. Decoding maps each byte to a code point,
 * through the table for 0x80..0x9F and unchanged elsewhere, and writes it as UTF-8. Encoding reads
 * UTF-8 sequences back into code points and finds their byte by the reverse lookup, falling back
 * to '?' for unmappable characters or to the raw byte for malformed input.
 */
#include "data/Cp1252.h"

#include <array>
#include <cstdint>

namespace velmora::cp1252 {

namespace {

// Code points of bytes 0x80..0x9F; the undefined bytes keep their own value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t codePointOf(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

void appendUtf8(std::string& out, char32_t cp)
{
    // Every code point codePointOf yields is below 0x10000, so one to three bytes suffice; 0xE9,
    // for example, becomes 0xC3 0xA9.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char byteOf(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    // Linear search of the 32 table entries; a code point in 0x80..0x9F that the table does not
    // hold gives '?'.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

bool hasByte(char32_t codePoint)
{
    // '?' is tested by itself because byteOf also returns '?' for a character it cannot map.
    return codePoint == U'?' || byteOf(codePoint) != '?';
}

std::string toUtf8(std::string_view windows1252)
{
    std::string out;
    out.reserve(windows1252.size() * 2);
    for (char c : windows1252)
        appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::string fromUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t cp = lead;
        if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            cp = lead & 0x07;
        } else if (lead >= 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            cp = lead & 0x1F;
        }
        // The whole sequence must lie inside the text, so a lead byte too close to the end is
        // copied as a raw byte.
        bool wellFormed = extra > 0 && i + extra < utf8.size();
        for (int k = 1; wellFormed && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80)
                wellFormed = false;
            else
                cp = (cp << 6) | (next & 0x3F);
        }
        if (extra == 0 || !wellFormed) {
            out += static_cast<char>(lead);  // ASCII, or a stray byte taken as Latin-1
            ++i;
            continue;
        }
        // C3 A9 gives cp (0x03 << 6) | 0x29 = 0xE9 and so byte 0xE9; a four-byte character has no
        // byte and gives '?'.
        out += byteOf(cp);
        i += extra + 1;
    }
    return out;
}

}  // namespace velmora::cp1252
