/*
 * Pins down IsUtf8BeyondAscii: it holds only for bytes that are well-formed UTF-8 and contain at
 * least one non-ASCII character, so empty and pure-ASCII input are false. Overlong forms,
 * surrogates, code points above U+10FFFF, cut-off sequences and lone continuation bytes are all
 * rejected.
 */
#include <gtest/gtest.h>

#include "exchange/TextEncoding.h"

using namespace velmora;

TEST(TextEncodingTest, OnlyWellFormedUtf8WithNonAsciiCharactersCounts)
{
    const struct {
        const char* what;
        QByteArray bytes;
        bool utf8;
    } cases[] = {
        {"UTF-8 umlauts", "M\xC3\xBCller;J\xC3\xB6rg", true},
        {"three and four bytes", "\xE2\x82\xAC \xF0\x9F\x98\x80", true},
        {"ASCII only", "Mueller;Joerg", false},
        {"empty", "", false},
        {"Windows-1252 umlaut", "M\xFCller", false},
        {"Windows-1252 euro sign", "\x80 5", false},
        {"cut at the end", "M\xC3", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"lone continuation byte", "a\x80z", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsUtf8BeyondAscii(c.bytes), c.utf8) << c.what;
}
