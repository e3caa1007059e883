/*
 * Checks the template buttons that copy fields of the current student into the template record,
 * and also resetting the template and inserting students from it. A table of probes turns each
 * copyable field into a comparable string. Each parameterised case presses one button and expects
 * the probes it names to match the student, while all other probes still match the template as it
 * was before the press. The tests also check that copying marks only the template as changed,
 * stores the editor once and leaves the database clean.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "commands/database/RecordOperations.h"
#include "commands/database/TemplateOperations.h"
#include "support/CommandFixture.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

using Probe = std::function<std::string(const StudentRecord&)>;

// Turns a numeric field into text so that every probe returns a string.
std::string word(Word value)
{
    return std::to_string(value);
}

// One readable value per field the template buttons can copy.
const std::map<std::string, Probe>& probes()
{
    // Subject rows 7 and 17 are probed together, so the subject buttons are checked on both rows
    // at once.
    static const std::map<std::string, Probe> table = {
        {"Geschlecht", [](const StudentRecord& r) { return word(r.Geschlecht); }},
        {"Geburtsort", [](const StudentRecord& r) { return r.Geburtsort.get(); }},
        {"Klasse", [](const StudentRecord& r) { return r.Klasse.get(); }},
        {"Tutor", [](const StudentRecord& r) { return r.Tutor.get(); }},
        {"Unbedenklichkeit", [](const StudentRecord& r) { return word(r.Unbedenklichkeit); }},
        {"Hauptfach",
         [](const StudentRecord& r) { return word(r.row(7).Hauptfach) + word(r.row(17).Hauptfach); }},
        {"Fachname",
         [](const StudentRecord& r) { return r.row(7).Fachname.get() + r.row(17).Fachname.get(); }},
        {"Kursname",
         [](const StudentRecord& r) { return r.row(7).Kursname.get() + r.row(17).Kursname.get(); }},
        {"Semesterzahl",
         [](const StudentRecord& r) { return word(r.row(7).Semesterzahl) + word(r.row(17).Semesterzahl); }},
        {"Fremdsprache2", [](const StudentRecord& r) { return r.Fremdsprachen[1].Fremdsprache.get(); }},
        {"Zeitraum2",
         [](const StudentRecord& r) {
             const ForeignLanguageRow& l = r.Fremdsprachen[1];
             // Language row 2 is probed with its period and late-start flag, the parts a row copy
             // adds to a name copy.
             return l.vonJahrgang.get() + l.bisJahrgang.get() + word(l.spaetbeginnend);
         }},
        {"Fremdsprache5", [](const StudentRecord& r) { return r.Fremdsprachen[4].Fremdsprache.get(); }},
        {"Abschlussart2", [](const StudentRecord& r) { return r.Fremdsprachen[1].Abschlussart.get(); }},
        {"VerordnungsVersion", [](const StudentRecord& r) { return word(r.VerordnungsVersion); }},
        {"Fach3", [](const StudentRecord& r) { return r.abgeschlosseneFaecher[2].Fachname.get(); }},
        {"FachZeitraum3",
         [](const StudentRecord& r) {
             const CompletedSubjectRow& c = r.abgeschlosseneFaecher[2];
             return c.vonJahrgang.get() + c.bisJahrgang.get();
         }},
        {"Fach1", [](const StudentRecord& r) { return r.abgeschlosseneFaecher[0].Fachname.get(); }},
        {"Abschlussnote3",
         [](const StudentRecord& r) { return r.abgeschlosseneFaecher[2].Abschlussnote.get(); }},
        {"GymnOberstufeVon", [](const StudentRecord& r) { return r.GymnOberstufeVon.get(); }},
        {"GymnOberstufeBis", [](const StudentRecord& r) { return r.GymnOberstufeBis.get(); }},
        {"Name", [](const StudentRecord& r) { return r.Name.get(); }},
    };
    // The Name probe matches no case, so every case checks that its button leaves the name alone.
    return table;
}

class TemplateOperationsTest : public CommandFixture {
protected:
    // A student whose every probed field differs from the blank template.
    StudentRecord filledStudent()
    {
        StudentRecord r = student("Neu", "Nina");
        r.Geschlecht = 1;
        r.Geburtsort.set("Wismar");
        r.Klasse.set("11c");
        r.Tutor.set("Frau Lenz");
        r.Unbedenklichkeit = 1;
        for (int n : {7, 17}) {
            r.row(n).Hauptfach = 1;
            r.row(n).Fachname.set("Musik");
            r.row(n).Kursname.set("mu1");
            r.row(n).Semesterzahl = 0;
        }
        for (int k : {2, 5}) {
            // Rows are counted from 1 here; row k is stored at index k - 1.
            ForeignLanguageRow& l = r.Fremdsprachen[k - 1];
            l.Fremdsprache.set(k == 2 ? "Latein" : "Russisch");
            l.vonJahrgang.set("07");
            l.bisJahrgang.set("12");
            l.spaetbeginnend = 1;
            l.Abschlussart.set("Latinum");
        }
        r.VerordnungsVersion = 3;
        for (int k : {1, 3}) {
            CompletedSubjectRow& c = r.abgeschlosseneFaecher[k - 1];
            c.Fachname.set(k == 1 ? "Chemie" : "Physik");
            c.vonJahrgang.set("07");
            c.bisJahrgang.set("10");
            c.Abschlussnote.set("2");
        }
        r.GymnOberstufeVon.set("01.08.10");
        r.GymnOberstufeBis.set("30.06.12");
        return r;
    }
};

struct CopyCase {
    TemplateField field;
    int row;
    // Names from probes(); an empty list means the button must change nothing.
    std::vector<std::string> copied;  // probes that take the student's value
};

class TemplateOperationsCopyTest : public TemplateOperationsTest,
                                   public ::testing::WithParamInterface<CopyCase> {};

}  // namespace

TEST_P(TemplateOperationsCopyTest, CopiesExactlyTheButtonsFields)
{
    const CopyCase& c = GetParam();
    useRecords({filledStudent()}, 0);
    const StudentRecord blank = session.templateRecord;

    CopyToTemplate(session, ui, c.field, c.row);

    // The template counts as changed only when something was copied; the row-6 case leaves it
    // unchanged.
    EXPECT_EQ(session.templateChanged, !c.copied.empty());
    EXPECT_FALSE(session.database.dirty());
    EXPECT_EQ(ui.storeCount, 1);
    // The template key survives any copy.
    EXPECT_EQ(session.templateRecord.interneNummer, kTemplateKey);
    for (const auto& [name, probe] : probes()) {
        // Each probe compares with the student when its field was copied, otherwise with the
        // template from before the copy.
        const bool copied = std::find(c.copied.begin(), c.copied.end(), name) != c.copied.end();
        const StudentRecord& expected = copied ? record(0) : blank;
        EXPECT_EQ(probe(session.templateRecord), probe(expected)) << name;
    }
}

// Rows count from 1: LanguageName with row 2 copies Fremdsprachen[1], and CompletedName with row 3
// copies abgeschlosseneFaecher[2]. Cases with row 0 copy without choosing a row. AllLanguages and
// AllCompleted copy every row, which the filled rows 2 and 5, and 1 and 3, make visible.
INSTANTIATE_TEST_SUITE_P(
    Buttons, TemplateOperationsCopyTest,
    ::testing::Values(CopyCase{TemplateField::Geschlecht, 0, {"Geschlecht"}},
                      CopyCase{TemplateField::Geburtsort, 0, {"Geburtsort"}},
                      CopyCase{TemplateField::Klasse, 0, {"Klasse"}},
                      CopyCase{TemplateField::Tutor, 0, {"Tutor"}},
                      CopyCase{TemplateField::Unbedenklichkeit, 0, {"Unbedenklichkeit"}},
                      CopyCase{TemplateField::SubjectCanon, 0, {"Hauptfach", "Fachname"}},
                      CopyCase{TemplateField::CourseAssignment, 0, {"Kursname"}},
                      CopyCase{TemplateField::IntroductoryPattern, 0, {"Semesterzahl"}},
                      CopyCase{TemplateField::LanguageName, 2, {"Fremdsprache2"}},
                      CopyCase{TemplateField::LanguageRow, 2, {"Fremdsprache2", "Zeitraum2"}},
                      CopyCase{
                          TemplateField::AllLanguages, 0, {"Fremdsprache2", "Zeitraum2", "Fremdsprache5"}},
                      CopyCase{TemplateField::VerordnungsVersion, 0, {"VerordnungsVersion"}},
                      CopyCase{TemplateField::CompletedName, 3, {"Fach3"}},
                      CopyCase{TemplateField::CompletedRow, 3, {"Fach3", "FachZeitraum3"}},
                      CopyCase{TemplateField::AllCompleted, 0, {"Fach3", "FachZeitraum3", "Fach1"}},
                      CopyCase{TemplateField::GymnOberstufeVon, 0, {"GymnOberstufeVon"}},
                      CopyCase{TemplateField::GymnOberstufeBis, 0, {"GymnOberstufeBis"}},
                      CopyCase{TemplateField::AttendancePeriod, 0, {"GymnOberstufeVon", "GymnOberstufeBis"}},
                      // There is no sixth language row: nothing is copied.
                      CopyCase{TemplateField::LanguageRow, 6, {}}),
    [](const ::testing::TestParamInfo<CopyCase>& info) {
        // The row is part of the name because LanguageRow appears twice and test names must be
        // unique.
        return "Field" + std::to_string(static_cast<int>(info.param.field)) + "Row" +
               std::to_string(info.param.row);
    });

TEST_F(TemplateOperationsTest, NewStudentsFollowTheTemplateWhenTheSettingIsOn)
{
    useRecords({filledStudent()}, 0);
    CopyToTemplate(session, ui, TemplateField::Klasse);
    CopyToTemplate(session, ui, TemplateField::SubjectCanon);

    session.programSettings.EigeneVorlage = 1;
    // With EigeneVorlage on, a new student takes the template's copied class and subjects but not
    // the place of birth, which was never copied.
    ASSERT_TRUE(InsertRecord(session, ui));
    EXPECT_EQ(record(1).Klasse.get(), "11c");
    EXPECT_EQ(record(1).row(7).Fachname.get(), "Musik");
    EXPECT_EQ(record(1).Geburtsort.get(), "");
    // The new record gets the next internal number, 2, not the template key.
    EXPECT_EQ(record(1).interneNummer, 2);

    session.programSettings.EigeneVorlage = 0;
    ASSERT_TRUE(InsertRecord(session, ui));
    // With the setting off, the class is blank again and the number still counts on to 3.
    EXPECT_EQ(record(2).Klasse.get(), "");
    EXPECT_EQ(record(2).interneNummer, 3);
}

TEST_F(TemplateOperationsTest, ResetGivesABlankTemplateWithoutTouchingTheEditor)
{
    useRecords({filledStudent()}, 0);
    CopyToTemplate(session, ui, TemplateField::AllLanguages);
    session.templateRecord.Name.set("Vorlage");
    // Cleared here so the next check shows that the reset itself sets the flag.
    session.templateChanged = false;

    ResetTemplate(session);
    StudentRecord blank;
    // The expected blank is built with the template key and the session's record defaults.
    MakeBlankRecord(blank, kTemplateKey, session.recordDefaults());
    EXPECT_EQ(std::memcmp(&session.templateRecord, &blank, sizeof blank), 0);
    EXPECT_TRUE(session.templateChanged);
    EXPECT_EQ(ui.storeCount, 1);  // only the copy stored the editor
}
