/*
 * Checks the subject choice of one record and writes each test's outcome and reasons into the
 * result table. TestSubjectChoice first clears unknown markers in the optional rows and runs the
 * blind test. It then builds SubjectRows, which pairs the record's rows with their catalogue
 * attributes, and hands it to each test in turn. The language list built from the record decides
 * test 26 and is read by tests 27, 35 and 36. The main-language rows that test 27 returns are
 * where test 35 starts, so 27 must run first.
 */
#include "rules/SubjectChoiceRules.h"

#include <algorithm>

#include "data/Catalogue.h"
#include "data/Conversions.h"

namespace velmora {

namespace {

using R = FindingReason;
using F = FindingField;

constexpr int kManyHours = 40;  // more weekly hours than this earn a hint

// The subject rows of one record as the tests ask about them.
class SubjectRows {
public:
    // Keeps a reference to the record, so the record must outlive these rows; every accessor takes
    // a row number from 1 to kSubjectRows, as in the loops below.
    SubjectRows(const StudentRecord& record, const SubjectIndex& subjects)
        : record_(record), attributes_(record, subjects)
    {
    }

    const SubjectSlot& slot(int row) const { return record_.row(row); }
    std::string_view name(int row) const { return record_.row(row).Fachname.view(); }
    std::string nameText(int row) const { return std::string(name(row)); }
    // A row counts as empty only when its name is exactly the empty-row marker; the unknown marker
    // is not empty.
    bool isEmpty(int row) const { return name(row) == kEmptyRow; }
    bool has(int row, int attribute) const { return attributes_.has(row, attribute); }
    // Only a stored 1 marks a main subject; any other value counts as ordinary.
    bool isMain(int row) const { return record_.row(row).Hauptfach == 1; }

private:
    const StudentRecord& record_;
    RowAttributes attributes_;
};

// Weekly hours of every catalogue entry named like a chosen subject: as main or ordinary subject.
int weeklyHours(const SubjectRows& rows, const SubjectCatalogue& catalogue)
{
    // Every catalogue entry whose name matches counts, so a name listed twice adds its hours
    // twice. Example: a main row whose entry has StundenHauptfach 5 and an ordinary row with
    // StundenNormal 3 give 8; empty rows add nothing.
    int hours = 0;
    for (int row = 1; row <= kSubjectRows; ++row) {
        if (rows.isEmpty(row))
            continue;
        for (const SubjectDefinition& subject : catalogue) {
            if (SameSubjectName(subject.Fachname.view(), rows.name(row)))
                hours += rows.isMain(row) ? subject.StundenHauptfach : subject.StundenNormal;
        }
    }
    return hours;
}

void testWeeklyHours(const SubjectRows& rows, const TestContext& context, TestResultTable& table)
{
    // Done is overwritten right below by the comparison. Example: minimum 30 and 25 hours give
    // Error with the finding values 25 and 30; 42 hours give Passed, then Hint because 42 exceeds
    // kManyHours.
    table.set(20, TestOutcome::Done);
    const int hours = weeklyHours(rows, context.catalogue);
    const int minimum = context.definitions.MindestWochenstunden;
    table.set(20, hours < minimum ? TestOutcome::Error : TestOutcome::Passed);
    if (hours < minimum)
        table.note({20, R::TooFewWeeklyHours, {}, {hours, minimum}, {}});
    // Many hours are worth a hint, but never hide too few of them.
    if (hours > kManyHours && table.at(20) == TestOutcome::Passed)
        table.set(20, TestOutcome::Hint);
}

void testDuplicates(const SubjectRows& rows, const SubjectCatalogue& catalogue, TestResultTable& table)
{
    table.set(21, TestOutcome::Passed);
    // Catalogue entry 0 is skipped, as are the unknown and empty markers, so placeholder rows
    // never count as duplicates. Names are compared exactly here, unlike the name matching used
    // for weekly hours.
    for (int index = 1; index < kCatalogueEntries; ++index) {
        const std::string_view subject = catalogue[index].Fachname.view();
        if (subject == kUnknownRow || subject == kEmptyRow)
            continue;
        int count = 0;
        int lastRow = 0;
        for (int row = 1; row <= kSubjectRows; ++row) {
            if (rows.name(row) == subject) {
                ++count;
                lastRow = row;
            }
        }
        // Each subject chosen more than once gets its own finding, with the count and the last row
        // holding it; a subject in rows 4 and 12 gives count 2 placed at row 12.
        if (count > 1) {
            table.set(21, TestOutcome::Error);
            table.note({21,
                        R::SubjectChosenTwice,
                        std::string(subject),
                        {count},
                        SubjectPlace(F::Fachname, lastRow)});
        }
    }
}

void testAvailability(const SubjectRows& rows, TestResultTable& table)
{
    table.set(22, TestOutcome::Passed);
    for (int row = 1; row <= kSubjectRows; ++row) {
        if (rows.isEmpty(row))
            continue;
        // A main row needs the main-subject attribute and any other row the ordinary one; the
        // finding points at the main-subject field or at the name accordingly.
        if (!rows.has(row, rows.isMain(row) ? kAttrHauptfach : kAttrNormal)) {
            table.set(22, TestOutcome::Error);
            table.note({22,
                        rows.isMain(row) ? R::MainSubjectNotAvailable : R::SubjectNotAvailable,
                        rows.nameText(row),
                        {},
                        SubjectPlace(rows.isMain(row) ? F::Hauptfach : F::Fachname, row)});
        }
    }
}

// A test that passes exactly when subject row `row` has `attribute`; `reason` says what belongs there.
void testRowHas(int test, const SubjectRows& rows, int row, int attribute, FindingReason reason,
                TestResultTable& table)
{
    // The outcome depends only on the attribute: test 23, for instance, passes when row 1 has
    // kAttrFach1 and otherwise fails with the row's current name and number in the finding.
    table.set(test, TestOutcome::Done);
    table.set(test, rows.has(row, attribute) ? TestOutcome::Passed : TestOutcome::Error);
    if (!rows.has(row, attribute))
        table.note({test, reason, rows.nameText(row), {row}, SubjectPlace(F::Fachname, row)});
}

// The rows among the fixed main-subject rows that hold a foreign language taken as main subject.
struct MainLanguages {
    // Only the first kLanguageListSize rows are kept; slots at or past count stay 0.
    std::array<int, kLanguageListSize> rows{};
    int count = 0;

    // Gives 0 when no main language was found, a value no subject row takes since rows start at 1.
    int first() const { return count > 0 ? rows[0] : 0; }
    bool holds(int row) const
    {
        return std::find(rows.begin(), rows.begin() + count, row) != rows.begin() + count;
    }
};

MainLanguages testMainLanguage(const SubjectRows& rows, const LanguageList& list, const TestContext& context,
                               TestResultTable& table)
{
    MainLanguages main;
    table.set(27, TestOutcome::Done);
    // Only the pre-assigned main-subject rows are searched, capped at the number of subject rows.
    const int fixedRows = std::min<int>(context.definitions.VorbelegteHauptfaecher, kSubjectRows);
    for (int row = 1; row <= fixedRows; ++row) {
        // A row must both carry the foreign-language attribute and be marked main to count.
        if (!rows.has(row, kAttrFremdsprache) || !rows.isMain(row))
            continue;
        for (const LanguageItem& item : list.items) {
            if (item.row != row)
                continue;
            // A language begun in year group 1 to 10 qualifies; 0 or less, or above 10, counts as
            // late. Since set overwrites, a later qualifying entry turns an earlier warning back
            // to Passed.
            if (item.fromYear > 0 && item.fromYear <= 10) {
                table.set(27, TestOutcome::Passed);
                if (main.count < kLanguageListSize)
                    main.rows[main.count++] = row;
            } else {
                // The finding points at the language table entry when its position is known,
                // otherwise at the subject row.
                table.raise(27, TestOutcome::Warning);
                table.note({27,
                            R::MainLanguageBegunLate,
                            std::string(item.name.view()),
                            {item.fromYear},
                            item.tablePosition > 0 ? FieldPlace(F::Fremdsprache, item.tablePosition)
                                                   : SubjectPlace(F::Fachname, row)});
            }
        }
    }
    // Still Done means no pre-assigned row held a foreign main language at all; the finding
    // carries the number of rows searched.
    if (table.at(27) == TestOutcome::Done) {
        table.set(27, TestOutcome::Error);
        table.note({27, R::NoMainLanguage, {}, {fixedRows}, {}});
    }
    return main;
}

void testFurtherMainSubject(const SubjectRows& rows, const TestContext& context, TestResultTable& table)
{
    table.set(29, TestOutcome::Done);
    // Row 6 must be able to hold a main subject; at a sport school an empty row 6, or a sport
    // subject allowed as main there, also passes.
    table.set(29, rows.has(6, kAttrHauptfach) ? TestOutcome::Passed : TestOutcome::Error);
    if (context.schoolSettings.SportGymnasium == 1) {
        if (rows.isEmpty(6) || (rows.has(6, kAttrHauptfach) && rows.has(6, kAttrSport)))
            table.set(29, TestOutcome::Passed);
    }
    if (table.at(29) == TestOutcome::Error)
        table.note({29, R::RowNotFurtherMain, rows.nameText(6), {6}, SubjectPlace(F::Fachname, 6)});
}

void testArtOrMusic(const SubjectRows& rows, TestResultTable& table)
{
    table.set(30, TestOutcome::Done);
    // Art or music belongs in row 7; finding it only in row 6 gives a hint, and with neither the
    // error points at row 7.
    if (rows.has(7, kAttrKunstMusik)) {
        table.set(30, TestOutcome::Passed);
    } else if (rows.has(6, kAttrKunstMusik)) {
        table.set(30, TestOutcome::Hint);
    } else {
        table.set(30, TestOutcome::Error);
        table.note({30, R::NoArtOrMusic, rows.nameText(7), {7}, SubjectPlace(F::Fachname, 7)});
    }
}

// The reasons behind the outcomes of tests 32, 33 and 34.
void noteSport(const StudentRecord& record, const SubjectRows& rows, TestResultTable& table)
{
    // Reasons are added only for outcomes testSport has already set, so this must run after it;
    // the sport row named is 6 when row 6 holds sport as main subject, otherwise row 9.
    const bool attest = record.Attest == 1;
    const int mainRow = rows.has(6, kAttrSport) && rows.isMain(6) ? 6 : 9;
    const std::string sport = rows.nameText(mainRow);
    const FindingPlace attestField = FieldPlace(F::Attest);
    if (table.at(33) == TestOutcome::Error)
        table.note({33, R::SportMainOutsideSportSchool, sport, {}, SubjectPlace(F::Hauptfach, mainRow)});
    if (table.at(32) == TestOutcome::Warning)
        table.note({32, R::SportDespiteAttest, rows.nameText(9), {}, attestField});
    // For an error in test 32 one reason is chosen: sport as main outside a sport school first,
    // then a main sport despite an attest, else no sport in row 9 without an attest.
    if (table.at(32) == TestOutcome::Error) {
        if (table.at(33) == TestOutcome::Error)
            table.note({32, R::SportMainOutsideSportSchool, sport, {}, SubjectPlace(F::Hauptfach, mainRow)});
        else if (table.at(33) == TestOutcome::Passed && attest)
            table.note({32, R::SportMainWithAttest, sport, {}, attestField});
        else
            table.note({32, R::NoSportWithoutAttest, {}, {9}, SubjectPlace(F::Fachname, 9)});
    }
    // Test 34 fails for an attest, for missing clearance, or both, and each cause gets its own
    // finding.
    if (table.at(34) == TestOutcome::Error) {
        if (attest)
            table.note({34, R::SportMainWithAttest, sport, {}, attestField});
        if (record.Unbedenklichkeit != 1)
            table.note({34, R::SportMainWithoutClearance, sport, {}, FieldPlace(F::Unbedenklichkeit)});
    }
}

// Tests 32 (sport as an ordinary subject), 33 (sport as main subject) and 34 (medical clearance).
void testSport(const StudentRecord& record, const SubjectRows& rows, const TestContext& context,
               TestResultTable& table)
{
    // Test 32 is about sport as an ordinary subject in row 9, with row 6 as the other place for
    // sport; test 33 only leaves Done when sport is taken as main.
    const bool attest = record.Attest == 1;
    const bool sportSchool = context.schoolSettings.SportGymnasium == 1;
    const bool sport6 = rows.has(6, kAttrSport);
    const bool sport9 = rows.has(9, kAttrSport);

    table.set(32, TestOutcome::Done);
    table.set(33, TestOutcome::Done);
    // With row 9 not main, ordinary sport there with an attest warns, and no sport in rows 6 or 9
    // is an error that an attest softens to a hint.
    if (!rows.isMain(9)) {
        if (sport9) {
            if (attest)
                table.set(32, TestOutcome::Warning);
        } else if (!sport6) {
            table.set(32, attest ? TestOutcome::Hint : TestOutcome::Error);
        }
    }
    const bool sportAsMain = (sport6 && rows.isMain(6)) || (sport9 && rows.isMain(9));
    if (sportAsMain)
        table.set(33, sportSchool ? TestOutcome::Passed : TestOutcome::Error);
    // Sport as main with an attest, or as main outside a sport school, also fails test 32.
    if ((table.at(33) == TestOutcome::Passed && attest) || table.at(33) == TestOutcome::Error)
        table.set(32, TestOutcome::Error);
    // This runs last for test 32, so ordinary sport in row 9 overrides the error above. Example:
    // outside a sport school, sport as main in row 6 plus ordinary sport in row 9 without attest
    // gives 33 Error but 32 Passed.
    if (sport9 && !rows.isMain(9))
        table.set(32, attest ? TestOutcome::Warning : TestOutcome::Passed);

    // Outside a sport school test 34 is Done; at a sport school it is set only with sport as main,
    // failing on missing clearance or an attest, and is otherwise left as it was.
    if (!sportSchool)
        table.set(34, TestOutcome::Done);
    else if (sportAsMain)
        table.set(34, record.Unbedenklichkeit != 1 || attest ? TestOutcome::Error : TestOutcome::Passed);
    noteSport(record, rows, table);
}

void testSecondLanguage(const LanguageList& list, const MainLanguages& main, TestResultTable& table)
{
    table.set(35, TestOutcome::Done);
    // Two foreign main languages already satisfy the rule.
    if (main.count >= 2) {
        table.set(35, TestOutcome::Passed);
    } else {
        // Table positions of continuous languages other than the main-subject one; the
        // places left empty hold 0.
        std::array<int, 5> secondLanguages{};
        int secondCount = 0;
        // A table language counts when it is continuous and does not sit in the first
        // main-language row; up to five of their positions are collected.
        for (const LanguageItem& item : list.items) {
            if (item.tablePosition > 0 && item.row != main.first() && item.continuous == 1) {
                table.set(35, TestOutcome::Passed);
                if (secondCount < 5)
                    secondLanguages[secondCount++] = item.tablePosition;
            }
        }
        // A language placed in a subject row that is not a main-language row passes unless its
        // table position was collected above; because unused slots hold 0, an item with position 0
        // counts as collected while fewer than five were gathered.
        for (const LanguageItem& item : list.items) {
            if (item.row == 0 || main.holds(item.row))
                continue;
            if (std::find(secondLanguages.begin(), secondLanguages.end(), item.tablePosition) ==
                secondLanguages.end())
                table.set(35, TestOutcome::Passed);
        }
    }
    // No path above passed, so the error points at the first language table entry.
    if (table.at(35) == TestOutcome::Done) {
        table.set(35, TestOutcome::Error);
        table.note({35, R::NoSecondLanguage, {}, {}, FieldPlace(F::Fremdsprache, 1)});
    }
}

void testLateLanguageCarriedOn(const LanguageList& list, TestResultTable& table)
{
    table.set(36, TestOutcome::Passed);
    for (const LanguageItem& item : list.items) {
        // A language marked late or begun in year group 10 or later, with a sequence below 3, must
        // run until year group 12. Example: begun in 10, ended in 11, sequence 2 fails; the place
        // is at least table entry 1.
        if ((item.late == 1 || item.fromYear >= 10) && item.sequence < 3 && item.toYear < 12) {
            table.set(36, TestOutcome::Error);
            table.note({36,
                        R::LateLanguageNotCarriedOn,
                        std::string(item.name.view()),
                        {item.fromYear, item.toYear},
                        FieldPlace(F::Fremdsprache, std::max(item.tablePosition, 1))});
        }
    }
}

}  // namespace

void SetLanguageDataOutcome(TestResultTable& table, int languageListCode, const StudentRecord& record,
                            const TestContext& context)
{
    // Out-of-range codes are clamped into the three known ones, and each code maps one outcome
    // level higher: 1 gives Hint, 2 Warning, 3 Error.
    const int code = std::clamp(languageListCode, int{kLanguagesConsistent}, int{kLanguageNotInTable});
    table.set(kLanguageDataTest, static_cast<TestOutcome>(code + 1));
    if (code == kLanguageNotInTable)
        NoteLanguagesNotInTable(record, context.catalogue, table);
    // Only a doubtful list gets the per-entry search below.
    if (code != kLanguagesDoubtful)
        return;
    // The entries that look odd: a late start not marked so, an open end; else the order.
    bool named = false;
    for (int k = 1; k <= kLanguageRows; ++k) {
        const ForeignLanguageRow& language = record.Fremdsprachen[k - 1];
        if (language.Fremdsprache == kEmptyRow)
            continue;
        const int from = YearGroupValue(language.vonJahrgang.view());
        const int to = YearGroupValue(language.bisJahrgang.view());
        // Example: with SpaetbeginnAbJahrgang 10, a language from year group 11 not marked late is
        // noted as unmarked; one begun in 7 whose end reads as 0 is noted as open.
        const bool lateUnmarked =
            from >= context.definitions.SpaetbeginnAbJahrgang && language.spaetbeginnend != 1;
        const bool openEnd = to == 0 && from > 0 && from <= 9;
        if (lateUnmarked || openEnd) {
            table.note({kLanguageDataTest,
                        lateUnmarked ? R::LanguageLateUnmarked : R::LanguageOpenEnd,
                        std::string(language.Fremdsprache.view()),
                        {from},
                        FieldPlace(F::Fremdsprache, k)});
            named = true;
        }
    }
    // When no entry stands out, the doubt is reported as one about the order, placed at the first
    // table entry.
    if (!named)
        table.note({kLanguageDataTest, R::LanguageOrder, {}, {}, FieldPlace(F::Fremdsprache, 1)});
}

void NoteLanguagesNotInTable(const StudentRecord& record, const SubjectCatalogue& catalogue,
                             TestResultTable& table)
{
    int freeRow = 0;
    // Walking downwards leaves freeRow at the lowest empty language row, or 0 when the table is
    // full.
    for (int k = kLanguageRows; k >= 1; --k) {
        if (record.Fremdsprachen[k - 1].Fremdsprache == kEmptyRow)
            freeRow = k;
    }
    for (int row = 1; row <= kSubjectRows; ++row) {
        const std::string_view name = record.row(row).Fachname.view();
        // Only subject rows whose subject carries the foreign-language attribute are checked, and
        // a match in the language table must be exact.
        if (!SubjectHas(catalogue, name, kAttrFremdsprache))
            continue;
        const bool listed = std::any_of(
            std::begin(record.Fremdsprachen), std::end(record.Fremdsprachen),
            [name](const ForeignLanguageRow& language) { return language.Fremdsprache.view() == name; });
        // Each unlisted language gets a finding at the free table row where it could be entered,
        // or at its subject row when none is free.
        if (!listed)
            table.note({kLanguageDataTest,
                        R::LanguageNotInTable,
                        std::string(name),
                        {},
                        freeRow > 0 ? FieldPlace(F::Fremdsprache, freeRow) : SubjectPlace(F::Fachname, row)});
    }
}

void FailLanguageDataTest(TestResultTable& table, const StudentRecord& record,
                          const SubjectCatalogue& catalogue)
{
    // The error is set unconditionally; the findings then name whichever subject languages the
    // table lacks, which may be none.
    table.set(kLanguageDataTest, TestOutcome::Error);
    NoteLanguagesNotInTable(record, catalogue, table);
}

void TestSubjectChoice(StudentRecord& record, const TestContext& context, TestResultTable& table)
{
    // Rows 1 to 9 keep the unknown marker so the tests still report them; rows from 10 on become
    // empty and are skipped.
    for (int row = 10; row <= kSubjectRows; ++row) {
        if (record.row(row).Fachname == kUnknownRow)
            record.row(row).Fachname.set(kEmptyRow);
    }
    // The blind test is drawn before any real test runs.
    RunBlindTest(table, context.random);

    // Built after the rewrite above, so the rows read the empty markers.
    const SubjectRows rows(record, context.subjects);
    testWeeklyHours(rows, context, table);
    testDuplicates(rows, context.catalogue, table);
    testAvailability(rows, table);
    testRowHas(23, rows, 1, kAttrFach1, R::RowNotDeutsch, table);
    testRowHas(24, rows, 2, kAttrFach2, R::RowNotMathematik, table);
    testRowHas(25, rows, 3, kAttrFach3, R::RowNotGeschichte, table);

    LanguageList list;
    // BuildLanguageList fills the list and returns the code for test 26; the filled list is then
    // read by tests 27, 35 and 36.
    SetLanguageDataOutcome(table, BuildLanguageList(list, record, context.catalogue, context.definitions),
                           record, context);
    // Its main-language rows are needed by test 35 below.
    const MainLanguages mainLanguages = testMainLanguage(rows, list, context, table);
    testRowHas(28, rows, 5, kAttrNaturwissenschaft, R::RowNotScience, table);
    testFurtherMainSubject(rows, context, table);
    testArtOrMusic(rows, table);
    testRowHas(31, rows, 8, kAttrReligionPhilosophie, R::RowNotReligion, table);
    testSport(record, rows, context, table);
    testSecondLanguage(list, mainLanguages, table);
    testLateLanguageCarriedOn(list, table);
}

}  // namespace velmora
