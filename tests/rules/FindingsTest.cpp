/*
 * Each Family wraps one rule entry point in a common signature, so a case table can choose which
 * rules to run. findingsOf runs a family on a copy with a fresh RuleSetup, calls CountTestResults,
 * and renders the chosen test's findings as UTF-8 "text | place" lines through cp1252::toUtf8.
 * failedTests and explainedTests compare the tests that ended in Warning or Error with the tests
 * that have a finding with text. The last two tests apply that comparison to every group test
 * mode, over the sample cohort and over typical records changed at random.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/Cp1252.h"
#include "data/sample/SampleCohort.h"
#include "rules/AdmissionRules.h"
#include "rules/ExamSubjectRules.h"
#include "rules/FhrRules.h"
#include "rules/FindingTexts.h"
#include "rules/GroupRuns.h"
#include "rules/PrerequisiteRules.h"
#include "rules/SubjectChoiceRules.h"
#include "support/RecordBuilder.h"
#include "support/RuleSetup.h"

// The reasons the rule tests give for a warning or an error: per test family small records
// with the sentence and the place expected, the sentences' number forms, and the whole sample
// cohort, where every test that does not end well explains itself and no other does.

using namespace velmora;
using namespace velmora::testing;

namespace {

using Family = std::function<void(StudentRecord&, const TestContext&, TestResultTable&)>;

// The wrappers fix each rule's extra arguments. kFhr1 runs TestFHR with n = 1 in check mode, and
// kFhr3Search runs it with n = 3 in search mode; neither allows asking or passes a question
// object.
const Family kChoice = [](StudentRecord& r, const TestContext& c, TestResultTable& t) {
    TestSubjectChoice(r, c, t);
};
const Family kExams = [](StudentRecord& r, const TestContext& c, TestResultTable& t) {
    TestExamSubjects(r, c, t);
};
const Family kAfter3 = [](StudentRecord& r, const TestContext& c, TestResultTable& t) {
    TestAfterSemester3(r, c, t);
};
const Family kPrerequisites = [](StudentRecord& r, const TestContext& c, TestResultTable& t) {
    TestAdmissionPrerequisites(r, c, t);
};
const Family kWritten = [](StudentRecord& r, const TestContext& c, TestResultTable& t) {
    TestAdmissionWritten(r, c, t);
};
const Family kFinal = [](StudentRecord& r, const TestContext& c, TestResultTable& t) {
    TestAbiturResult(r, c, t);
};
const Family kFhr1 = [](StudentRecord& r, const TestContext& c, TestResultTable& t) {
    TestFHR(r, 1, false, false, c, t, nullptr);
};
const Family kFhr3Search = [](StudentRecord& r, const TestContext& c, TestResultTable& t) {
    TestFHR(r, 3, true, false, c, t, nullptr);
};

// The test number selects which findings are compared. Findings are compared as an ordered vector,
// so expected lines must appear in the order the table holds them.
struct FindingCase {
    const char* name;
    Family family;
    StudentRecord record;
    int test;
    // Every reason of the test with its place, UTF-8, "reason | place".
    std::vector<std::string> expected;
};

RecordBuilder typical()
{
    return RecordBuilder::typicalStudent();
}

// The findings of `test` after running the family on a copy of the record and counting.
std::vector<std::string> findingsOf(const FindingCase& c)
{
    // A fresh setup for each case keeps the results of one case out of the next.
    RuleSetup setup;
    StudentRecord record = c.record;
    c.family(record, setup.context(), setup.results);
    // Called before the findings are read. As CountingKeepsOnlyTheFindingsOfTestsThatEndedBadly
    // shows, counting drops the findings of tests that did not end in Warning or Error and removes
    // duplicates.
    CountTestResults(setup.results);
    std::vector<std::string> lines;
    for (const Finding& finding : setup.results.findings) {
        if (finding.test == c.test)
            lines.push_back(cp1252::toUtf8(FindingText(finding)) + " | " +
                            cp1252::toUtf8(FindingPlaceText(finding)));
    }
    return lines;
}

// The tests that ended with a warning or an error, and those the findings explain.
std::set<int> failedTests(const TestResultTable& table)
{
    std::set<int> failed;
    // Runs from kFirstCountedTest up to kTestNumbers, excluding kTestNumbers itself.
    for (int test = kFirstCountedTest; test < kTestNumbers; ++test) {
        if (table.at(test) == TestOutcome::Warning || table.at(test) == TestOutcome::Error)
            failed.insert(test);
    }
    return failed;
}

std::set<int> explainedTests(const TestResultTable& table)
{
    std::set<int> explained;
    for (const Finding& finding : table.findings) {
        // A finding with empty text does not count as an explanation, so a failing test that has
        // only such findings shows up as a mismatch.
        if (!FindingText(finding).empty())
            explained.insert(finding.test);
    }
    return explained;
}

}  // namespace

TEST(FindingsTest, EveryFamilyNamesTheFiguresAndThePlace)
{
    // clang-format off
    const FindingCase cases[] = {
        // Subject choice.
        {"too few hours", kChoice, typical().clear(10).clear(11).clear(12), 20,
         {"Semester-Wochenstunden: 30, mindestens 36 – es fehlen 6 Stunden. | "}},
        {"subject twice", kChoice, typical().subject(10, "Informatik").normal().semesters({9, 9, 9, 9}), 21,
         {"Informatik ist 2-mal gewählt. | Fach: Informatik"}},
        {"row 1 empty", kChoice, typical().clear(1), 23,
         {"Zeile 1: kein Fach – hier gehört Deutsch (oder das 1. obligatorische Hauptfach) hin. | Fach: Zeile 1"}},
        {"language missing from the table", kChoice,
         typical().subject(10, "Französisch").normal().semesters({9, 9, 9, 9}).noLanguage(2), 26,
         {"Französisch ist als Fach gewählt, steht aber nicht in der Fremdsprachen-Tabelle. | Feld: Fremdsprache 2"}},
        {"no art or music", kChoice, typical().subject(7, "Informatik").normal().semesters({9, 9, 9, 9}).clear(12), 30,
         {"Zeile 7: Informatik – weder hier noch in Zeile 6 ist Kunst oder Musik gewählt. | Fach: Informatik"}},
        {"sport despite attest", kChoice, typical().attest(), 32,
         {"Sport ist belegt, obwohl ein Attest vorliegt. | Feld: Attest"}},
        {"no sport, no attest", kChoice, typical().clear(9), 32,
         {"Zeile 9: kein Sport belegt und kein Attest eingetragen. | Fach: Zeile 9"}},
        {"late language ends early", kChoice, typical().language(2, "Spanisch", "10", "11", true), 36,
         {"Spanisch: spät beginnende Fremdsprache (Klasse 10) nur bis Klasse 11 belegt; sie muss bis Klasse 12 "
          "belegt werden. | Feld: Fremdsprache 2"}},
        // Examination subjects.
        {"Deutsch not examined: count", kExams, typical().row(1).noExam(), 40,
         {"Prüfungsfächer: 4 gewählt, vorgesehen sind 5; davon schriftlich 3, vorgesehen sind 4. | "}},
        {"exam not in the introductory phase", kExams, typical().row(3).introductory(false), 43,
         {"Geschichte und Politische Bildung: Prüfungsfach, aber nicht in der Einführungsphase belegt. | "
          "Fach: Geschichte und Politische Bildung, Einführungsphase"}},
        {"Deutsch not examined", kExams, typical().row(1).noExam(), 46,
         {"Deutsch (oder das 1. Pflichtfach) ist kein Prüfungsfach. | "}},
        {"no oral examination", kExams, typical().row(3).noExam(), 50, {"Mündliche Prüfungen: 0, mindestens 1. | "}},
        // Prerequisites.
        {"exam subject at 00 points", kAfter3, typical().row(5).semesters({8, 0, 9, 10}), 60,
         {"Biologie: im 2. Semester 00 Punkte; ein Prüfungsfach braucht mindestens 01 Punkt. | "
          "Fach: Biologie, Semester 2"}},
        {"Deutsch without a grade", kPrerequisites, typical().row(1).semesterText(3, "--"), 64,
         {"Deutsch: im 3. Semester ohne Punkte – die Belegungsverpflichtung ist nicht erfüllt. | "
          "Fach: Deutsch, Semester 3"}},
        // Admission and final result.
        {"Block I too low", kWritten,
         typical().row(2).semesters({1, 1, 1, 1}).row(6).semesters({1, 1, 1, 1}).row(7).semesters({1, 1, 1, 1})
             .row(8).semesters({1, 1, 1, 1}).row(11).semesters({1, 1, 1, 1}).row(12).semesters({1, 1, 1, 1}),
         121, {"Block I: 85 Punkte, mindestens 110 – es fehlen 25 Punkte. | "}},
        {"Deutsch credited twice", kFinal, typical().row(1).credited({1, 2}), 125,
         {"Deutsch: 2 Ergebnisse eingebracht, nötig 4. | Fach: Deutsch"}},
        {"written examinations open", kFinal, typical().writtenResultsOpen(), 160,
         {"Bewertete Prüfungsfächer: 1, vorgesehen sind 5. | ",
          "Deutsch: die schriftliche Prüfung ist gewählt, aber nicht bewertet. | "
          "Fach: Deutsch, Bewertung der schriftlichen Prüfung",
          "Mathematik: die schriftliche Prüfung ist gewählt, aber nicht bewertet. | "
          "Fach: Mathematik, Bewertung der schriftlichen Prüfung",
          "Englisch: die schriftliche Prüfung ist gewählt, aber nicht bewertet. | "
          "Fach: Englisch, Bewertung der schriftlichen Prüfung",
          "Biologie: die schriftliche Prüfung ist gewählt, aber nicht bewertet. | "
          "Fach: Biologie, Bewertung der schriftlichen Prüfung"}},
        {"written examination beside a rated oral one", kFinal, typical().row(3).written("--").oral("10"), 165,
         {"Geschichte und Politische Bildung: die schriftliche Prüfung ist gewählt, aber nicht bewertet. | "
          "Fach: Geschichte und Politische Bildung, Bewertung der schriftlichen Prüfung"}},
        // FHR.
        {"too many single results", kFhr1, typical(), 73,
         {"Einfach gewertete Ergebnisse: 17, vorgesehen sind 11. | "}},
        {"Mathematik without results", kFhr1, typical().row(2).semesters({0, 0, 10, 9}), 84,
         {"Mathematik: 0 Ergebnisse angerechnet, vorgesehen sind genau 2. | "}},
        {"no pair passes", kFhr3Search,
         typical().row(1).semesters({11, 12, 1, 1}).row(4).semesters({12, 13, 1, 1}).row(2).semesters({9, 8, 1, 1}),
         74, {"Kein Paar von Hauptfächern erfüllt alle Bedingungen der doppelten Wertung. | "}},
    };
    // clang-format on
    for (const FindingCase& c : cases)
        EXPECT_EQ(findingsOf(c), c.expected) << c.name;
}

TEST(FindingsTest, SentencesCountInTheRightNumber)
{
    const struct {
        Finding finding;
        const char* text;
        const char* place;
    } cases[] = {
        {{121, FindingReason::BlockPointsTooLow, {}, {1, 109, 110}, {}},
         "Block I: 109 Punkte, mindestens 110 – es fehlt 1 Punkt.",
         ""},
        {{141, FindingReason::BlockPointsTooLow, {}, {2, 1, 3}, {}},
         "Block II: 1 Punkt, mindestens 3 – es fehlen 2 Punkte.",
         ""},
        {{60,
          FindingReason::ExamSemesterTooLow,
          "Chemie",
          {3, 1, 5},
          SubjectPlace(FindingField::Bewertung, 5, 3)},
         "Chemie: im 3. Semester 01 Punkt; ein Prüfungsfach braucht mindestens 05 Punkte.",
         "Fach: Chemie, Semester 3"},
        {{160, FindingReason::ExamNotRated, "Biologie", {1}, SubjectPlace(FindingField::BewertungMdl, 5)},
         "Biologie: die mündliche Prüfung ist gewählt, aber nicht bewertet.",
         "Fach: Biologie, Bewertung der mündlichen Prüfung"},
        {{34,
          FindingReason::SportMainWithoutClearance,
          "Sport",
          {},
          FieldPlace(FindingField::Unbedenklichkeit)},
         "Sport ist als Hauptfach gewählt, aber die Unbedenklichkeitsbescheinigung fehlt.",
         "Feld: Unbedenklichkeitsbescheinigung"},
        {{27, FindingReason::MainLanguageBegunLate, "Latein", {0}, FieldPlace(FindingField::Fremdsprache, 3)},
         "Latein: als Hauptfach gewählt, aber laut Fremdsprachen-Tabelle nicht bis Klasse 10 begonnen "
         "(Beginn: keine "
         "Angabe).",
         "Feld: Fremdsprache 3"},
    };
    for (const auto& c : cases) {
        // Text and place are produced in CP-1252 and converted, so they can be compared with the
        // UTF-8 literals.
        EXPECT_EQ(cp1252::toUtf8(FindingText(c.finding)), c.text);
        EXPECT_EQ(cp1252::toUtf8(FindingPlaceText(c.finding)), c.place);
    }
}

TEST(FindingsTest, CountingKeepsOnlyTheFindingsOfTestsThatEndedBadly)
{
    TestResultTable table;
    // Test 40 ends with only a Hint, so its finding must be dropped by counting.
    table.set(40, TestOutcome::Hint);
    table.note({40, FindingReason::ExamCountWrong, {}, {4, 5, 4, 4}, {}});
    table.set(121, TestOutcome::Error);
    table.set(50, TestOutcome::Warning);
    const Finding block{121, FindingReason::BlockPointsTooLow, {}, {1, 109, 110}, {}};
    table.note(block);
    table.note(block);  // judged twice, kept once
    const Finding oral{50, FindingReason::TooFewOralExams, {}, {0, 1}, {}};
    table.note(oral);
    CountTestResults(table);
    // Noted as block, block, oral; after counting, one block remains and the findings stand in
    // test-number order, 50 before 121.
    EXPECT_EQ(table.findings, (std::vector<Finding>{oral, block}));
    table.reset();
    EXPECT_TRUE(table.findings.empty());
}

TEST(FindingsTest, EverySampleStudentWhoFailsATestIsToldWhyInEveryMode)
{
    RuleSetup setup;
    const std::vector<StudentRecord> cohort =
        MakeSampleCohort({setup.catalogue, setup.settings, setup.definitions});
    for (bool search : {false, true}) {
        // Runs the whole cohort twice: once with DoppeltNeuErmitteln off and once with it on,
        // which is the search setting.
        setup.settings.DoppeltNeuErmitteln = search ? 1 : 0;
        for (int number = kFirstGroupTestMode; number <= kLastGroupTestMode; ++number) {
            // Dereferenced without a check, because every number from kFirstGroupTestMode to
            // kLastGroupTestMode is expected to name a mode.
            const GroupTestMode mode = *GroupTestModeNumbered(number);
            for (const StudentRecord& student : cohort) {
                StudentRecord record = student;
                // A new GroupFhrStep for every run keeps one student's FHR state away from the
                // next.
                GroupFhrStep fhr;
                RunGroupTest(mode, record, setup.context(), setup.results, &fhr);
                EXPECT_EQ(explainedTests(setup.results), failedTests(setup.results))
                    << "mode " << number << ", " << cp1252::toUtf8(student.Name.view())
                    << (search ? " (search)" : "");
            }
        }
    }
}

TEST(FindingsTest, ChangedRecordsAreExplainedInEveryMode)
{
    // The typical student changed at random in the places the tests look at: whatever fails
    // is explained, and nothing else.
    RuleSetup setup;
    // The fixed seed makes every run draw the same 500 records, so a failing round reported by
    // number can be reproduced.
    std::uint32_t state = 12345;
    const auto next = [&state](int bound) {
        // Linear congruential step; the uint32 arithmetic wraps modulo 2^32. The low 8 bits are
        // shifted out before reducing to [0, bound), because the low bits of such a generator
        // repeat quickly.
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(bound));
    };
    const char* const texts[] = {"--", "00", "03", "05", "09", "13", "15"};
    const char* const years[] = {"--", "05", "07", "09", "10", "11"};
    for (int round = 0; round < 500; ++round) {
        StudentRecord student = RecordBuilder::typicalStudent();
        // The condition draws a new bound at every check. The first change always happens, and the
        // loop ends at the first draw that falls below the count made so far.
        for (int change = 0; change < 1 + next(5); ++change) {
            // Picks one of rows 1-12 and one of three foreign-language entries; the switch then
            // chooses from 11 cases, with 10 handled by default.
            SubjectSlot& slot = student.row(1 + next(12));
            ForeignLanguageRow& language = student.Fremdsprachen[next(3)];
            switch (next(11)) {
            case 0:
                slot.Pruefung_schr ^= 1;
                break;
            case 1:
                slot.Pruefung_mdl ^= 1;
                break;
            case 2:
                slot.doppeltWerten ^= 1;
                break;
            case 3:
                slot.Hauptfach ^= 1;
                break;
            case 4:
                // Sets one of four semesters to one of seven grade texts, including "--" for no
                // grade and "00".
                slot.Semesterdaten[next(4)].Bewertung.set(texts[next(7)]);
                break;
            case 5:
                slot.Semesterdaten[next(4)].Anrechnung ^= 1;
                break;
            case 6:
                // Copies the name of one of rows 1-17 into the slot, which can leave a subject
                // chosen twice or a name in an unexpected row.
                slot.Fachname.set(student.row(1 + next(17)).Fachname.view());
                break;
            case 7:
                (next(2) == 0 ? slot.Bewertung_schr : slot.Bewertung_mdl).set(texts[next(7)]);
                break;
            case 8:
                language.spaetbeginnend ^= 1;
                (next(2) == 0 ? language.vonJahrgang : language.bisJahrgang).set(years[next(6)]);
                break;
            case 9:
                slot.Semesterzahl ^= 1;
                break;
            default:
                // Each XOR with 0 or 1 flips the flag half the time.
                student.Attest ^= next(2);
                student.Unbedenklichkeit ^= next(2);
                student.einbringen ^= next(2);
                slot.BLLFach ^= next(2);
                break;
            }
        }
        // Every third round runs with SportGymnasium set, so the sport rules are exercised both
        // ways.
        setup.school.SportGymnasium = round % 3 == 0 ? 1 : 0;
        for (int number = kFirstGroupTestMode; number <= kLastGroupTestMode; ++number) {
            StudentRecord record = student;
            GroupFhrStep fhr;
            RunGroupTest(*GroupTestModeNumbered(number), record, setup.context(), setup.results, &fhr);
            // ASSERT stops at the first mismatch instead of repeating failures through later
            // rounds; the message names the round and mode to replay.
            ASSERT_EQ(explainedTests(setup.results), failedTests(setup.results))
                << "round " << round << ", mode " << number;
        }
    }
}
