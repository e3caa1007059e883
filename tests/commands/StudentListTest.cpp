#include <gtest/gtest.h>

#include <cctype>

#include "commands/GroupRange.h"
#include "commands/StudentList.h"
#include "support/CommandFixture.h"
#include "support/QtPrinters.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

class StudentListTest : public CommandFixture {
protected:
    void useCount(int count, Word current)
    {
        std::vector<StudentRecord> records;
        for (int i = 0; i < count; ++i)
            records.push_back(student("S" + std::to_string(i)));
        useRecords(records, current);
    }
};

}  // namespace

TEST_F(StudentListTest, LinesOfTheVisibleRecords)
{
    useRecords({student("Müller", "Jörg"), student("Abel", ""), student("Weg", "Ina", kDeleted)});
    EXPECT_EQ(ListTexts(session.database),
              QStringList({QStringLiteral("Müller, Jörg"), QStringLiteral("Abel, ")}));
    showDeleted(true);
    EXPECT_EQ(ListTexts(session.database).size(), 3);
    EXPECT_EQ(ListTexts(session.database).last(), QStringLiteral("Weg, Ina"));
}

TEST_F(StudentListTest, VisibleCountFollowsTheSettingAndClampsTheSelection)
{
    useRecords({student("A"), student("B"), student("C", "", kDeleted), student("D", "", kDeleted)});
    EXPECT_EQ(session.database.visibleCount, 2);

    showDeleted(true);
    EXPECT_EQ(session.database.visibleCount, 4);
    session.database.currentIndex = 3;
    RefreshVisibleCount(session);
    EXPECT_EQ(session.database.currentIndex, 3);

    showDeleted(false);
    EXPECT_EQ(session.database.visibleCount, 2);
    EXPECT_EQ(session.database.currentIndex, 1);
}

TEST_F(StudentListTest, ClickSelectsAVisibleLine)
{
    useRecords({student("A"), student("B"), student("C", "", kDeleted)});
    ListClicked(session, ui, 1);
    EXPECT_EQ(session.database.currentIndex, 1);
    ListClicked(session, ui, 2);  // hidden deleted record
    EXPECT_EQ(session.database.currentIndex, 1);
    EXPECT_EQ(ui.storeCount, 2);
    EXPECT_EQ(ui.refreshCount, 2);
}

struct NavigationCase {
    int count;
    Word from;
    NavigationMove move;
    Word to;
    NavigationState state;
};

std::string NavigationCaseName(const ::testing::TestParamInfo<NavigationCase>& info)
{
    static const char* const moves[] = {"First", "BigJumpUp", "Previous", "Next", "Last", "BigJumpDown"};
    return std::string(moves[static_cast<int>(info.param.move)]) + "From" + std::to_string(info.param.from) +
           "Of" + std::to_string(info.param.count);
}

class NavigationTest : public StudentListTest, public ::testing::WithParamInterface<NavigationCase> {};

TEST_P(NavigationTest, MovesAndEnablesTheGroups)
{
    const NavigationCase& c = GetParam();
    useCount(c.count, c.from);
    const NavigationState state = Navigate(session, ui, c.move);
    EXPECT_EQ(session.database.currentIndex, c.to);
    EXPECT_EQ(state.upperEnabled, c.state.upperEnabled);
    EXPECT_EQ(state.lowerEnabled, c.state.lowerEnabled);
    EXPECT_EQ(ui.storeCount, 1);
    // Only a move reloads the views.
    EXPECT_EQ(ui.refreshCount, c.to != c.from ? 1 : 0);
}

constexpr NavigationState kUpperOff{false, true};
constexpr NavigationState kLowerOff{true, false};
constexpr NavigationState kBothOn{true, true};

INSTANTIATE_TEST_SUITE_P(Buttons, NavigationTest,
                         ::testing::Values(NavigationCase{5, 3, NavigationMove::First, 0, kUpperOff},
                                           NavigationCase{5, 1, NavigationMove::Last, 4, kLowerOff},
                                           NavigationCase{5, 2, NavigationMove::Previous, 1, kBothOn},
                                           NavigationCase{5, 1, NavigationMove::Previous, 0, kBothOn},
                                           NavigationCase{5, 0, NavigationMove::Previous, 0, kUpperOff},
                                           NavigationCase{5, 3, NavigationMove::Next, 4, kBothOn},
                                           NavigationCase{5, 4, NavigationMove::Next, 4, kLowerOff},
                                           NavigationCase{70, 50, NavigationMove::BigJumpUp, 20, kBothOn},
                                           NavigationCase{70, 30, NavigationMove::BigJumpUp, 0, kUpperOff},
                                           NavigationCase{70, 31, NavigationMove::BigJumpUp, 1, kBothOn},
                                           NavigationCase{70, 10, NavigationMove::BigJumpDown, 40, kBothOn},
                                           NavigationCase{70, 38, NavigationMove::BigJumpDown, 68, kBothOn},
                                           NavigationCase{70, 39, NavigationMove::BigJumpDown, 69, kLowerOff},
                                           NavigationCase{3, 1, NavigationMove::BigJumpDown, 2, kLowerOff},
                                           NavigationCase{1, 0, NavigationMove::BigJumpDown, 0, kLowerOff}),
                         NavigationCaseName);

TEST_F(StudentListTest, NavigationStaysInsideTheShownRecords)
{
    useRecords({student("A"), student("B"), student("C", "", kDeleted)});
    Navigate(session, ui, NavigationMove::Last);
    EXPECT_EQ(session.database.currentIndex, 1);
    Navigate(session, ui, NavigationMove::Next);
    EXPECT_EQ(session.database.currentIndex, 1);
    showDeleted(true);
    Navigate(session, ui, NavigationMove::BigJumpDown);
    EXPECT_EQ(session.database.currentIndex, 2);
}

struct GroupCase {
    const char* label;
    std::vector<std::string> names;  // "!" marks an inactive record, "-" a deleted one
    bool showDeleted;
    Word current;
    int begin;
    int end;
};

class GroupRangeTest : public StudentListTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupRangeTest, EndsAtAnEmptyRecordOrTheListEnd)
{
    const GroupCase& c = GetParam();
    std::vector<StudentRecord> records;
    for (std::string name : c.names) {
        Word aktiv = kActive;
        if (!name.empty() && (name[0] == '!' || name[0] == '-')) {
            aktiv = name[0] == '!' ? kInactive : kDeleted;
            name.erase(0, 1);
        }
        records.push_back(student(name, "", aktiv));
    }
    session.programSettings.zeigeGeloeschte = c.showDeleted ? 1 : 0;
    useRecords(records, c.current);
    session.database.currentIndex = c.current;  // may lie behind the list on purpose

    const IndexRange range = GroupRange(session.database);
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
