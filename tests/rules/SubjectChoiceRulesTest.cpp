/*
 * Tests TestSubjectChoice, which fills the blind tests 0 and 1 and tests 20 to 36 on the result
 * table and may also rewrite the record it is given. The fixture's run copies each record into
 * lastRecord, runs the test on that copy with a freshly reset table and returns one outcome, so
 * tests can check both outcomes and changed rows. makeSportSchool changes the school and the
 * catalogue in setup, and these changes last until they are reset, which the Sport cases do one by
 * one. The helpers for the language-data outcome of test 26 are tested on their own table.
 */
#include <gtest/gtest.h>

#include "rules/SubjectChoiceRules.h"
#include "support/RecordBuilder.h"
#include "support/RulePrinters.h"
#include "support/RuleSetup.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

using O = TestOutcome;

class SubjectChoiceRulesTest : public ::testing::Test {
protected:
    // Runs the test on a fresh table and returns the outcome of `number`.
    TestOutcome run(StudentRecord record, int number)
    {
        // Kept in a member so tests can look at the rows TestSubjectChoice rewrote, such as
        // cleared placeholders.
        lastRecord = record;
        setup.results.reset();
        TestSubjectChoice(lastRecord, setup.context(), setup.results);
        return setup.outcome(number);
    }

    void makeSportSchool()
    {
        setup.school.SportGymnasium = 1;
        // Besides flagging the school, Sport must be allowed as a main subject in the catalogue,
        // or a main-subject Sport row would fail test 22.
        setup.catalogue[FindSubject(setup.catalogue, "Sport", kAttrNameOnly)].istHauptfach = 1;
    }

    static RecordBuilder typical() { return RecordBuilder::typicalStudent(); }

    RuleSetup setup;
    StudentRecord lastRecord{};
};

}  // namespace

TEST_F(SubjectChoiceRulesTest, TypicalStudentPassesEveryTest)
{
    run(typical(), 20);
    for (int number = 20; number <= 36; ++number) {
        // For the typical student the two sport-school tests, 33 and 34, report Done and every
        // other test from 20 to 36 passes.
        const TestOutcome expected = number == 33 || number == 34 ? O::Done : O::Passed;
        EXPECT_EQ(setup.outcome(number), expected) << "test " << number;
    }
    // Numbers just outside the family and the first tests of later stages stay NotRun.
    for (int number : {2, 19, 37, 40, 60})
        EXPECT_EQ(setup.outcome(number), O::NotRun) << "test " << number;
}

TEST_F(SubjectChoiceRulesTest, BlindTestRunsFirst)
{
    setup.random = FixedRandomSource({2, 3});
    run(typical(), 1);
    EXPECT_EQ(setup.outcome(0), O::Hint);
    EXPECT_EQ(setup.outcome(1), O::Warning);
    // Both blind tests draw once each: 2 gives Hint and 3 gives Warning.
    EXPECT_EQ(setup.random.draws, 2);
}

TEST_F(SubjectChoiceRulesTest, PlaceholdersInRowsTenToSeventeenAreCleared)
{
    // Placeholders in rows 10 to 17 are emptied without error. In row 7 the marker stays and test
    // 22 fails.
    EXPECT_EQ(run(typical().subject(13, "   ???").subject(17, "   ???"), 22), O::Passed);
    EXPECT_EQ(lastRecord.row(13).Fachname.view(), kEmptyRow);
    EXPECT_EQ(lastRecord.row(17).Fachname.view(), kEmptyRow);

    // Rows 1..9 keep the marker: a subject still has to be chosen there.
    EXPECT_EQ(run(typical().subject(7, "   ???"), 22), O::Error);
    EXPECT_EQ(lastRecord.row(7).Fachname.view(), kUnknownRow);
}

TEST_F(SubjectChoiceRulesTest, WeeklyHours)
{
    // The typical student has exactly the 36 hours required.
    EXPECT_EQ(run(typical(), 20), O::Passed);
    // Clearing row 12 drops below the 36 hours. Two more subjects give 40 hours and pass, a third
    // gives 42, which only earns a hint.
    EXPECT_EQ(run(typical().clear(12), 20), O::Error);
    EXPECT_EQ(run(typical().subject(13, "Wirtschaft").subject(14, "Philosophie"), 20), O::Passed);  // 40
    EXPECT_EQ(run(typical().subject(13, "Wirtschaft").subject(14, "Philosophie").subject(15, "Musik"), 20),
              O::Hint);  // 42
    // A name outside the catalogue adds nothing.
    EXPECT_EQ(run(typical().clear(12).subject(13, "Astronomie"), 20), O::Error);
}

TEST_F(SubjectChoiceRulesTest, ManyHoursNeverHideTooFew)
{
    // With a minimum of 44, the same 42 hours fail: too few hours are reported even where the
    // count is high.
    setup.definitions.MindestWochenstunden = 44;
    EXPECT_EQ(run(typical().subject(13, "Wirtschaft").subject(14, "Philosophie").subject(15, "Musik"), 20),
              O::Error);
}

TEST_F(SubjectChoiceRulesTest, DuplicateSubjects)
{
    // Sozialkunde twice fails test 21, and so does Deutsch repeated in row 17.
    EXPECT_EQ(run(typical().subject(13, "Sozialkunde"), 21), O::Error);
    EXPECT_EQ(run(typical().subject(17, "Deutsch"), 21), O::Error);  // rows 16 and 17 count too
    // Empty rows and placeholders are never duplicates.
    EXPECT_EQ(run(typical().subject(7, "   ???").subject(8, "   ???"), 21), O::Passed);
}

TEST_F(SubjectChoiceRulesTest, Availability)
{
    // Each line breaks one availability rule of test 22: a subject taken as a main subject where
    // it may not be one, a main-only subject taken as ordinary, a name outside the catalogue, or
    // row 6 made ordinary.
    EXPECT_EQ(run(typical().row(11).main(), 22), O::Error);                  // Sozialkunde is no main subject
    EXPECT_EQ(run(typical().subject(10, "Chemie").normal(), 22), O::Error);  // Chemie only as main subject
    EXPECT_EQ(run(typical().subject(13, "Astronomie"), 22), O::Error);
    EXPECT_EQ(run(typical().row(6).normal(), 22), O::Error);
}

TEST_F(SubjectChoiceRulesTest, ObligatorySubjectsInTheirRows)
{
    // Swapping Deutsch and Mathematik between rows 1 and 2 fails both of their row tests, 23 and
    // 24.
    run(typical().subject(1, "Mathematik").main().subject(2, "Deutsch").main(), 23);
    EXPECT_EQ(setup.outcome(23), O::Error);
    EXPECT_EQ(setup.outcome(24), O::Error);
    EXPECT_EQ(run(typical().subject(3, "Sozialkunde"), 25), O::Error);
    EXPECT_EQ(run(typical().subject(5, "Informatik"), 28), O::Error);
    EXPECT_EQ(run(typical().subject(5, "Chemie").main(), 28), O::Passed);
    EXPECT_EQ(run(typical().subject(8, "Philosophie"), 31), O::Passed);
    EXPECT_EQ(run(typical().subject(8, "Informatik"), 31), O::Error);
}

TEST_F(SubjectChoiceRulesTest, LanguageData)
{
    EXPECT_EQ(run(typical(), 26), O::Passed);
    // Languages not in the order of their starting years give a hint for test 26. Latein taken as
    // a subject but missing from the language table gives a warning.
    EXPECT_EQ(run(typical().language(1, "Französisch", "07", "10").language(2, "Englisch", "05", "12"), 26),
              O::Hint);
    EXPECT_EQ(run(typical().subject(13, "Latein"), 26), O::Warning);
}

TEST_F(SubjectChoiceRulesTest, LanguageAsMainSubject)
{
    EXPECT_EQ(run(typical(), 27), O::Passed);
    // No language among the fixed main-subject rows.
    EXPECT_EQ(run(typical().subject(4, "Chemie").main(), 27), O::Error);
    // A language row taken as ordinary subject does not count.
    EXPECT_EQ(run(typical().row(4).normal(), 27), O::Error);
    // The main-subject language must be in the table.
    EXPECT_EQ(run(typical().noLanguage(1).language(1, "Spanisch", "08", "12"), 27), O::Error);
    // Begun in year group 11.
    EXPECT_EQ(run(typical().language(1, "Englisch", "11", "12", true), 27), O::Warning);
    // Year group 10 still counts.
    EXPECT_EQ(run(typical().language(1, "Englisch", "10", "12", true), 27), O::Passed);
}

TEST_F(SubjectChoiceRulesTest, FurtherMainSubjectInRowSix)
{
    // Row 6 accepts another main subject such as Chemie or Französisch, but not Sozialkunde. An
    // empty row 6 fails except at a sport school.
    EXPECT_EQ(run(typical().subject(6, "Chemie").main(), 29), O::Passed);
    EXPECT_EQ(run(typical().subject(6, "Französisch").main(), 29), O::Passed);
    EXPECT_EQ(run(typical().subject(6, "Sozialkunde").main(), 29), O::Error);
    EXPECT_EQ(run(typical().clear(6), 29), O::Error);
    makeSportSchool();
    EXPECT_EQ(run(typical().clear(6), 29), O::Passed);
    EXPECT_EQ(run(typical().subject(6, "Sport").main(), 29), O::Passed);
}

TEST_F(SubjectChoiceRulesTest, ArtOrMusic)
{
    EXPECT_EQ(run(typical().subject(7, "Musik"), 30), O::Passed);
    // Music only as a main subject in row 6 earns a hint; no art or music at all fails test 30.
    EXPECT_EQ(run(typical().subject(7, "Wirtschaft").subject(6, "Musik").main(), 30), O::Hint);
    EXPECT_EQ(run(typical().subject(7, "Wirtschaft"), 30), O::Error);
}

TEST_F(SubjectChoiceRulesTest, Sport)
{
    struct Case {
        const char* what;
        bool sportSchool;
        RecordBuilder record;
        TestOutcome test32;
        TestOutcome test33;
        TestOutcome test34;
    };
    // Test 32 covers ordinary sport and reports Done once sport is taken in row 6 instead of row
    // 9. Tests 33 and 34 concern sport as a main subject. 33 fails outside a sport school, and 34
    // needs a clearance without an attest. At a sport school with ordinary sport, test 34 does not
    // run at all.
    const Case cases[] = {
        {"sport in row 9", false, typical(), O::Passed, O::Done, O::Done},
        {"sport despite an attest", false, typical().attest(), O::Warning, O::Done, O::Done},
        {"no sport with an attest", false, typical().clear(9).attest(), O::Hint, O::Done, O::Done},
        {"no sport without an attest", false, typical().clear(9), O::Error, O::Done, O::Done},
        {"no sport in row 9, sport as ordinary subject in row 6", false,
         typical().subject(6, "Sport").normal().clear(9), O::Done, O::Done, O::Done},
        {"sport as main subject in row 9", false, typical().row(9).main(), O::Error, O::Error, O::Done},
        {"sport as main subject in row 6", false, typical().subject(6, "Sport").main().clear(9), O::Error,
         O::Error, O::Done},
        {"sport in row 9 beside sport as main subject in row 6", false, typical().subject(6, "Sport").main(),
         O::Passed, O::Error, O::Done},
        {"sport school: main subject with clearance", true,
         typical().subject(6, "Sport").main().clear(9).clearance(), O::Done, O::Passed, O::Passed},
        {"sport school: main subject without clearance", true, typical().subject(6, "Sport").main().clear(9),
         O::Done, O::Passed, O::Error},
        {"sport school: main subject with clearance and attest", true,
         typical().subject(6, "Sport").main().clear(9).clearance().attest(), O::Error, O::Passed, O::Error},
        {"sport school: sport as ordinary subject", true, typical(), O::Passed, O::Done, O::NotRun},
    };
    for (const Case& c : cases) {
        // makeSportSchool changes setup for good, so school and catalogue are reset from a fresh
        // RuleSetup before every case.
        RuleSetup fresh;
        setup.school = fresh.school;
        setup.catalogue = fresh.catalogue;
        if (c.sportSchool)
            makeSportSchool();
        run(c.record, 32);
        EXPECT_EQ(setup.outcome(32), c.test32) << c.what;
        EXPECT_EQ(setup.outcome(33), c.test33) << c.what;
        EXPECT_EQ(setup.outcome(34), c.test34) << c.what;
    }
}

TEST_F(SubjectChoiceRulesTest, SecondLanguage)
{
    // Französisch 07-10 is continuous beside the main-subject language.
    EXPECT_EQ(run(typical(), 35), O::Passed);
    // A second language counts when it ran on to year 10 beside the main-subject language, or when
    // it is taken as a subject now. Two languages as main subjects also count. A language missing
    // from the language table counts for nothing.
    EXPECT_EQ(run(typical().language(2, "Französisch", "06", "10"), 35), O::Passed);
    // Only the main-subject language.
    EXPECT_EQ(run(typical().noLanguage(2), 35), O::Error);
    // A language taken as a subject but missing from the language table does not count.
    EXPECT_EQ(run(typical().noLanguage(2).subject(13, "Latein"), 35), O::Error);
    // A second language that was not carried on to year 10 ...
    EXPECT_EQ(run(typical().language(2, "Französisch", "07", "09"), 35), O::Error);
    // ... counts when it is taken as a subject ...
    EXPECT_EQ(run(typical().language(2, "Französisch", "07", "09").subject(13, "Französisch"), 35),
              O::Passed);
    // ... and so do two languages as main subjects.
    EXPECT_EQ(run(typical().language(2, "Französisch", "07", "09").subject(6, "Französisch").main(), 35),
              O::Passed);
}

TEST_F(SubjectChoiceRulesTest, LateLanguageCarriedOn)
{
    // A late language must be carried through to year 12: an open end or an end in 11 fails. Only
    // the first two list entries are checked, and a start in year group 10 makes a language late
    // even without the mark.
    EXPECT_EQ(run(typical().language(2, "Spanisch", "10", "--", true), 36), O::Error);
    EXPECT_EQ(run(typical().language(2, "Spanisch", "11", "11", true), 36), O::Error);
    EXPECT_EQ(run(typical().language(2, "Spanisch", "10", "12", true), 36), O::Passed);
    // Only the first two entries of the list are held to it.
    EXPECT_EQ(run(typical().language(3, "Spanisch", "10", "--", true), 36), O::Passed);
    // A start in year group 10 counts as late even without the mark.
    EXPECT_EQ(run(typical().language(2, "Spanisch", "10", "11"), 36), O::Error);
}

TEST_F(SubjectChoiceRulesTest, LanguageDataHelpers)
{
    TestResultTable table;
    const StudentRecord record = typical();
    // The table is set up separately from setup.results, so each call's outcome for test 26 can be
    // read directly: Hint, then Warning, then Error.
    SetLanguageDataOutcome(table, kLanguagesDoubtful, record, setup.context());
    EXPECT_EQ(table.at(26), O::Hint);
    SetLanguageDataOutcome(table, kLanguageNotInTable, record, setup.context());
    EXPECT_EQ(table.at(26), O::Warning);
    FailLanguageDataTest(table, record, setup.catalogue);
    EXPECT_EQ(table.at(26), O::Error);
}
