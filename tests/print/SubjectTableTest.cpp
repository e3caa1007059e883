/*
 * Checks the subject table. SubjectRowCellsOf turns one StudentRecord row into eleven printed
 * cells, which cellsOf flattens into a QStringList so that whole rows compare at once. SumsOf
 * totals the block points over a whole record. Both take the default AbiturDefinitions from
 * definitions(). Each row case names itself through SCOPED_TRACE, so a failure reports which rule
 * broke.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "data/Defaults.h"
#include "print/SubjectTable.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::print;
using velmora::testing::kNoGrade;
using velmora::testing::RecordBuilder;

namespace {

AbiturDefinitions definitions()
{
    AbiturDefinitions d;
    // Fills d in place before it is returned by value.
    SetDefaultAbiturDefinitions(d);
    return d;
}

struct RowCase {
    const char* name;
    StudentRecord record;  // the row under test is row 1
    bool plain;            // alleBewertungenNormal
    QStringList expected;  // mark, main, S1..S4, schr., mdl., I, II, III
};

QStringList cellsOf(const SubjectRowCells& c)
{
    // The order must match RowCase::expected: mark, main, semesters 1-4, written, oral, then Block
    // I, II and III.
    return {c.mark,    c.main, c.semesters[0], c.semesters[1], c.semesters[2], c.semesters[3],
            c.written, c.oral, c.block1,       c.block2,       c.block3};
}

}  // namespace

TEST(SubjectTableTest, CellsOfARow)
{
    const AbiturDefinitions d = definitions();
    const RowCase cases[] = {
        {"doubled main subject with a written examination: 2x, II = 2 x sem. 1-3 + sem. 4, III = sem. 4 + 3 "
         "x",
         RecordBuilder()
             .subject(1, "Deutsch")
             .main()
             .doubled()
             .semesters({10, 11, 12, 13})
             .credited({1, 2, 3, 4})
             .written("12"),
         false,
         {"2x", "HF", " 10 ", " 11 ", " 12 ", " 13 ", "12", "", "", "79", "49"}},
        {"both examinations: factors 2 and 1; Block I from the credited semesters 1-3 only",
         RecordBuilder()
             .subject(1, "Biologie")
             .normal()
             .semesters({8, 9, 10, 11})
             .credited({1, 3, 4})
             .written("07")
             .oral("10"),
         false,
         {"", "", " 08 ", "(09)", " 10 ", " 11 ", "07", "10", "18", "", "35"}},
        {"no examination: Block I from all four credited semesters, nothing credited prints 0",
         RecordBuilder().subject(1, "Sport").normal().semesters({12, 13, 14, 15}).credited({2, 4}),
         false,
         {"", "", "(12)", " 13 ", "(14)", " 15 ", "", "", "28", "", ""}},
        {"plain semesters when all ratings print normally",
         RecordBuilder().subject(1, "Sport").normal().semesters({12, 13, 14, kNoGrade}),
         true,
         {"", "", " 12 ", " 13 ", " 14 ", " -- ", "", "", "0", "", ""}},
        {"BLL subject: BesLL, Block III from the credited semester 4",
         RecordBuilder().subject(1, "Musik").normal().bll().semesters({9, 9, 9, 14}).credited({1, 4}),
         false,
         {"BesLL", "", " 09 ", "(09)", "(09)", " 14 ", "", "", "9", "", "14"}},
        {"doubled and BLL at once: ?!?",
         RecordBuilder().subject(1, "Chemie").main().doubled().bll().semesters({5, 5, 5, 5}).credited({1}),
         false,
         {"?!?", "HF", " 05 ", "(05)", "(05)", "(05)", "", "", "", "10", "0"}},
        {"a row without subject prints its name alone",
         RecordBuilder().clear(1).semesters({5, 5, 5, 5}),
         false,
         {"", "", "", "", "", "", "", "", "", "", ""}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Row 1 is always the row under test, so every case puts its subject there.
        EXPECT_EQ(cellsOf(SubjectRowCellsOf(c.record.row(1), c.plain, d)), c.expected);
    }
}

TEST(SubjectTableTest, SumsCountRows16And17AndSkipRowsWithoutSubject)
{
    const StudentRecord record = RecordBuilder()
                                     .subject(1, "Deutsch")
                                     .main()
                                     .doubled()
                                     .semesters({10, 10, 10, 10})
                                     .credited({1, 2, 3, 4})
                                     .written("10")
                                     .subject(2, "Sport")
                                     .normal()
                                     .semesters({12, 12, 12, 12})
                                     .credited({1, 2})
                                     .subject(16, "Informatik")
                                     .normal()
                                     .semesters({7, 7, 7, 7})
                                     .credited({1})
                                     .subject(17, "Astronomie")
                                     .normal()
                                     .bll()
                                     .semesters({6, 6, 6, 6})
                                     .credited({4})
                                     .clear(5)
                                     .semesters({15, 15, 15, 15})
                                     .credited({1});
    const SubjectTableSums sums = SumsOf(record, definitions());
    EXPECT_EQ(sums.block1, 24 + 7 + 0);  // row 5 has no subject: its 15 points stay out
    // Block II here is Deutsch alone: 2 × (10 + 10 + 10) + 10 = 70, the formula of the first row
    // case.
    EXPECT_EQ(sums.block2, 70);
    EXPECT_EQ(sums.block3, 10 + 30 + 6);
}
