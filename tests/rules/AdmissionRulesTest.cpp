/*
 * Runs the admission family of rules, namely the written admission, the oral admission and the
 * final test, on a typical student and on variants built with RecordBuilder. Every run goes
 * through the fixture, which resets the shared result table and hands the rules a copy of the
 * record. Afterwards a test reads any numbered outcome from setup and any rating the rules wrote
 * back into that copy. Most tests are tables of records with the outcome expected for one or two
 * test numbers. LimitsOfTheDefinitions instead changes one definition at a time on the typical
 * student.
 */
#include <gtest/gtest.h>

#include "rules/AdmissionRules.h"
#include "support/BlockPrinters.h"
#include "support/RecordBuilder.h"
#include "support/RulePrinters.h"
#include "support/RuleSetup.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

using O = TestOutcome;

// Selects which of the three entry points run calls.
enum class Kind { Written, Oral, Final };

// Used only for SCOPED_TRACE, so a failing expectation inside the loop names the entry point that
// produced it.
const char* nameOf(Kind kind)
{
    return kind == Kind::Written ? "written admission" : kind == Kind::Oral ? "oral admission" : "final test";
}

// Shares one RuleSetup across all runs of a test. setup.results is cleared at each run, but
// changes to setup.definitions or setup.random persist until the test ends.
class AdmissionRulesTest : public ::testing::Test {
protected:
    // Runs one test of the family on a copy of `record`; the copy is kept in `tested`.
    AbiturBlockResult run(Kind kind, const StudentRecord& record)
    {
        // Clearing first means setup.outcome afterwards reports only this run, never a leftover
        // outcome from an earlier call in the same test.
        setup.results.reset();
        // The rules work on the member copy, not on the caller's record. Values they write, such
        // as a filled-in Gesamtbewertung or an open rating set to "15", can then be read from
        // `tested` after the call.
        tested = record;
        // Final breaks out and reaches the call after the switch, so each enumerator ends in a
        // return without a default label.
        switch (kind) {
        case Kind::Written:
            return TestAdmissionWritten(tested, setup.context(), setup.results);
        case Kind::Oral:
            return TestAdmissionOral(tested, setup.context(), setup.results);
        case Kind::Final:
            break;
        }
        return TestAbiturResult(tested, setup.context(), setup.results);
    }
    // Discards the block totals and returns only the outcome recorded under `number` by this run.
    TestOutcome outcome(Kind kind, const StudentRecord& record, int number)
    {
        run(kind, record);
        return setup.outcome(number);
    }
    // Shorthand for the final test, which most tables judge.
    TestOutcome final(const StudentRecord& record, int number)
    {
        return outcome(Kind::Final, record, number);
    }

    // The baseline record whose block totals kTypicalBlocks spells out part by part.
    static RecordBuilder typical() { return RecordBuilder::typicalStudent(); }
    // The typical student with the BLL in Biologie in place of its written examination.
    static RecordBuilder bllStudent()
    {
        // Sets the three BLL part points, removes row 5's examination and marks row 5 as the BLL
        // subject, so the BLL stands where one examination was.
        return typical().includeBll().bllPoints("13", "12", "13").row(5).noExam().bll();
    }
    // The typical student with Spanisch, begun late in year group 10, as the second language
    // and the main subject of row 6.
    static RecordBuilder lateSpanish()
    {
        // Replaces row 6 with Spanisch as a main subject, credits all four semesters, and enters
        // it as language 2 with the late flag set.
        return typical()
            .subject(6, "Spanisch")
            .main()
            .semesters({8, 9, 10, 11})
            .credited({1, 2, 3, 4})
            .language(2, "Spanisch", "10", "12", true);
    }

    // Tests may change definitions or the random source before a run; those changes stay in force
    // for later runs in the same test.
    RuleSetup setup;
    // Holds the copy of the record from the most recent run.
    StudentRecord tested{};
};

// Typical student: Block I 27 + 31 + 26 + 32 + 24 + 22 + 13 + 21 + 19; Block II 78 + 87;
// Block III 45 + 36 + 40 + 49 + 34.
constexpr AbiturBlockResult kTypicalBlocks{.gesamt = 584, .block1 = 215, .block2 = 165, .block3 = 204};

}  // namespace

// All three entry points must give the same block totals for the typical student. Numbers 120 to
// 167 pass except the ranges 135–139 and 145–159, which none of them runs. Test 133 ends as Done,
// and 164 is never run.
TEST_F(AdmissionRulesTest, TypicalStudentPassesEveryTestOfTheFamily)
{
    for (Kind kind : {Kind::Written, Kind::Oral, Kind::Final}) {
        SCOPED_TRACE(nameOf(kind));
        // Reassigned on every pass, so each entry point starts from the same two values and its
        // draws can be counted alone.
        setup.random = FixedRandomSource({3, 4});
        EXPECT_EQ(run(kind, typical()), kTypicalBlocks);
        // Each entry point draws exactly twice from the source.
        EXPECT_EQ(setup.random.draws, 2);
        EXPECT_EQ(setup.outcome(0), O::Warning);
        EXPECT_EQ(setup.outcome(1), O::Error);
        for (int number = 120; number <= 167; ++number) {
            TestOutcome expected = O::Passed;
            if (number > 134 && number < 140)
                expected = O::NotRun;
            if (number > 144 && number < 160)
                expected = O::NotRun;
            if (number == 133)
                expected = O::Done;  // sport is no main subject
            // Test 164 is run by no entry point. Tests 165 and 166 are run only by the final test,
            // and 167 by the oral admission and the final test but not by the written one.
            if (number == 164 || (number == 165 && kind != Kind::Final) ||
                (number == 166 && kind != Kind::Final) || (number == 167 && kind == Kind::Written))
                expected = O::NotRun;
            EXPECT_EQ(setup.outcome(number), expected) << "test " << number;
        }
        // Tests 26 and 60 do not run for the typical student; LanguageDataTest26 shows a record
        // that makes 26 run.
        EXPECT_EQ(setup.outcome(26), O::NotRun);
        EXPECT_EQ(setup.outcome(60), O::NotRun);
    }
}

// Test 160 is expected to check the examinations and their ratings, and 162 that each examination
// subject's semester 4 is credited. The BLL subject is exempt from 162, as the second case shows.
// A BLL beside five examinations, or four examinations without one, fails both tests.
TEST_F(AdmissionRulesTest, ExaminationsRatedAndBlockIIIParts)
{
    struct Case {
        const char* what;
        StudentRecord record;
        TestOutcome test160;
        TestOutcome test162;
    };
    const Case cases[] = {
        {"BLL in place of the fifth examination, its subject's semester 4 credited", bllStudent(), O::Passed,
         O::Passed},
        {"BLL subject's semester 4 not credited", bllStudent().row(5).credited({1, 2, 3}), O::Passed,
         O::Passed},
        {"BLL and five examinations", typical().includeBll().bllPoints("13", "12", "13").row(6).bll(),
         O::Error, O::Error},
        {"four examinations without the BLL", typical().row(5).noExam(), O::Error, O::Error},
        {"an examination without rating", typical().row(2).written("--"), O::Error, O::Passed},
        {"an examination subject's semester 4 not credited", typical().row(2).credited({1, 2, 3}), O::Passed,
         O::Error},
        // A credited 00 in semester 4 is still a part.
        {"semester 4 credited with 00", typical().row(2).semesters({9, 8, 10, 0}), O::Passed, O::Passed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // final runs the test and returns 160, and the following line reads 162 from that same
        // run.
        EXPECT_EQ(final(c.record, 160), c.test160);
        EXPECT_EQ(setup.outcome(162), c.test162);
    }
}

// A missing BLL total is expected to be an Error in the final test, a Hint in the oral admission
// and Passed in the written admission. Only the written admission computes the total into the
// record.
TEST_F(AdmissionRulesTest, MissingBllTotalDependsOnTheTest)
{
    const StudentRecord record = bllStudent().bllPoints("13", "12", "--");
    EXPECT_EQ(outcome(Kind::Final, record, 160), O::Error);
    EXPECT_EQ(outcome(Kind::Oral, record, 160), O::Hint);
    // The oral admission leaves the missing total unwritten in its copy.
    EXPECT_EQ(tested.Gesamtbewertung.view(), "--");
    // The written admission fills the total first: (13 + 12) / 2 + 0.6.
    EXPECT_EQ(outcome(Kind::Written, record, 160), O::Passed);
    EXPECT_EQ(tested.Gesamtbewertung.view(), "13");
    // An open part counts 15.
    run(Kind::Written, bllStudent().bllPoints("12", "--", "--"));
    EXPECT_EQ(tested.Bewertung_Kollo.view(), "15");
    // Worked: (12 + 15) / 2 + 0.6 = 14.1, shown as "14".
    EXPECT_EQ(tested.Gesamtbewertung.view(), "14");
    // A missing total among wrong counts stays an error in the oral admission.
    EXPECT_EQ(outcome(Kind::Oral, RecordBuilder(record).row(2).noExam(), 160), O::Error);
}

// Each entry point treats the open written rating in Mathematik and the open oral rating in
// Geschichte differently. The written admission fills both with 15. The oral admission fills only
// the oral one. The final test fills neither and counts each open examination as nothing.
TEST_F(AdmissionRulesTest, AdmissionAssumesFifteenPointsForOpenRatings)
{
    const StudentRecord open = typical().row(2).written("--").row(3).oral("--");
    // Mathematik 9 + 3 * 15 and Geschichte 10 + 3 * 15 in place of 36 and 40.
    EXPECT_EQ(run(Kind::Written, open).block3, 204 - 36 - 40 + 54 + 55);
    EXPECT_EQ(tested.row(2).Bewertung_schr.view(), "15");
    EXPECT_EQ(tested.row(3).Bewertung_mdl.view(), "15");
    EXPECT_EQ(setup.outcome(160), O::Passed);

    EXPECT_EQ(run(Kind::Oral, open).block3, 204 - 36 - 40 + 9 + 55);
    // The oral admission writes 15 only into the oral rating; the written rating stays "--".
    EXPECT_EQ(tested.row(2).Bewertung_schr.view(), "--");
    EXPECT_EQ(tested.row(3).Bewertung_mdl.view(), "15");
    EXPECT_EQ(setup.outcome(160), O::Error);  // the written examination is still unrated

    // With no assumed points, Mathematik contributes its 9 and Geschichte its 10 without
    // examination points.
    EXPECT_EQ(run(Kind::Final, open).block3, 204 - 36 - 40 + 9 + 10);
    // Each run starts from a fresh copy of `open`, so the 15 written by the previous oral
    // admission is absent here.
    EXPECT_EQ(tested.row(3).Bewertung_mdl.view(), "--");
}

TEST_F(AdmissionRulesTest, OralAdmissionShowsTheBestReachableResult)
{
    // Written 03 everywhere: own sums Deutsch 21, Mathematik 18, Englisch 22, Biologie 19;
    // Geschichte's oral examination is still ahead.
    const StudentRecord record = typical()
                                     .row(1)
                                     .written("03")
                                     .row(2)
                                     .written("03")
                                     .row(4)
                                     .written("03")
                                     .row(5)
                                     .written("03")
                                     .row(3)
                                     .oral("--");
    // Block III in the final test: 21 + 18 + 22 + 19 for the written subjects plus Geschichte's 10
    // without its oral examination.
    run(Kind::Final, record);
    EXPECT_EQ(setup.outcome(161), O::Error);  // 90 points
    EXPECT_EQ(setup.outcome(167), O::Error);  // two subjects reach 20
    EXPECT_EQ(setup.outcome(166), O::Passed);
    // The oral admission assumes 15 for Geschichte's open oral rating, which adds 45 and so
    // reaches the best result still open to the student.
    run(Kind::Oral, record);
    EXPECT_EQ(setup.outcome(161), O::Passed);  // 90 + 45
    EXPECT_EQ(setup.outcome(167), O::Passed);  // Geschichte 10 + 45
}

// Test 165 is run by the final test only. There, every entered rating must belong to a chosen
// examination, and with both examinations chosen both must be rated. A single chosen examination
// left unrated passes.
TEST_F(AdmissionRulesTest, RatingsMatchTheChosenExaminationsInTheFinalTestOnly)
{
    StudentRecord hiddenOral = typical();
    hiddenOral.row(2).Bewertung_mdl.set("12");  // Mathematik: written examination only
    StudentRecord hiddenWritten = typical();
    hiddenWritten.row(3).Bewertung_schr.set("07");  // Geschichte: oral examination only
    struct Case {
        const char* what;
        StudentRecord record;
        TestOutcome test165;
    };
    const Case cases[] = {
        {"oral rating without the oral examination", hiddenOral, O::Error},
        {"written rating without the written examination", hiddenWritten, O::Error},
        {"both examinations chosen, the oral one unrated", typical().row(1).oral("--"), O::Error},
        {"both examinations chosen and rated", typical().row(1).oral("08"), O::Passed},
        {"unrated single examination", typical().row(2).written("--"), O::Passed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(final(c.record, 165), c.test165);
        EXPECT_EQ(outcome(Kind::Written, c.record, 165), O::NotRun);
        EXPECT_EQ(outcome(Kind::Oral, c.record, 165), O::NotRun);
    }
}

// Each case sets one definition just at or just past the typical student's own value. A limit that
// passes when reached and fails one step beyond shows its direction. For BlockIAnzahl both 21 and
// 23 fail, so the count must equal it exactly.
TEST_F(AdmissionRulesTest, LimitsOfTheDefinitions)
{
    // The typical student's values against limits just reached and just missed.
    struct Case {
        // A pointer to an AbiturDefinitions member, so one table can name which limit each case
        // changes.
        Word AbiturDefinitions::*parameter;
        Word value;
        int test;
        TestOutcome expected;
    };
    const Case cases[] = {
        {&AbiturDefinitions::BlockIAnzahl, 22, 120, O::Passed},
        {&AbiturDefinitions::BlockIAnzahl, 21, 120, O::Error},
        {&AbiturDefinitions::BlockIAnzahl, 23, 120, O::Error},
        {&AbiturDefinitions::BlockIMinimum, 215, 121, O::Passed},
        {&AbiturDefinitions::BlockIMinimum, 216, 121, O::Error},
        {&AbiturDefinitions::BlockIAb5Punkte, 22, 122, O::Passed},
        {&AbiturDefinitions::BlockIAb5Punkte, 23, 122, O::Error},
        {&AbiturDefinitions::BlockIMaximum, 215, 124, O::Passed},
        {&AbiturDefinitions::BlockIMaximum, 214, 124, O::Error},
        {&AbiturDefinitions::BlockIIMinimum, 165, 141, O::Passed},
        {&AbiturDefinitions::BlockIIMinimum, 166, 141, O::Error},
        {&AbiturDefinitions::BlockIIMaximum, 165, 143, O::Passed},
        {&AbiturDefinitions::BlockIIMaximum, 164, 143, O::Error},
        {&AbiturDefinitions::BlockIIIMinimum, 204, 161, O::Passed},
        {&AbiturDefinitions::BlockIIIMinimum, 205, 161, O::Error},
        {&AbiturDefinitions::BlockIIIMaximum, 204, 163, O::Passed},
        {&AbiturDefinitions::BlockIIIMaximum, 203, 163, O::Error},
        {&AbiturDefinitions::PruefungsfaecherUeberSchwelle, 5, 167, O::Passed},
        {&AbiturDefinitions::PruefungsfaecherUeberSchwelle, 6, 167, O::Error},
        {&AbiturDefinitions::DoppelhauptfaecherUeberSchwelle, 2, 166, O::Passed},
        {&AbiturDefinitions::DoppelhauptfaecherUeberSchwelle, 3, 166, O::Error},
        // Own sums: Biologie 34 is the lowest.
        {&AbiturDefinitions::PruefungsfachSchwelle, 34, 167, O::Passed},
        {&AbiturDefinitions::PruefungsfachSchwelle, 41, 167, O::Error},
        // Three examinations outside the doubled subjects give 9 Block I results.
        {&AbiturDefinitions::AnzahlDoppelfaecher, 2, 123, O::Passed},
        {&AbiturDefinitions::AnzahlDoppelfaecher, 1, 123, O::Error},
        {&AbiturDefinitions::AnzahlDoppelfaecher, 1, 140, O::Error},
        {&AbiturDefinitions::AnzahlDoppelfaecher, 1, 142, O::Error},
        {&AbiturDefinitions::EinbringungPflichtfach1, 4, 125, O::Passed},
        {&AbiturDefinitions::EinbringungPflichtfach1, 5, 125, O::Error},
        {&AbiturDefinitions::EinbringungKunstMusik, 3, 128, O::Error},
        {&AbiturDefinitions::SportOhneMarkierung, 0, 134, O::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("test " + std::to_string(c.test) + ", value " + std::to_string(c.value));
        // setup.definitions persists across iterations, so each case first restores the defaults
        // and then changes its single member. Without this, a case would inherit the limit changed
        // by the one before it.
        RuleSetup defaults;
        setup.definitions = defaults.definitions;
        setup.definitions.*c.parameter = c.value;
        EXPECT_EQ(final(typical(), c.test), c.expected);
    }
}

// Tests 140 to 143 check the subjects counted double. A third doubled subject fails 140, 142 and
// 143 together.
TEST_F(AdmissionRulesTest, SubjectsCountedDouble)
{
    const RecordBuilder full =
        typical().row(1).semesters({15, 15, 15, 15}).row(4).semesters({15, 15, 15, 15});
    // 2 * (2 * 45 + 15) = 210: the maximum is reached, not exceeded.
    EXPECT_EQ(run(Kind::Final, full).block2, 210);
    EXPECT_EQ(setup.outcome(143), O::Passed);
    EXPECT_EQ(setup.outcome(140), O::Passed);
    EXPECT_EQ(setup.outcome(142), O::Passed);
    // A third doubled subject.
    run(Kind::Final, RecordBuilder(full).row(2).doubled());
    EXPECT_EQ(setup.outcome(140), O::Error);
    EXPECT_EQ(setup.outcome(142), O::Error);
    EXPECT_EQ(setup.outcome(143), O::Error);
    // Only semester 4 credited: 12 + 13 points.
    EXPECT_EQ(run(Kind::Final, typical().row(1).credited({4}).row(4).credited({4})).block2, 25);
    EXPECT_EQ(setup.outcome(141), O::Error);
    // A doubled result credited with 00 is no doubled result.
    EXPECT_EQ(final(typical().row(1).semesters({11, 0, 10, 12}), 142), O::Error);
    // A doubled subject without examination.
    EXPECT_EQ(final(typical().row(4).doubled(false).row(6).doubled(), 140), O::Error);
}

// Test 144 requires a core subject among those counted double. Physik and Englisch, a listed
// language, qualify; Sozialkunde does not. Englisch missing from the language table fails, and so
// does late-begun Spanisch.
TEST_F(AdmissionRulesTest, CoreSubjectAmongTheDoubledOnes)
{
    // Removes the doubling from Deutsch and Englisch and doubles Geschichte. This leaves one
    // doubled subject that each case completes with a second one.
    const RecordBuilder noCore = typical().row(1).doubled(false).row(4).doubled(false).row(3).doubled();
    struct Case {
        const char* what;
        StudentRecord record;
        TestOutcome test144;
    };
    const Case cases[] = {
        {"Deutsch", typical(), O::Passed},
        {"Geschichte and Physik", RecordBuilder(noCore).row(6).doubled(), O::Passed},
        {"Geschichte and Sozialkunde", RecordBuilder(noCore).row(11).doubled(), O::Error},
        {"Englisch, a listed language", RecordBuilder(noCore).row(4).doubled(), O::Passed},
        {"Englisch missing from the language table", RecordBuilder(noCore).row(4).doubled().noLanguage(1),
         O::Error},
        {"Spanisch, begun late",
         lateSpanish().row(1).doubled(false).row(4).doubled(false).row(3).doubled().row(6).doubled(),
         O::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(final(c.record, 144), c.test144);
    }
}

TEST_F(AdmissionRulesTest, BlockIResults)
{
    struct Case {
        const char* what;
        StudentRecord record;
        int test;
        TestOutcome expected;
    };
    const Case cases[] = {
        {"one more credited result", typical().row(10).credited({1}), 120, O::Error},
        // 97 points: the examination subjects' 84 and 1 point in each other credited result.
        // clang-format off
        {"Block I below its minimum",
         typical().row(6).semesters({1, 1, 1, 1}).row(7).semesters({1, 1}).row(8).semesters({1, 1})
             .row(9).semesters({1}).row(11).semesters({1, 1}).row(12).semesters({1, 1}),
         121, O::Error},
        // clang-format on
        {"a credited 00 is no result", typical().row(7).semesters({12, 0, 11, 12}), 120, O::Error},
        {"four results below 5 points", typical().row(7).semesters({4, 4}).row(8).semesters({3, 2}), 122,
         O::Passed},
        {"five results below 5 points",
         typical().row(7).semesters({4, 4}).row(8).semesters({3, 2}).row(9).semesters({4}), 122, O::Error},
        {"Mathematik only credited in semesters 3 and 4", typical().row(2).credited({3, 4}), 123, O::Error},
        {"with the BLL three Block I results less from examinations", bllStudent().row(2).credited({3, 4}),
         123, O::Passed},
        {"with the BLL: Mathematik and Geschichte only in semester 4",
         bllStudent().row(2).credited({4}).row(3).credited({4}), 123, O::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(final(c.record, c.test), c.expected);
    }
}

// Tests 125 to 131 each check one credit obligation: Deutsch, Mathematik, Geschichte, Kunst,
// Religion, a science and Englisch. A semester credited with 00 counts as not credited. Four
// credited results in one science are enough for 130 even when the other has three.
TEST_F(AdmissionRulesTest, CreditObligations)
{
    struct Case {
        const char* what;
        StudentRecord record;
        int test;
        TestOutcome expected;
    };
    const Case cases[] = {
        {"four credited Deutsch results", typical(), 125, O::Passed},
        {"three credited Deutsch results", typical().row(1).credited({1, 2, 3}), 125, O::Error},
        {"a Deutsch semester credited with 00", typical().row(1).semesters({11, 0, 10, 12}), 125, O::Error},
        {"three credited Mathematik results", typical().row(2).credited({2, 3, 4}), 126, O::Error},
        {"three credited Geschichte results", typical().row(3).credited({1, 3, 4}), 127, O::Error},
        {"one credited Kunst result", typical().row(7).credited({1}), 128, O::Error},
        {"one credited Religion result", typical().row(8).credited({2}), 129, O::Error},
        {"Physik has four credited results, Biologie three", typical().row(5).credited({1, 2, 3}), 130,
         O::Passed},
        {"three credited results in each science",
         typical().row(5).credited({1, 2, 3}).row(6).credited({1, 2, 3}), 130, O::Error},
        {"three credited Englisch results", typical().row(4).credited({1, 2, 4}), 131, O::Error},
        // Französisch, the other listed language, is not among the subjects.
        {"a credited 00 in Englisch", typical().row(4).semesters({12, 13, 0, 13}), 131, O::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(final(c.record, c.test), c.expected);
    }
}

// Test 132 expects the late-begun language's semesters 3 and 4 to be credited with more than 00.
// Another foreign-language row with enough credits also satisfies it. So does the late language
// standing third in the language list.
TEST_F(AdmissionRulesTest, LateBeginningLanguage)
{
    struct Case {
        const char* what;
        StudentRecord record;
        TestOutcome test132;
    };
    const Case cases[] = {
        {"semesters 3 and 4 credited", lateSpanish(), O::Passed},
        {"semester 4 not credited", lateSpanish().row(6).credited({1, 2, 3}), O::Error},
        {"semester 3 credited with 00", lateSpanish().row(6).semesters({8, 9, 0, 11}), O::Error},
        {"a later foreign-language row judges afresh",
         lateSpanish()
             .row(6)
             .credited({1, 2})
             .language(3, "Französisch", "07", "10")
             .subject(13, "Französisch")
             .normal()
             .semesters({9, 9, 9, 9}),
         O::Passed},
        {"third in the language list",
         lateSpanish()
             .row(6)
             .credited({1, 2})
             .language(2, "Französisch", "07", "10")
             .language(3, "Spanisch", "10", "12", true),
         O::Passed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(final(c.record, 132), c.test132);
    }

    // A semester that must not be credited.
    setup.definitions.SpaetbeginnSemester1 = 0;
    // With semester 1 barred, the late language credited in all four semesters fails.
    EXPECT_EQ(final(lateSpanish(), 132), O::Error);
    // Credited only in semesters 2 to 4, it passes.
    EXPECT_EQ(final(lateSpanish().row(6).credited({2, 3, 4}), 132), O::Passed);
}

// Sport outside the main subjects leaves 133 Done and is judged by 134. One credited result is
// enough; two or three need a credited, marked one, and four all marked fail. Sport as a main
// subject reverses this: 133 needs all four credited and 134 is Done.
TEST_F(AdmissionRulesTest, Sport)
{
    struct Case {
        const char* what;
        StudentRecord record;
        TestOutcome test133;
        TestOutcome test134;
    };
    // Builds the typical student with sport in row 9 credited and marked in the given semesters.
    const auto sport = [](std::initializer_list<int> credited, std::initializer_list<int> marked) {
        return typical().row(9).credited(credited).marked(marked).build();
    };
    const Case cases[] = {
        {"one result", sport({1}, {}), O::Done, O::Passed},
        {"two results without a mark", sport({1, 2}, {}), O::Done, O::Error},
        {"two results, one marked", sport({1, 2}, {2}), O::Done, O::Passed},
        {"three results, one marked", sport({1, 2, 3}, {1}), O::Done, O::Passed},
        {"four results, all marked", sport({1, 2, 3, 4}, {1, 2, 3, 4}), O::Done, O::Error},
        {"two results, the marked one not credited", sport({1, 2}, {3}), O::Done, O::Error},
        {"a credited 00 does not count", typical().row(9).semesters({13, 0}).credited({1, 2}), O::Done,
         O::Passed},
        {"no sport", typical().attest().clear(9), O::Done, O::Passed},
        {"sport as main subject, four results", typical().row(9).main().credited({1, 2, 3, 4}), O::Passed,
         O::Done},
        {"sport as main subject, three results", typical().row(9).main().credited({1, 2, 3}), O::Error,
         O::Done},
        // Any row with sport as main subject decides, not only the last row.
        {"sport as main subject in row 6",
         typical().subject(6, "Sport").main().semesters({12, 13, 12, 13}).credited({1, 2, 3, 4}).clear(9),
         O::Passed, O::Done},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(final(c.record, 133), c.test133);
        EXPECT_EQ(setup.outcome(134), c.test134);
    }
}

// Test 26 runs when a subject is missing from the language table. The final test and the oral
// admission read the record; the written admission reads the language list, as the comment below
// says.
TEST_F(AdmissionRulesTest, LanguageDataTest26)
{
    // Russisch is a subject but missing from the language table.
    const StudentRecord record = typical().subject(13, "Russisch").normal().semesters({9, 9, 9, 9});
    EXPECT_EQ(outcome(Kind::Final, record, 26), O::Error);
    EXPECT_EQ(outcome(Kind::Oral, record, 26), O::Error);
    // The written admission looks the languages up on the list, which took Russisch in.
    EXPECT_EQ(outcome(Kind::Written, record, 26), O::NotRun);
    EXPECT_EQ(final(typical(), 26), O::NotRun);

    // The block context agrees with LanguageStatus in its two forms.
    const BlockContext onRecord =
        AbiturBlockContext(record, BlockVariant::Final, setup.catalogue, setup.definitions);
    const BlockContext onList =
        AbiturBlockContext(record, BlockVariant::Admission, setup.catalogue, setup.definitions);
    LanguageList list;
    BuildLanguageList(list, record, setup.catalogue, setup.definitions);
    // Rows 4 and 13 are Englisch and Russisch; languageStatus is indexed from zero, so row r sits
    // at r - 1.
    for (int row : {4, 13}) {
        const std::string_view name = record.row(row).Fachname.view();
        EXPECT_EQ(onRecord.languageStatus[row - 1],
                  LanguageStatus(name, record, setup.catalogue, setup.definitions))
            << row;
        EXPECT_EQ(onList.languageStatus[row - 1], LanguageStatus(name, list)) << row;
    }
    EXPECT_GE(onRecord.languageStatus[3], 10);
    EXPECT_EQ(onList.languageStatus[3], 0);
    EXPECT_EQ(onRecord.languageStatus[0], 0);  // Deutsch is no language
}
