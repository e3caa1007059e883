// The byte runs of a change: they carry a record from one state to the other and back, find
// exactly the state they were taken from, and stay small where little changed.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "storage/RecordChanges.h"

namespace velmora::testing {
namespace {

// Fills every byte of the record from a linear congruential generator, taking its top byte.
// Different seeds give different records, and the test never depends on which fields the bytes
// land in.
StudentRecord scrambled(unsigned seed)
{
    StudentRecord record{};
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    for (std::size_t i = 0; i < sizeof record; ++i) {
        seed = seed * 1664525u + 1013904223u;
        bytes[i] = static_cast<unsigned char>(seed >> 24);
    }
    return record;
}

bool sameBytes(const StudentRecord& a, const StudentRecord& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(RecordChangesTest, RunsCarryARecordBothWays)
{
    const StudentRecord original = scrambled(1);
    struct Case {
        const char* label;
        std::vector<std::size_t> changedOffsets;
        std::size_t expectedRuns;
    };
    // The gap from 100 to 110 leaves equal bytes inside one run. Gaps of 100 bytes split the
    // change into separate runs, so the run count depends on gap length.
    const std::vector<Case> cases = {
        {"nothing", {}, 0},
        {"first and last byte", {0, kStudentRecordSize - 1}, 2},
        {"a short equal gap stays inside the run", {100, 110}, 1},
        {"a long equal gap splits the runs", {100, 200, 300}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        StudentRecord changed = original;
        auto* bytes = reinterpret_cast<unsigned char*>(&changed);
        // XOR with 0x5a always changes the byte, so each listed offset really differs.
        for (std::size_t offset : c.changedOffsets)
            bytes[offset] = static_cast<unsigned char>(bytes[offset] ^ 0x5a);

        // before holds the original's bytes at the differing places, and after holds the changed
        // record's bytes at the same places.
        const ByteRuns before = DifferingBytes(original, changed);
        const ByteRuns after = BytesAt(changed, before);
        EXPECT_EQ(before.runs().size(), c.expectedRuns);
        EXPECT_EQ(before.empty(), c.changedOffsets.empty());
        EXPECT_TRUE(HasBytes(original, before));
        EXPECT_TRUE(HasBytes(changed, after));
        // The changed record matches the old runs only when there are no runs at all.
        EXPECT_EQ(HasBytes(changed, before), c.changedOffsets.empty());

        StudentRecord record = changed;
        // Writing the old runs then the new ones must go back to the original and then forward
        // again, exactly.
        WriteBytes(record, before);
        EXPECT_TRUE(sameBytes(record, original));
        WriteBytes(record, after);
        EXPECT_TRUE(sameBytes(record, changed));
    }
}

TEST(RecordChangesTest, AllBytesIsTheWholeRecord)
{
    const StudentRecord original = scrambled(2);
    const ByteRuns all = AllBytes(original);
    ASSERT_EQ(all.runs().size(), 1u);
    EXPECT_EQ(all.bytes().size(), kStudentRecordSize);
    StudentRecord record = scrambled(3);
    EXPECT_FALSE(HasBytes(record, all));
    WriteBytes(record, all);
    EXPECT_TRUE(sameBytes(record, original));
    // GE rather than EQ allows ByteCount to include more than the data bytes.
    EXPECT_GE(ByteCount(all), kStudentRecordSize);
}

}  // namespace
}  // namespace velmora::testing
