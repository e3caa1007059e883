/*
 * Checks BuildFhrRowLists, which sorts a student's subject rows for one semester pair into a main
 * list, a counted list and an outside list. Each FhrRowEntry carries a name, a credited count and
 * the pair's two semester points as text. FhrEntryAt and FhrCountText supply the placeholder entry
 * and count that the printouts use for slots past a list's end.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "print/FhrRows.h"
#include "support/FhrStudents.h"
#include "support/QtPrinters.h"

using namespace velmora;
using namespace velmora::print;
using namespace velmora::testing;

namespace {

QStringList namesOf(const std::vector<FhrRowEntry>& list)
{
    QStringList names;
    for (const FhrRowEntry& entry : list)
        names << entry.name;
    return names;
}

// The placeholder name that rows without a subject and absent entries show.
const QString kNoSubject = QStringLiteral("   - - -");

}  // namespace

TEST(FhrRowsTest, CreditedStudentSortsEveryRowIntoItsList)
{
    const FhrRowLists lists = BuildFhrRowLists(CreditedFhrStudent(), 1);
    EXPECT_EQ(namesOf(lists.main), (QStringList{"Deutsch", "Englisch"}));
    EXPECT_EQ(namesOf(lists.counted),
              (QStringList{"Mathematik", "Geschichte und Politische Bildung", "Biologie",
                           "Kunst und Gestaltung", "evangelische Religion", "Sport"}));
    // Physik, then the eight rows without a subject (10..17), each on a line of its own.
    QStringList outside{"Physik"};
    // Rows 10 through kSubjectRows have no subject in this record, and each adds one placeholder
    // entry.
    for (int row = 10; row <= kSubjectRows; ++row)
        outside << kNoSubject;
    EXPECT_EQ(namesOf(lists.outside), outside);

    // Religion is credited in semester 1 only: count 1, both points as stored.
    const FhrRowEntry religion = lists.counted[4];
    EXPECT_EQ(religion.credited, 1);
    EXPECT_EQ(religion.first, QStringLiteral("10"));
    EXPECT_EQ(religion.second, QStringLiteral("10"));
    // The main list also takes the pair's semesters: Deutsch shows 10 and 11.
    EXPECT_EQ(lists.main[0].first, QStringLiteral("10"));
    EXPECT_EQ(lists.main[0].second, QStringLiteral("11"));
}

TEST(FhrRowsTest, PairSelectsTheSemestersAndTheCredits)
{
    // Nothing credited for 3 + 4: every undoubled row lies outside, with semesters 3 and 4.
    const FhrRowLists lists = BuildFhrRowLists(CreditedFhrStudent(), 3);
    // Pair 3 selects semesters 3 and 4.
    EXPECT_TRUE(lists.counted.empty());
    EXPECT_EQ(namesOf(lists.main), (QStringList{"Deutsch", "Englisch"}));
    // All kSubjectRows rows land outside with Deutsch first, so for this pair the main subjects
    // appear in both main and outside.
    EXPECT_EQ(lists.outside.size(), static_cast<std::size_t>(kSubjectRows));
    EXPECT_EQ(lists.outside[0].name, QStringLiteral("Deutsch"));
    // Entry 4 shows its row's points for semesters 3 and 4.
    EXPECT_EQ(lists.outside[4].first, QStringLiteral("07"));
    EXPECT_EQ(lists.outside[4].second, QStringLiteral("08"));
}

TEST(FhrRowsTest, AbsentEntriesPrintPlaceholders)
{
    const FhrRowLists lists = BuildFhrRowLists(FhrStudent(), 1);  // nothing doubled, nothing credited
    EXPECT_TRUE(lists.main.empty());
    // FhrEntryAt past the end of a list, here index 1 of an empty one, yields the placeholder
    // entry with "--" points.
    const FhrRowEntry absent = FhrEntryAt(lists.main, 1);
    EXPECT_EQ(absent.name, kNoSubject);
    EXPECT_EQ(absent.first, QStringLiteral("--"));
    EXPECT_EQ(absent.second, QStringLiteral("--"));
    // For a placeholder, FhrCountText returns the fallback it is given, so each form picks its own
    // absent count: "0" internally and "-" on the certificate.
    EXPECT_EQ(FhrCountText(absent, QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(FhrCountText(absent, QStringLiteral("-")), QStringLiteral("-"));
}

TEST(FhrRowsTest, EmptyRowBeforeAFilledOutsideRowTakesALineOfItsOwn)
{
    // Row 6 is cleared and row 10 gets a subject with points 5 to 8. The cleared row then stands
    // as its own entry just before it in the outside list.
    const StudentRecord record =
        CreditedFhrStudent().clear(6).subject(10, "Astronomie").semesters({5, 6, 7, 8});
    const FhrRowLists lists = BuildFhrRowLists(record, 1);
    ASSERT_GE(lists.outside.size(), 5u);
    EXPECT_EQ(namesOf(lists.outside).mid(0, 2), (QStringList{kNoSubject, "Astronomie"}));
    // Semester 1 of row 10 prints as "05", padded to two digits.
    EXPECT_EQ(lists.outside[1].first, QStringLiteral("05"));
}
