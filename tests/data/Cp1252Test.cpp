/*
 * Checks that cp1252::toUtf8 and cp1252::fromUtf8 restore every byte from 1 to 255 after a round
 * trip, and that a character without a Windows-1252 byte turns into "?".
 */
#include <gtest/gtest.h>

#include "data/Cp1252.h"

using namespace velmora;

TEST(Cp1252Test, RoundTripsEveryByte)
{
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(cp1252::fromUtf8(cp1252::toUtf8(all)), all);
    EXPECT_EQ(cp1252::toUtf8("Stra\xDF"
                             "e \x80"),
              "Straße €");
    EXPECT_EQ(cp1252::fromUtf8("Grüße"), "Gr\xFC\xDF"
                                         "e");
    EXPECT_EQ(cp1252::fromUtf8("\xE2\x88\x9E"), "?");  // no Windows-1252 byte for U+221E
}
