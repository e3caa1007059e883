#include <gtest/gtest.h>

#include "compute/BllPoints.h"
#include "support/BlockBuilder.h"

using namespace velmora;
using velmora::testing::BlockBuilder;
using velmora::testing::ComputeDefaults;

TEST(BllPointsTest, ThreeRules)
{
    struct Case {
        const char* documentation;
        const char* colloquium;
        const char* total;
        Word current;
        Word projected;
        Word recorded;
    };
    // clang-format off
    const Case cases[] = {
        {"12", "13", "--", 13, 13, 13},  // 12.5 + 0.6: the half point goes up
        {"11", "13", "--", 12, 12, 12},  // whole numbers stay
        {"--", "13", "--", 7, 14, 13},   // documentation open: 0, 15, the colloquium alone
        {"12", "--", "--", 6, 14, 12},   // the colloquium open
        {"--", "--", "--", 0, 15, 0},
        {"12", "13", "09", 9, 9, 9},     // a valid total comes first
        {"12", "13", "9", 13, 13, 13},   // "9" is no valid total
    };
    // clang-format on
    const ComputeDefaults defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.documentation) + " " + c.colloquium + " " + c.total);
        const StudentRecord record = BlockBuilder().bll(c.documentation, c.colloquium, c.total);
        EXPECT_EQ(BLLPointsCurrent(record, defaults.definitions), c.current);
        EXPECT_EQ(BLLPointsProjected(record, defaults.definitions), c.projected);
        EXPECT_EQ(BLLPointsRecorded(record, defaults.definitions), c.recorded);
    }
}

TEST(BllPointsTest, WeightsOfTheDefinitions)
{
    ComputeDefaults defaults;
    defaults.definitions.GewichtBLLDokumentation = 2;
    defaults.definitions.GewichtBLLKolloquium = 1;
    // (2*12 + 13) / 3 = 12.33 -> 12; (2*15 + 6) / 3 = 12.0
    EXPECT_EQ(BLLPointsCurrent(BlockBuilder().bll("12", "13", "--"), defaults.definitions), 12);
    EXPECT_EQ(BLLPointsProjected(BlockBuilder().bll("--", "06", "--"), defaults.definitions), 12);
    // A single recorded part stays within 0..15 whatever its weight.
    EXPECT_EQ(BLLPointsRecorded(BlockBuilder().bll("12", "--", "--"), defaults.definitions), 12);

    // Both weights 0 count as equal weights instead of dividing by zero.
    defaults.definitions.GewichtBLLDokumentation = 0;
    defaults.definitions.GewichtBLLKolloquium = 0;
    EXPECT_EQ(BLLPointsCurrent(BlockBuilder().bll("12", "13", "--"), defaults.definitions), 13);
    EXPECT_DOUBLE_EQ(BLLWeightedAverage(12, 13, defaults.definitions), 12.5);
}
