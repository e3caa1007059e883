#include "rules/ExamSubjectRules.h"

namespace velmora {

namespace {

// What one pass over the subject rows gathers.
struct ExamChoice {
    int written = 0;
    int oral = 0;
    int writtenDouble = 0;
    int writtenDoubleMain = 0;
    int writtenMain = 0;
    int introductoryRows = 0;          // rows with Semesterzahl = 1
    bool missingIntroduction = false;  // an examination subject not taken in the introductory phase
    bool coreMainExam = false;
    bool hasDeutsch = false;
    bool hasMathematik = false;
    bool hasGesellschaft = false;
    bool hasNaturwissenschaft = false;
    bool writtenLanguage = false;
    bool oralLanguage = false;
    bool lateMarkedEarly = false;
    bool lateMainExam = false;
    bool lateMainDouble = false;
    bool lateMainSingle = false;
    int bllRows = 0;
    bool bllCollision = false;
};

// A written examination in a foreign language: compares it with the language table.
void gatherWrittenLanguage(const StudentRecord& record, const SubjectSlot& slot, ExamChoice& choice)
{
    for (const ForeignLanguageRow& language : record.Fremdsprachen) {
        if (language.Fremdsprache.view() != slot.Fachname.view())
            continue;
        // Year texts compare as texts: "--" and "09" sort before "10".
        const bool beforeTen = language.vonJahrgang.view() < std::string_view("10");
        choice.lateMarkedEarly = language.spaetbeginnend == 1 && beforeTen;
        const bool late = language.spaetbeginnend == 1 || !beforeTen;
        if (slot.Hauptfach == 1 && late) {
            choice.lateMainExam = true;
            if (slot.doppeltWerten == 1)
                choice.lateMainDouble = true;
            else
                choice.lateMainSingle = true;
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
    if ((written || oral) && slot.Semesterzahl == 0)
        choice.missingIntroduction = true;
    if (slot.BLLFach == 1) {
        ++choice.bllRows;
        if (written || oral || slot.doppeltWerten == 1)
            choice.bllCollision = true;
    }
    if (oral) {
        ++choice.oral;
        if (has(kAttrFremdsprache))
            choice.oralLanguage = true;
    }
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
        if (has(kAttrPflichtfach1) || has(kAttrPflichtfach2) || has(kAttrFremdsprache) ||
            has(kAttrNaturwissenschaft))
            choice.coreMainExam = true;
    }
    if (has(kAttrFremdsprache)) {
        choice.writtenLanguage = true;
        gatherWrittenLanguage(record, slot, choice);
    }
}

ExamChoice gather(const StudentRecord& record, const SubjectCatalogue& catalogue)
{
    ExamChoice choice;
    const RowAttributes attributes(record, catalogue);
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
    const int expectedWritten = bllIncluded ? writtenExams - 1 : writtenExams;
    const int chosen = choice.written + choice.oral;
    if (chosen == expected)
        table.set(40, TestOutcome::Passed);
    else if (chosen < expected)
        table.set(40, choice.written == expectedWritten ? TestOutcome::Hint : TestOutcome::Error);
    else
        table.set(40, choice.written == expectedWritten ? TestOutcome::Passed : TestOutcome::Warning);
    if (choice.written > expectedWritten && table.at(40) < TestOutcome::Hint)
        table.set(40, TestOutcome::Hint);
}

void testLateLanguageExam(const ExamChoice& choice, TestResultTable& table)
{
    table.set(45, TestOutcome::Done);
    if (!choice.lateMainExam)
        return;
    if (!choice.lateMainSingle)
        table.set(45, TestOutcome::Passed);
    else
        table.set(45, choice.writtenDouble == 2 ? TestOutcome::Hint : TestOutcome::Warning);
    if (choice.lateMainDouble)
        table.raise(45, TestOutcome::Error);
}

}  // namespace

void TestExamSubjects(const StudentRecord& record, const TestContext& context, TestResultTable& table)
{
    RunBlindTest(table, context.random);
    const ExamChoice choice = gather(record, context.catalogue);
    const AbiturDefinitions& definitions = context.definitions;
    const int exams = definitions.AnzahlPruefungsfaecher;
    const int writtenExams = definitions.AnzahlSchriftlichePruefungen;
    const int writtenDoubled = definitions.SchriftlichePruefungenDoppelfach;
    const bool bllIncluded = record.einbringen == 1;

    testNumberOfExams(choice, bllIncluded, exams, writtenExams, table);
    if (bllIncluded) {
        table.set(52, passOr(choice.bllRows == 1, TestOutcome::Error));
        table.set(53, passOr(!choice.bllCollision, TestOutcome::Error));
    }

    table.set(41, TestOutcome::Done);
    table.set(41, passOr(choice.writtenMain >= writtenDoubled, TestOutcome::Error));

    table.set(43, TestOutcome::Passed);
    if (choice.missingIntroduction)
        table.set(43, TestOutcome::Error);
    if (choice.introductoryRows < exams)
        table.raise(43, TestOutcome::Warning);

    table.set(44, TestOutcome::Done);
    table.set(44, passOr(choice.coreMainExam, TestOutcome::Error));

    testLateLanguageExam(choice, table);

    table.set(46, TestOutcome::Done);
    table.set(46, passOr(choice.hasDeutsch, TestOutcome::Error));
    table.set(47, TestOutcome::Done);
    table.set(47, passOr(choice.hasMathematik, TestOutcome::Error));
    table.set(48, TestOutcome::Done);
    table.set(48, passOr(choice.hasGesellschaft, TestOutcome::Warning));

    table.set(49, TestOutcome::Done);
    table.set(49, passOr(choice.oralLanguage || choice.hasNaturwissenschaft ||
                             (choice.writtenLanguage && !choice.lateMarkedEarly),
                         TestOutcome::Error));

    table.set(50, TestOutcome::Done);
    table.set(50, passOr(exams - writtenExams <= choice.oral, TestOutcome::Warning));

    table.set(51, TestOutcome::Done);
    if (choice.writtenDoubleMain == writtenDoubled)
        table.set(51, TestOutcome::Passed);
    else
        table.set(51, choice.writtenDoubleMain < writtenDoubled ? TestOutcome::Error : TestOutcome::Warning);
}

}  // namespace velmora
