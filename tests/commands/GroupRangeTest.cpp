/*
 * Checks GroupRange over a table of record lists. Each case builds its records from names, sets
 * the current index and whether deleted records are shown, and expects the half-open index range
 * the group covers. Equal begin and end mean the range must be empty, and then only empty() is
 * checked. A name generator turns each label into the test's name.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "commands/database/GroupRange.h"
#include "support/CommandFixture.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

struct GroupCase {
    const char* label;
    // Leading marker characters set the state; the rest of the string is the record's name.
    std::vector<std::string> names;  // "!" marks an inactive record, "-" a deleted one
    bool showDeleted;
    Word current;
    int begin;
    int end;
};

class GroupRangeTest : public CommandFixture, public ::testing::WithParamInterface<GroupCase> {};

}  // namespace

TEST_P(GroupRangeTest, EndsAtAnEmptyRecordOrTheListEnd)
{
    const GroupCase& c = GetParam();
    std::vector<StudentRecord> records;
    for (std::string name : c.names) {
        Word aktiv = kActive;
        // The marker is stripped before building the record; an empty string stays an active,
        // nameless record.
        if (!name.empty() && (name[0] == '!' || name[0] == '-')) {
            aktiv = name[0] == '!' ? kInactive : kDeleted;
            name.erase(0, 1);
        }
        records.push_back(student(name, "", aktiv));
    }
    session.programSettings.zeigeGeloeschte = c.showDeleted ? 1 : 0;
    useRecords(records, c.current);
    session.database.setCurrentIndex(c.current);  // may lie behind the list on purpose

    const IndexRange range = GroupRange(session.database);
    // For empty cases the bounds are not compared, since an empty range's position is not part of
    // the expectation.
    if (c.begin == c.end) {
        EXPECT_TRUE(range.empty()) << c.label;
    } else {
        EXPECT_EQ(range.begin, c.begin) << c.label;
        EXPECT_EQ(range.end, c.end) << c.label;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GroupRangeTest,
    ::testing::Values(GroupCase{"to the end", {"A", "B", "C"}, false, 0, 0, 3},
                      GroupCase{"stops before the empty record", {"A", "B", " ???", "D"}, false, 0, 0, 2},
                      GroupCase{"stops before a nameless record", {"A", "", "C"}, false, 0, 0, 1},
                      GroupCase{"starts at the current record", {"A", "B", "C", "D"}, false, 2, 2, 4},
                      GroupCase{"empty on a new record", {"A", " ???", "C"}, false, 1, 1, 1},
                      GroupCase{"empty on a nameless record", {""}, false, 0, 0, 0},
                      GroupCase{"inactive records do not end it", {"A", "!B", "C"}, false, 0, 0, 3},
                      GroupCase{"hidden deleted records stay outside", {"A", "B", "-C"}, false, 0, 0, 2},
                      GroupCase{"shown deleted records belong to it", {"A", "-B", "-C"}, true, 0, 0, 3},
                      GroupCase{"empty behind the list", {"A", "-B"}, false, 1, 1, 1}),
    [](const ::testing::TestParamInfo<GroupCase>& info) {
        // The first letter and each letter after a space are upper-cased and spaces dropped, so
        // "to the end" becomes "ToTheEnd".
        std::string name;
        bool upper = true;
        for (const char c : std::string(info.param.label)) {
            if (c == ' ') {
                upper = true;
            } else {
                name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
                upper = false;
            }
        }
        return name;
    });
