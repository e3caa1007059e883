/*
 * Judges the choice of examination subjects. gather walks every subject row once, collecting into
 * one ExamChoice: gatherRow takes what any row contributes, and gatherWrittenRow (with
 * gatherWrittenLanguage for foreign languages) adds what a written examination brings.
 * TestExamSubjects then compares that choice with the counts in the AbiturDefinitions and sets
 * tests 40, 41 and 43-51, plus 52 and 53 when the BLL is included. Most tests are first set to
 * Done and then to their outcome. Findings carry figures that are later filled into the sentences
 * of the finding texts.
 */
#include "rules/ExamSubjectRules.h"

#include <vector>

namespace velmora {

namespace {

using R = FindingReason;
using F = FindingField;

// What one pass over the subject rows gathers.
struct ExamChoice {
    // A row with both a written and an oral examination counts in both fields, so such a row adds
    // two to the chosen count of test 40.
    int written = 0;
    int oral = 0;
    int writtenDouble = 0;
    // Counts written, doubled rows by the Hauptfach flag alone, while writtenMain also needs the
    // kAttrHauptfach attribute.
    int writtenDoubleMain = 0;
    int writtenMain = 0;
    int introductoryRows = 0;          // rows with Semesterzahl = 1
    bool missingIntroduction = false;  // an examination subject not taken in the introductory phase
    // One entry per examined row with Semesterzahl 0; each gets its own finding under test 43.
    std::vector<int> rowsWithoutIntroduction;
    bool coreMainExam = false;
    bool hasDeutsch = false;
    bool hasMathematik = false;
    bool hasGesellschaft = false;
    bool hasNaturwissenschaft = false;
    bool writtenLanguage = false;
    bool oralLanguage = false;
    // Filled from the language table. The two row numbers keep the last matching subject row,
    // since later rows overwrite them.
    bool lateMarkedEarly = false;
    bool lateMainExam = false;
    bool lateMainDouble = false;
    bool lateMainSingle = false;
    int lateMainDoubleRow = 0;
    int lateMainSingleRow = 0;
    int bllRows = 0;
    // Keeps only the last colliding row, which is the one named in the finding of test 53.
    bool bllCollision = false;
    int bllCollisionRow = 0;
};

// A written examination in a foreign language: compares it with the language table.
void gatherWrittenLanguage(const StudentRecord& record, const SubjectSlot& slot, int row, ExamChoice& choice)
{
    // Every language row with the subject's name is visited. The late-main flags are only ever
    // set, but lateMarkedEarly is assigned, so the last matching language row decides it.
    for (const ForeignLanguageRow& language : record.Fremdsprachen) {
        if (language.Fremdsprache.view() != slot.Fachname.view())
            continue;
        // Year texts compare as texts: "--" and "09" sort before "10".
        const bool beforeTen = language.vonJahrgang.view() < std::string_view("10");
        choice.lateMarkedEarly = language.spaetbeginnend == 1 && beforeTen;
        // A language counts as late when it is marked so or when it began in year "10" or later.
        // An unmarked language from "11" is late; one marked late from "09" is late and also
        // lateMarkedEarly.
        const bool late = language.spaetbeginnend == 1 || !beforeTen;
        // Only a main subject is sorted into the doubled or single case that test 45 judges.
        if (slot.Hauptfach == 1 && late) {
            choice.lateMainExam = true;
            if (slot.doppeltWerten == 1) {
                choice.lateMainDouble = true;
                choice.lateMainDoubleRow = row;
            } else {
                choice.lateMainSingle = true;
                choice.lateMainSingleRow = row;
            }
        }
    }
}

// What every row contributes, examined or not.
void gatherRow(const SubjectSlot& slot, const RowAttributes& attributes, int row, ExamChoice& choice)
{
    const bool written = slot.Pruefung_schr == 1;
    const bool oral = slot.Pruefung_mdl == 1;
    const auto has = [&](int attribute) { return attributes.has(row, attribute); };

    if (slot.Semesterzahl == 1)
        ++choice.introductoryRows;
    // An examined row with Semesterzahl 0 lacks the introductory phase; any value other than 0 or
    // 1 is neither counted nor flagged.
    if ((written || oral) && slot.Semesterzahl == 0) {
        choice.missingIntroduction = true;
        choice.rowsWithoutIntroduction.push_back(row);
    }
    if (slot.BLLFach == 1) {
        ++choice.bllRows;
        // A BLL subject may be neither examined nor doubled; any one of the three marks makes it a
        // collision.
        if (written || oral || slot.doppeltWerten == 1) {
            choice.bllCollision = true;
            choice.bllCollisionRow = row;
        }
    }
    // Only an oral examination sets oralLanguage; the written counterpart is set in
    // gatherWrittenRow.
    if (oral) {
        ++choice.oral;
        if (has(kAttrFremdsprache))
            choice.oralLanguage = true;
    }
    // The obligatory areas count for either kind of examination: a Mathematik row examined only
    // orally still sets hasMathematik.
    if (written || oral) {
        choice.hasDeutsch = choice.hasDeutsch || has(kAttrPflichtfach1);
        choice.hasMathematik = choice.hasMathematik || has(kAttrPflichtfach2);
        choice.hasGesellschaft = choice.hasGesellschaft || has(kAttrGesellschaftswissenschaft);
        choice.hasNaturwissenschaft = choice.hasNaturwissenschaft || has(kAttrNaturwissenschaft);
    }
}

// What a row with a written examination contributes besides.
void gatherWrittenRow(const StudentRecord& record, const SubjectSlot& slot, const RowAttributes& attributes,
                      int row, ExamChoice& choice)
{
    const auto has = [&](int attribute) { return attributes.has(row, attribute); };
    ++choice.written;
    if (slot.doppeltWerten == 1) {
        ++choice.writtenDouble;
        if (slot.Hauptfach == 1)
            ++choice.writtenDoubleMain;
    }
    if (slot.Hauptfach == 1 && has(kAttrHauptfach)) {
        ++choice.writtenMain;
        // A written main examination in the first or second obligatory subject, a foreign language
        // or a natural science is what test 44 asks for.
        if (has(kAttrPflichtfach1) || has(kAttrPflichtfach2) || has(kAttrFremdsprache) ||
            has(kAttrNaturwissenschaft))
            choice.coreMainExam = true;
    }
    if (has(kAttrFremdsprache)) {
        choice.writtenLanguage = true;
        gatherWrittenLanguage(record, slot, row, choice);
    }
}

ExamChoice gather(const StudentRecord& record, const SubjectIndex& subjects)
{
    ExamChoice choice;
    // The row attributes are built once per pass; rows run from 1 to kSubjectRows inclusive, and
    // every row passes gatherRow before its written part is added.
    const RowAttributes attributes(record, subjects);
    for (int row = 1; row <= kSubjectRows; ++row) {
        const SubjectSlot& slot = record.row(row);
        gatherRow(slot, attributes, row, choice);
        if (slot.Pruefung_schr == 1)
            gatherWrittenRow(record, slot, attributes, row, choice);
    }
    return choice;
}

TestOutcome passOr(bool passed, TestOutcome otherwise)
{
    return passed ? TestOutcome::Passed : otherwise;
}

void testNumberOfExams(const ExamChoice& choice, bool bllIncluded, int exams, int writtenExams,
                       TestResultTable& table)
{
    table.set(40, TestOutcome::Done);
    // An included BLL replaces one examination.
    const int expected = bllIncluded ? exams - 1 : exams;
    // An included BLL lowers both targets by one: with 5 subjects and 3 written, 4 are expected, 2
    // of them written. Then 3 chosen with 2 written is a Hint, 3 chosen with other written counts
    // an Error, and 5 chosen with 2 written passes.
    const int expectedWritten = bllIncluded ? writtenExams - 1 : writtenExams;
    const int chosen = choice.written + choice.oral;
    if (chosen == expected)
        table.set(40, TestOutcome::Passed);
    else if (chosen < expected)
        table.set(40, choice.written == expectedWritten ? TestOutcome::Hint : TestOutcome::Error);
    else
        table.set(40, choice.written == expectedWritten ? TestOutcome::Passed : TestOutcome::Warning);
    // Written examinations beyond the expected number lift any outcome ordered below Hint up to
    // Hint.
    if (choice.written > expectedWritten && table.at(40) < TestOutcome::Hint)
        table.set(40, TestOutcome::Hint);
    // The finding is noted even when the test passes.
    table.note({40, R::ExamCountWrong, {}, {chosen, expected, choice.written, expectedWritten}, {}});
}

void testLateLanguageExam(const StudentRecord& record, const ExamChoice& choice, TestResultTable& table)
{
    table.set(45, TestOutcome::Done);
    // Without a late-beginning main language under written examination, the test stays Done with
    // no finding.
    if (!choice.lateMainExam)
        return;
    // Only doubled late rows pass here and are then raised to Error. A single late row gives Hint
    // when exactly two written examinations are doubled, else Warning.
    if (!choice.lateMainSingle)
        table.set(45, TestOutcome::Passed);
    else
        table.set(45, choice.writtenDouble == 2 ? TestOutcome::Hint : TestOutcome::Warning);
    if (choice.lateMainDouble)
        table.raise(45, TestOutcome::Error);
    const auto noteRow = [&](FindingReason reason, int row) {
        table.note({45, reason, record.row(row).Fachname.get(), {}, SubjectPlace(F::DoppeltWerten, row)});
    };
    if (choice.lateMainDouble)
        noteRow(R::LateLanguageExamDoubled, choice.lateMainDoubleRow);
    // A Hint, or an outcome changed by the doubling, adds no LateLanguageExamNotDoubled finding.
    if (choice.lateMainSingle && table.at(45) == TestOutcome::Warning)
        noteRow(R::LateLanguageExamNotDoubled, choice.lateMainSingleRow);
}

// A test that passes when `passed`, else ends with `otherwise` for the reason given.
void judge(TestResultTable& table, int number, bool passed, TestOutcome otherwise, const Finding& finding)
{
    table.set(number, TestOutcome::Done);
    table.set(number, passOr(passed, otherwise));
    // The finding is added only on failure, unlike tests 40, 51 and 52, which always note one.
    if (!passed)
        table.note(finding);
}

}  // namespace

void TestExamSubjects(const StudentRecord& record, const TestContext& context, TestResultTable& table)
{
    // The blind test runs before any examination test.
    RunBlindTest(table, context.random);
    const ExamChoice choice = gather(record, context.subjects);
    const AbiturDefinitions& definitions = context.definitions;
    const int exams = definitions.AnzahlPruefungsfaecher;
    const int writtenExams = definitions.AnzahlSchriftlichePruefungen;
    const int writtenDoubled = definitions.SchriftlichePruefungenDoppelfach;
    const bool bllIncluded = record.einbringen == 1;

    testNumberOfExams(choice, bllIncluded, exams, writtenExams, table);
    if (bllIncluded) {
        // Test 52 wants exactly one BLL row; its finding with the count is noted even when it
        // passes.
        table.set(52, passOr(choice.bllRows == 1, TestOutcome::Error));
        table.note({52, R::BllRowsWrong, {}, {choice.bllRows}, FieldPlace(F::Einbringen)});
        table.set(53, passOr(!choice.bllCollision, TestOutcome::Error));
        if (choice.bllCollision)
            table.note({53,
                        R::BllSubjectIsExam,
                        record.row(choice.bllCollisionRow).Fachname.get(),
                        {},
                        SubjectPlace(F::BllFach, choice.bllCollisionRow)});
    }

    // At least as many written main examinations are needed as the definitions give for doubled
    // written examinations.
    judge(table, 41, choice.writtenMain >= writtenDoubled, TestOutcome::Error,
          {41, R::TooFewWrittenMainExams, {}, {choice.writtenMain, writtenDoubled}, {}});

    // Test 43 starts at Passed; each examination without the introductory phase makes it an Error
    // and adds its own finding.
    table.set(43, TestOutcome::Passed);
    if (choice.missingIntroduction)
        table.set(43, TestOutcome::Error);
    for (int row : choice.rowsWithoutIntroduction)
        table.note({43,
                    R::ExamWithoutIntroduction,
                    record.row(row).Fachname.get(),
                    {},
                    SubjectPlace(F::Semesterzahl, row)});
    // Fewer introductory rows than examination subjects (for example 4 against 5) call raise with
    // Warning and add a second finding.
    if (choice.introductoryRows < exams) {
        table.raise(43, TestOutcome::Warning);
        table.note({43, R::TooFewIntroductoryRows, {}, {choice.introductoryRows, exams}, {}});
    }

    judge(table, 44, choice.coreMainExam, TestOutcome::Error, {44, R::NoCoreMainExam, {}, {}, {}});
    testLateLanguageExam(record, choice, table);
    judge(table, 46, choice.hasDeutsch, TestOutcome::Error, {46, R::NoDeutschExam, {}, {}, {}});
    judge(table, 47, choice.hasMathematik, TestOutcome::Error, {47, R::NoMathematikExam, {}, {}, {}});
    judge(table, 48, choice.hasGesellschaft, TestOutcome::Warning, {48, R::NoSocialScienceExam, {}, {}, {}});
    // A written language counts only when lateMarkedEarly is unset. That flag comes from any
    // written language row, main or not, as decided by the last match.
    judge(table, 49,
          choice.oralLanguage || choice.hasNaturwissenschaft ||
              (choice.writtenLanguage && !choice.lateMarkedEarly),
          TestOutcome::Error, {49, R::NoLanguageOrScienceExam, {}, {}, {}});
    // Oral examinations must cover the subjects not examined in writing: 5 subjects with 3 written
    // need at least 2 oral. Unlike test 40, the BLL does not lower this.
    judge(table, 50, exams - writtenExams <= choice.oral, TestOutcome::Warning,
          {50, R::TooFewOralExams, {}, {choice.oral, exams - writtenExams}, {}});

    table.set(51, TestOutcome::Done);
    // Matching the defined doubled count passes, fewer is an Error and more a Warning; the finding
    // is always noted.
    if (choice.writtenDoubleMain == writtenDoubled)
        table.set(51, TestOutcome::Passed);
    else
        table.set(51, choice.writtenDoubleMain < writtenDoubled ? TestOutcome::Error : TestOutcome::Warning);
    table.note({51, R::DoubledMainExamsWrong, {}, {choice.writtenDoubleMain, writtenDoubled}, {}});
}

}  // namespace velmora
