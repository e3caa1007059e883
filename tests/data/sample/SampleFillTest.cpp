/*
 * Checks that sample::Fit returns a text that fits its length in characters, stored as single
 * bytes. It must throw length_error when the text is too long and invalid_argument for a character
 * it cannot store.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/sample/SampleFill.h"

using namespace velmora;

TEST(SampleFillTest, FitRefusesTextsThatWouldBeCutOrReplaced)
{
    EXPECT_EQ(sample::Fit("Weißenbach", 10), "Wei\xDF"
                                             "enbach");  // ten characters, eleven UTF-8 bytes
    EXPECT_THROW(sample::Fit("Weißenbach-Lüdtke", 10), std::length_error);
    EXPECT_THROW(sample::Fit("Łukasz", 30), std::invalid_argument);
    EXPECT_EQ(sample::Fit("Wer? Wie?", 10), "Wer? Wie?");
}
