#include "rules/SubjectChoiceRules.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr int kManyHours = 40;  // more weekly hours than this earn a hint

// The subject rows of one record as the tests ask about them.
class SubjectRows {
public:
    SubjectRows(const StudentRecord& record, const SubjectCatalogue& catalogue)
        : record_(record), attributes_(record, catalogue)
    {
    }

    const SubjectSlot& slot(int row) const { return record_.row(row); }
    std::string_view name(int row) const { return record_.row(row).Fachname.view(); }
    bool isEmpty(int row) const { return name(row) == kEmptyRow; }
    bool has(int row, int attribute) const { return attributes_.has(row, attribute); }
    bool isMain(int row) const { return record_.row(row).Hauptfach == 1; }

private:
    const StudentRecord& record_;
    RowAttributes attributes_;
};

// Weekly hours of every catalogue entry named like a chosen subject: as main or ordinary subject.
int weeklyHours(const SubjectRows& rows, const SubjectCatalogue& catalogue)
{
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
    table.set(20, TestOutcome::Done);
    const int hours = weeklyHours(rows, context.catalogue);
    table.set(20,
              hours < context.definitions.MindestWochenstunden ? TestOutcome::Error : TestOutcome::Passed);
    // Many hours are worth a hint, but never hide too few of them.
    if (hours > kManyHours && table.at(20) == TestOutcome::Passed)
        table.set(20, TestOutcome::Hint);
}

void testDuplicates(const SubjectRows& rows, const SubjectCatalogue& catalogue, TestResultTable& table)
{
    table.set(21, TestOutcome::Passed);
    for (int index = 1; index < kCatalogueEntries; ++index) {
        const std::string_view subject = catalogue[index].Fachname.view();
        if (subject == kUnknownRow || subject == kEmptyRow)
            continue;
        int count = 0;
        for (int row = 1; row <= kSubjectRows; ++row)
            count += rows.name(row) == subject ? 1 : 0;
        if (count > 1)
            table.set(21, TestOutcome::Error);
    }
}

void testAvailability(const SubjectRows& rows, TestResultTable& table)
{
    table.set(22, TestOutcome::Passed);
    for (int row = 1; row <= kSubjectRows; ++row) {
        if (rows.isEmpty(row))
            continue;
        if (!rows.has(row, rows.isMain(row) ? kAttrHauptfach : kAttrNormal))
            table.set(22, TestOutcome::Error);
    }
}

// A test that passes exactly when subject row `row` has `attribute`.
void testRowHas(int test, const SubjectRows& rows, int row, int attribute, TestResultTable& table)
{
    table.set(test, TestOutcome::Done);
    table.set(test, rows.has(row, attribute) ? TestOutcome::Passed : TestOutcome::Error);
}

// The rows among the fixed main-subject rows that hold a foreign language taken as main subject.
struct MainLanguages {
    std::array<int, kLanguageListSize> rows{};
    int count = 0;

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
    const int fixedRows = std::min<int>(context.definitions.VorbelegteHauptfaecher, kSubjectRows);
    for (int row = 1; row <= fixedRows; ++row) {
        if (!rows.has(row, kAttrFremdsprache) || !rows.isMain(row))
            continue;
        for (const LanguageItem& item : list.items) {
            if (item.row != row)
                continue;
            if (item.fromYear > 0 && item.fromYear <= 10) {
                table.set(27, TestOutcome::Passed);
                if (main.count < kLanguageListSize)
                    main.rows[main.count++] = row;
            } else {
                table.raise(27, TestOutcome::Warning);
            }
        }
    }
    if (table.at(27) == TestOutcome::Done)
        table.set(27, TestOutcome::Error);
    return main;
}

void testFurtherMainSubject(const SubjectRows& rows, const TestContext& context, TestResultTable& table)
{
    table.set(29, TestOutcome::Done);
    table.set(29, rows.has(6, kAttrHauptfach) ? TestOutcome::Passed : TestOutcome::Error);
    if (context.schoolSettings.SportGymnasium == 1) {
        if (rows.isEmpty(6) || (rows.has(6, kAttrHauptfach) && rows.has(6, kAttrSport)))
            table.set(29, TestOutcome::Passed);
    }
}

void testArtOrMusic(const SubjectRows& rows, TestResultTable& table)
{
    table.set(30, TestOutcome::Done);
    if (rows.has(7, kAttrKunstMusik))
        table.set(30, TestOutcome::Passed);
    else if (rows.has(6, kAttrKunstMusik))
        table.set(30, TestOutcome::Hint);
    else
        table.set(30, TestOutcome::Error);
}

// Tests 32 (sport as an ordinary subject), 33 (sport as main subject) and 34 (medical clearance).
void testSport(const StudentRecord& record, const SubjectRows& rows, const TestContext& context,
               TestResultTable& table)
{
    const bool attest = record.Attest == 1;
    const bool sportSchool = context.schoolSettings.SportGymnasium == 1;
    const bool sport6 = rows.has(6, kAttrSport);
    const bool sport9 = rows.has(9, kAttrSport);

    table.set(32, TestOutcome::Done);
    table.set(33, TestOutcome::Done);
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
    if ((table.at(33) == TestOutcome::Passed && attest) || table.at(33) == TestOutcome::Error)
        table.set(32, TestOutcome::Error);
    if (sport9 && !rows.isMain(9))
        table.set(32, attest ? TestOutcome::Warning : TestOutcome::Passed);

    if (!sportSchool)
        table.set(34, TestOutcome::Done);
    else if (sportAsMain)
        table.set(34, record.Unbedenklichkeit != 1 || attest ? TestOutcome::Error : TestOutcome::Passed);
}

void testSecondLanguage(const LanguageList& list, const MainLanguages& main, TestResultTable& table)
{
    table.set(35, TestOutcome::Done);
    if (main.count >= 2) {
        table.set(35, TestOutcome::Passed);
    } else {
        // Table positions of continuous languages other than the main-subject one; the
        // places left empty hold 0.
        std::array<int, 5> secondLanguages{};
        int secondCount = 0;
        for (const LanguageItem& item : list.items) {
            if (item.tablePosition > 0 && item.row != main.first() && item.continuous == 1) {
                table.set(35, TestOutcome::Passed);
                if (secondCount < 5)
                    secondLanguages[secondCount++] = item.tablePosition;
            }
        }
        for (const LanguageItem& item : list.items) {
            if (item.row == 0 || main.holds(item.row))
                continue;
            if (std::find(secondLanguages.begin(), secondLanguages.end(), item.tablePosition) ==
                secondLanguages.end())
                table.set(35, TestOutcome::Passed);
        }
    }
    if (table.at(35) == TestOutcome::Done)
        table.set(35, TestOutcome::Error);
}

void testLateLanguageCarriedOn(const LanguageList& list, TestResultTable& table)
{
    table.set(36, TestOutcome::Passed);
    for (const LanguageItem& item : list.items) {
        if ((item.late == 1 || item.fromYear >= 10) && item.sequence < 3 && item.toYear < 12)
            table.set(36, TestOutcome::Error);
    }
}

}  // namespace

void SetLanguageDataOutcome(TestResultTable& table, int languageListCode)
{
    const int code = std::clamp(languageListCode, int{kLanguagesConsistent}, int{kLanguageNotInTable});
    table.set(kLanguageDataTest, static_cast<TestOutcome>(code + 1));
}

void FailLanguageDataTest(TestResultTable& table)
{
    table.set(kLanguageDataTest, TestOutcome::Error);
}

void TestSubjectChoice(StudentRecord& record, const TestContext& context, TestResultTable& table)
{
    for (int row = 10; row <= kSubjectRows; ++row) {
        if (record.row(row).Fachname == kUnknownRow)
            record.row(row).Fachname.set(kEmptyRow);
    }
    RunBlindTest(table, context.random);

    const SubjectRows rows(record, context.catalogue);
    testWeeklyHours(rows, context, table);
    testDuplicates(rows, context.catalogue, table);
    testAvailability(rows, table);
    testRowHas(23, rows, 1, kAttrFach1, table);
    testRowHas(24, rows, 2, kAttrFach2, table);
    testRowHas(25, rows, 3, kAttrFach3, table);

    LanguageList list;
    SetLanguageDataOutcome(table, BuildLanguageList(list, record, context.catalogue, context.definitions));
    const MainLanguages mainLanguages = testMainLanguage(rows, list, context, table);
    testRowHas(28, rows, 5, kAttrNaturwissenschaft, table);
    testFurtherMainSubject(rows, context, table);
    testArtOrMusic(rows, table);
    testRowHas(31, rows, 8, kAttrReligionPhilosophie, table);
    testSport(record, rows, context, table);
    testSecondLanguage(list, mainLanguages, table);
    testLateLanguageCarriedOn(list, table);
}

}  // namespace velmora
