/*
 * Checks that StandardRandomSource::next(5) only returns 0 to 4, that two sources seeded with 42
 * give the same sequence, and that 200 draws reach every value.
 */
#include <gtest/gtest.h>

#include "rules/RandomSource.h"

using namespace velmora;

TEST(RandomSourceTest, StandardSourceStaysInRangeAndIsReproducibleWithASeed)
{
    StandardRandomSource first(42);
    StandardRandomSource second(42);
    bool seen[5] = {};
    for (int i = 0; i < 200; ++i) {
        const int value = first.next(5);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 4);
        EXPECT_EQ(value, second.next(5));
        seen[value] = true;
    }
    for (bool level : seen)
        EXPECT_TRUE(level);
}
