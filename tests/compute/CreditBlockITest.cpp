#include <gtest/gtest.h>

#include "compute/CreditBlockI.h"
#include "support/CreditRecords.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// The record is taken by value, so each call credits its own copy.
std::string completed(StudentRecord record, int first, int last)
{
    const CreditDefaults defaults;
    CompleteBlockI(record, defaults.credit());
    return Credits(record, first, last);
}

// Five plain rows 7..11 of 12 points each (Sport in row 9); 20 results for 13 places.
BlockBuilder twelves()
{
    // clang-format off
    return BlockBuilder()
        .row(7, "Kunst und Gestaltung", "12 12 12 12")
        .row(8, "evangelische Religion", "12 12 12 12")
        .row(9, "Sport", "12 12 12 12")
        .row(10, "Geografie", "12 12 12 12")
        .row(11, "Sozialkunde", "12 12 12 12");
    // clang-format on
}

}  // namespace

TEST(CreditBlockITest, TargetLeavesRoomForTheExaminationSubjects)
{
    CreditDefaults defaults;
    // Setting four examination subjects raises the target from 13 to 16, so the target follows
    // AnzahlPruefungsfaecher.
    EXPECT_EQ(BlockIPlainTarget(defaults.definitions), 13);
    defaults.definitions.AnzahlPruefungsfaecher = 4;
    EXPECT_EQ(BlockIPlainTarget(defaults.definitions), 16);
}

TEST(CreditBlockITest, HigherPointsFirstThenSportThenRowAndSemesterOrder)
{
    // There are thirteen places: rows 7 and 8 take eight, Sport takes one and Geografie four, so
    // Sozialkunde at equal points loses to the earlier rows.
    EXPECT_EQ(completed(twelves(), 7, 11), "1111 1111 1000 1111 0000");
    // Sozialkunde's 13 in semester 1 is taken first and pushes out Geografie's last semester.
    EXPECT_EQ(completed(twelves().row(11, "Sozialkunde", "13 12 12 12"), 7, 11), "1111 1111 1000 1110 1000");
    // Results already credited count.
    EXPECT_EQ(completed(twelves().row(11, "Sozialkunde", "12 12 12 12").credited("1111"), 7, 11),
              "1111 1111 1000 0000 1111");
    // Rows 10 to 12 already hold twelve credits, so one place is left; at equal 12 points it goes
    // to Sport rather than the earlier Kunst row.
    EXPECT_EQ(completed(twelves()
                            .row(10, "Geografie", "12 12 12 12")
                            .credited("1111")
                            .row(11, "Sozialkunde", "05 05 05 05")
                            .credited("1111")
                            .row(12, "Informatik", "05 05 05 05")
                            .credited("1111"),
                        7, 12),
              "0000 0000 1000 1111 1111 1111");
    // A full Block I stays as it is.
    EXPECT_EQ(completed(twelves()
                            .row(7, "Kunst und Gestaltung", "12 12 12 12")
                            .credited("1000")
                            .row(10, "Geografie", "12 12 12 12")
                            .credited("1111")
                            .row(11, "Sozialkunde", "05 05 05 05")
                            .credited("1111")
                            .row(12, "Informatik", "05 05 05 05")
                            .credited("1111"),
                        7, 12),
              "1000 0000 0000 1111 1111 1111");
}

// Rows with a written or oral examination, a doubled row and the BLL row get nothing even at 15
// points.
TEST(CreditBlockITest, LeavesExaminationDoubledAndBllRowsAlone)
{
    // clang-format off
    const StudentRecord record = BlockBuilder()
        .row(1, "Deutsch", "15 15 15 15").written()
        .row(2, "Mathematik", "15 15 15 15").oral()
        .row(4, "Englisch", "15 15 15 15").doubled()
        .row(5, "Biologie", "15 15 15 15").bllSubject()
        .row(10, "Geografie", "00 -- 05 15");
    // clang-format on
    EXPECT_EQ(completed(record, 1, 5), "0000 0000 0000 0000 0000");
    EXPECT_EQ(completed(record, 10, 10), "0011") << "0 and open points are never added";
}

TEST(CreditBlockITest, RowsWithoutASubjectNeitherCountNorTakeCredits)
{
    // A maximum projection gives the points of empty rows 15; they never enter Block I, so
    // they must not take the places of real results, and credits left in them do not fill it.
    for (const char* name : {"   - - -", "   ???"}) {
        // Rows 14 to 17 get placeholder names and 15 points in every semester, and row 17 is fully
        // credited.
        StudentRecord record = twelves().row(13, "Informatik", "10 10 10 10");
        for (int n = 14; n <= 17; ++n) {
            record.row(n).Fachname.set(name);
            for (int s = 0; s < 4; ++s)
                record.row(n).Semesterdaten[s].Bewertung.set("15");
        }
        SetSemesterCredits(record.row(17), 1);
        const CreditDefaults defaults;
        CompleteBlockI(record, defaults.credit());
        // The masks match twelves() alone. Row 17 keeps its four credits without their counting;
        // counted, they would leave only nine places. Informatik at 10 points is left without
        // credits.
        EXPECT_EQ(Credits(record, 7, 17), "1111 1111 1000 1111 0000 0000 0000 0000 0000 0000 1111") << name;
    }
}

TEST(CreditBlockITest, SportWithinItsLimits)
{
    // marked is a per-semester mask; main and bll make the sport row a main subject or a BLL
    // subject.
    const struct {
        const char* what;
        const char* points;
        const char* credited;
        const char* marked;
        bool main;
        bool bll;
        const char* expected;
    } cases[] = {
        {"one unmarked result only", "15 15 15 15", "0000", "0000", false, false, "1000"},
        {"one credited unmarked result: no second", "14 15 15 15", "1000", "0000", false, false, "1000"},
        {"a marked result allows three", "15 15 15 15", "0000", "0100", false, false, "1110"},
        {"a marked result already credited", "12 10 09 08", "1000", "1000", false, false, "1110"},
        // Crediting the first marked result starts again from 15 points: semester 2 is taken.
        {"results passed over are taken after the marked one", "15 15 15 10", "0000", "0001", false, false,
         "1101"},
        {"no room left for a marked result", "10 10 10 12", "1110", "0001", false, false, "1110"},
        {"a main subject's credits are not counted as sport", "14 14 14 14", "1100", "0000", true, false,
         "1110"},
        {"an ordinary sport row's credits are", "14 14 14 14", "1100", "0000", false, false, "1100"},
        {"a BLL sport row is offered", "14 14 14 14", "0000", "0000", false, true, "1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BlockBuilder record = BlockBuilder().row(9, "Sport", c.points).credited(c.credited).marked(c.marked);
        if (c.main)
            record.main();
        if (c.bll)
            record.bllSubject();
        EXPECT_EQ(completed(record, 9, 9), c.expected);
    }
}

TEST(CreditBlockITest, SportRowsInRowOrder)
{
    // Two sport rows: the free result goes to the lower row, the marked one opens the others.
    const StudentRecord record =
        BlockBuilder().row(9, "Sport", "13 13 13 13").row(10, "Sport", "13 13 13 13").marked("0010");
    // Row 9's semester 1 is the one unmarked result; row 10's marked semester 3 admits semester 4
    // too, three sport results in all.
    EXPECT_EQ(completed(record, 9, 10), "1000 0011");
}
