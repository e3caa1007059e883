/*
 * Checks the student list commands through the session's database: the list texts, the visible
 * count, selection by click and the navigation buttons. Deleted records count as visible only
 * while showDeleted is on, and the tests expect every command to keep the current index inside the
 * visible range. Navigation runs from a parameter table of record count, start index, move,
 * expected index and expected enablement of the upper and lower button groups. Each move must
 * store the editor once and refresh only when the index changed.
 */
#include <gtest/gtest.h>

#include "commands/database/StudentList.h"
#include "support/CommandFixture.h"
#include "support/QtPrinters.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

class StudentListTest : public CommandFixture {
protected:
    // Builds count records named S0, S1 and so on, and makes current the selected index.
    void useCount(int count, Word current)
    {
        std::vector<StudentRecord> records;
        for (int i = 0; i < count; ++i) {
            std::string name = "S";  // appended, not "S" + ...: GCC 12 at -O3 warns falsely there
            name += std::to_string(i);
            records.push_back(student(name));
        }
        useRecords(records, current);
    }
};

}  // namespace

TEST_F(StudentListTest, LinesOfTheVisibleRecords)
{
    useRecords({student("Müller", "Jörg"), student("Abel", ""), student("Weg", "Ina", kDeleted)});
    // Each line is "name, first name"; an empty first name still keeps the comma, and the deleted
    // record is left out.
    EXPECT_EQ(ListTexts(session.database),
              QStringList({QStringLiteral("Müller, Jörg"), QStringLiteral("Abel, ")}));
    showDeleted(true);
    EXPECT_EQ(ListTexts(session.database).size(), 3);
    EXPECT_EQ(ListTexts(session.database).last(), QStringLiteral("Weg, Ina"));
}

TEST_F(StudentListTest, VisibleCountFollowsTheSettingAndClampsTheSelection)
{
    useRecords({student("A"), student("B"), student("C", "", kDeleted), student("D", "", kDeleted)});
    EXPECT_EQ(session.database.visibleCount(), 2);

    showDeleted(true);
    EXPECT_EQ(session.database.visibleCount(), 4);
    session.database.setCurrentIndex(3);
    RefreshVisibleCount(session);
    // With deleted records shown there are 4 visible, so index 3 stays valid.
    EXPECT_EQ(session.database.currentIndex(), 3);

    showDeleted(false);
    EXPECT_EQ(session.database.visibleCount(), 2);
    // Hiding the deleted records drops the count to 2, so index 3 is clamped to 1, the last
    // visible record.
    EXPECT_EQ(session.database.currentIndex(), 1);
}

TEST_F(StudentListTest, ClickSelectsAVisibleLine)
{
    useRecords({student("A"), student("B"), student("C", "", kDeleted)});
    ListClicked(session, ui, 1);
    EXPECT_EQ(session.database.currentIndex(), 1);
    ListClicked(session, ui, 2);  // hidden deleted record
    EXPECT_EQ(session.database.currentIndex(), 1);
    // Each click, the one on the hidden line included, stores the editor and refreshes once.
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
    // Indexed by the move's integer value, so the strings must stay in the order of
    // NavigationMove's enumerators.
    static const char* const moves[] = {"First", "BigJumpUp", "Previous", "Next", "Last", "BigJumpDown"};
    return std::string(moves[static_cast<int>(info.param.move)]) + "From" + std::to_string(info.param.from) +
           "Of" + std::to_string(info.param.count);
}

class StudentListNavigationTest : public StudentListTest,
                                  public ::testing::WithParamInterface<NavigationCase> {};

TEST_P(StudentListNavigationTest, MovesAndEnablesTheGroups)
{
    const NavigationCase& c = GetParam();
    useCount(c.count, c.from);
    // Navigate returns the enablement of the two button groups after the move.
    const NavigationState state = Navigate(session, ui, c.move);
    EXPECT_EQ(session.database.currentIndex(), c.to);
    EXPECT_EQ(state.upperEnabled, c.state.upperEnabled);
    EXPECT_EQ(state.lowerEnabled, c.state.lowerEnabled);
    // Every move stores the editor exactly once, even when the index stays put.
    EXPECT_EQ(ui.storeCount, 1);
    // Only a move reloads the views.
    EXPECT_EQ(ui.refreshCount, c.to != c.from ? 1 : 0);
}

constexpr NavigationState kUpperOff{false, true};
constexpr NavigationState kLowerOff{true, false};
constexpr NavigationState kBothOn{true, true};

// Big jumps move by 30 and clamp at the ends: 50 goes up to 20, 30 up to 0, 10 down to 40, and 39
// of 70 down to 69, the last index. With 3 records, a jump from 1 lands on 2, and a single record
// stays at 0.
INSTANTIATE_TEST_SUITE_P(Buttons, StudentListNavigationTest,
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
    // Last goes to the last visible record, index 1, not to the hidden deleted one at 2.
    EXPECT_EQ(session.database.currentIndex(), 1);
    Navigate(session, ui, NavigationMove::Next);
    EXPECT_EQ(session.database.currentIndex(), 1);
    showDeleted(true);
    Navigate(session, ui, NavigationMove::BigJumpDown);
    // Once deleted records are shown, the jump can reach index 2, the last of three.
    EXPECT_EQ(session.database.currentIndex(), 2);
}
