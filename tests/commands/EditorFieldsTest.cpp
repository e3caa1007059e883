/*
 * Tests the student editor's mapping between a fixed-size StudentRecord and the EditorFields shown
 * on screen. LoadEditor fills the fields, and StoreEditor writes them back, reporting through a
 * dirty flag, a StoreResult and messages collected by the ScriptedUi. The fixture's edited helper
 * runs load, one edit and store in that order, clearing dirty just before the store. The cases
 * cover byte-exact round trips, grade and text cutting, CP1252 encoding with transliteration, the
 * status and subject-exchange rules, and the weekly hours that SubjectChanged and
 * HauptfachMarkChanged recompute while editing.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "commands/editor/EditorFields.h"
#include "storage/QtText.h"
#include "support/EditorRecords.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUi.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Comparing raw bytes means padding, buffer tails behind texts and values the editor cannot show
// must all survive a load and store unchanged.
bool SameBytes(const StudentRecord& a, const StudentRecord& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class EditorFieldsTest : public ::testing::Test {
protected:
    // Catalogue and definitions are read from the fixture's defaults on each call, so a test that
    // changes defaults.catalogue changes what the next LoadEditor sees.
    EditorContext context() const { return {defaults.catalogue, defaults.definitions}; }

    // Load, let `edit` change the fields, store; the stored record is returned.
    template <typename Edit> StudentRecord edited(StudentRecord record, Edit edit)
    {
        // The load's flag is kept apart because loading may itself repair a record, as the old
        // subject name test shows, and that must not count as an edit.
        bool loadDirty = false;
        EditorFields fields = LoadEditor(record, context(), loadDirty);
        edit(fields);
        // Cleared here so dirty afterwards reports only whether StoreEditor changed a stored
        // value.
        dirty = false;
        StoreEditor(fields, record, ui, dirty);
        return record;
    }

    BuiltInDefaults defaults;
    // Messages pile up across every call in one test, so checks on ui.shown.size() rely on a
    // single store or on clearing the list first.
    ScriptedUi ui;
    bool dirty = false;
};

TEST_F(EditorFieldsTest, LoadingAndStoringWithoutEditsKeepsEveryByte)
{
    const std::vector<StudentRecord> records = {BlankTestRecord(defaults), RichTestRecord(defaults),
                                                NoiseTestRecord(1), NoiseTestRecord(2), NoiseTestRecord(3)};
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Each round trip works on a copy so records[i] stays the reference for the byte
        // comparison.
        StudentRecord record = records[i];
        bool dirtyFlag = false;
        EditorFields fields = LoadEditor(record, context(), dirtyFlag);
        const StoreResult result = StoreEditor(fields, record, ui, dirtyFlag);
        EXPECT_TRUE(SameBytes(record, records[i])) << "record " << i;
        EXPECT_FALSE(dirtyFlag) << "record " << i;
        EXPECT_FALSE(result.nameChanged);
        EXPECT_TRUE(ui.shown.empty()) << "record " << i;
    }
}

TEST_F(EditorFieldsTest, LoadShowsStoredValues)
{
    StudentRecord record = RichTestRecord(defaults);
    bool loadDirty = false;
    const EditorFields fields = LoadEditor(record, context(), loadDirty);
    EXPECT_EQ(fields.name, QStringLiteral("Müller-Lüdenscheidt"));
    EXPECT_EQ(fields.klasse, QStringLiteral("12Z9"));
    EXPECT_EQ(fields.geschlecht, 2);
    EXPECT_EQ(fields.status, 0);
    EXPECT_EQ(fields.interneKennung, QStringLiteral("7"));
    EXPECT_EQ(fields.externeKennung, QStringLiteral("SV-100"));
    EXPECT_FALSE(fields.attest);  // 5 is neither yes nor no
    EXPECT_EQ(fields.zeugnisart, 2);
    // A stored index that is not in the list loads as -1; CheckBoxesAndItemIndexes shows the
    // stored value is kept until an item is chosen.
    EXPECT_EQ(fields.ueberlassungsart, -1);
    EXPECT_EQ(fields.subjects[5].fachname, QStringLiteral("Astrologie"));
    EXPECT_EQ(fields.subjects[1].bewertungMdl, QString());
    EXPECT_EQ(fields.subjects[3].savedBewertung[1], QStringLiteral("10"));
    EXPECT_EQ(fields.bemerkungen, QStringLiteral("Zeile eins\nZeile zwei mit\u00A0Leerzeichen\tund Tab"));
    // The remark has 45 characters, and RemarkLength counts its one newline as two, giving 46.
    EXPECT_EQ(fields.remarkLength, 46);
    EXPECT_EQ(fields.interneNotizen, QStringLiteral("intern\nnur LF\nnur CR"));
    EXPECT_EQ(fields.demotedSemesters[0], QStringLiteral("2"));
    EXPECT_EQ(fields.demotedSemesters[1], QStringLiteral("3"));
    EXPECT_EQ(fields.languages[1].vonJahrgang, QStringLiteral("7"));
    EXPECT_EQ(fields.oberstufeVon, QStringLiteral("2003-08-01"));
    EXPECT_FALSE(loadDirty);

    StudentRecord blank = BlankTestRecord(defaults);
    // A blank record loads its first demoted semester as "X", not as an empty string.
    EXPECT_EQ(LoadEditor(blank, context(), loadDirty).demotedSemesters[0], QStringLiteral("X"));
}

TEST_F(EditorFieldsTest, PointsAndOneCharacterRules)
{
    struct Case {
        const char* typed;
        const char* points;
        const char* grade;
    };
    // PointsRule keeps at most two characters and turns empty input into "--". OneCharacterRule
    // keeps the first character and turns empty input into "-". So "123" becomes "12" and "1", and
    // "15" becomes "15" and "1".
    const Case cases[] = {
        {"", "--", "-"}, {"7", "7", "7"}, {"123", "12", "1"}, {"15", "15", "1"}, {"x", "x", "x"}};
    for (const Case& c : cases) {
        EXPECT_EQ(PointsRule(c.typed), c.points) << c.typed;
        EXPECT_EQ(OneCharacterRule(c.typed), c.grade) << c.typed;
    }

    // Field subject index 0 is record row(1), because row() counts from one. The stored values
    // follow the two rules: "123" is cut to "12", empty points become "--", the language grade
    // "23" becomes "2", and an empty final grade becomes "-".
    const StudentRecord record = edited(BlankTestRecord(defaults), [](EditorFields& f) {
        f.subjects[0].bewertung[0] = QStringLiteral("7");
        f.subjects[0].bewertung[1] = QStringLiteral("123");
        f.subjects[0].bewertung[2] = QString();
        f.bewertungKollo = QStringLiteral("14");
        f.languages[0].abschlussnote = QStringLiteral("23");
        f.completed[0].abschlussnote = QString();
    });
    EXPECT_EQ(record.row(1).Semesterdaten[0].Bewertung.get(), "7");
    EXPECT_EQ(record.row(1).Semesterdaten[1].Bewertung.get(), "12");
    EXPECT_EQ(record.row(1).Semesterdaten[2].Bewertung.get(), "--");
    EXPECT_EQ(record.Bewertung_Kollo.get(), "14");
    EXPECT_EQ(record.Fremdsprachen[0].Abschlussnote.get(), "2");
    EXPECT_EQ(record.abgeschlosseneFaecher[0].Abschlussnote.get(), "-");
    EXPECT_TRUE(dirty);
}

TEST_F(EditorFieldsTest, TextsAreCutAndEncoded)
{
    // The forty-character name is stored as its first 30 characters, the class as 5 and the course
    // name as 10. "12ä-l" and "Größe" are compared as CP1252 bytes, where ö and ß are single
    // bytes.
    const StudentRecord record = edited(BlankTestRecord(defaults), [](EditorFields& f) {
        f.name = QStringLiteral("Abcdefghij").repeated(4);
        f.klasse = QStringLiteral("12ä-long");
        f.subjects[10].kursname = QStringLiteral("Kurs-Name-zu-lang");
        f.thema = QStringLiteral("Größe");
        f.eigeneKennung = QStringLiteral("K-1");
        f.externeKennung = QStringLiteral("shown only");
    });
    EXPECT_EQ(record.Name.get(), std::string("Abcdefghij").append("Abcdefghij").append("Abcdefghij"));
    EXPECT_EQ(record.Klasse.get(), cp1252::fromUtf8("12ä-l"));
    EXPECT_EQ(record.row(11).Kursname.get(), "Kurs-Name-");
    EXPECT_EQ(record.Thema.get(), "Gr\xF6\xDF"
                                  "e");
    // The own key is written to NutzerSchluessel, while the external key is only shown:
    // Schuelernummer stays empty.
    EXPECT_EQ(record.NutzerSchluessel.get(), "K-1");
    EXPECT_EQ(record.Schuelernummer.get(), "");
}

TEST_F(EditorFieldsTest, ForeignLettersAreTransliteratedAndToldOnce)
{
    // Letters that CP1252 lacks are replaced by plain letters, while ó, which CP1252 has, is kept,
    // giving "Lódz". All replacements, including the Ş in the internal notes, are reported
    // together in one information message.
    const StudentRecord record = edited(BlankTestRecord(defaults), [](EditorFields& f) {
        f.vorname = QStringLiteral("Ayşe");
        f.name = QStringLiteral("Łucja");
        f.geburtsort = QStringLiteral("Łódź");
        f.interneNotizen = QStringLiteral("Şule kommt später");
    });
    EXPECT_EQ(record.Vorname.get(), "Ayse");
    EXPECT_EQ(record.Name.get(), "Lucja");
    EXPECT_EQ(record.Geburtsort.get(), cp1252::fromUtf8("Lódz"));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Information);
    EXPECT_TRUE(ui.shown[0].text.endsWith(QStringLiteral("Ł → L, ş → s, ź → z, Ş → S")))
        << ui.shown[0].text.toStdString();
}

TEST_F(EditorFieldsTest, CheckBoxesAndItemIndexes)
{
    // The rich record stores 5 in Attest, which loads as an unticked box.
    StudentRecord rich = RichTestRecord(defaults);
    // Ticking a box that held 5 stores 1; clearing it again leaves the 5 alone.
    EXPECT_EQ(edited(rich, [](EditorFields& f) { f.attest = true; }).Attest, 1);
    EXPECT_EQ(edited(rich, [](EditorFields&) {}).Attest, 5);
    EXPECT_EQ(edited(rich, [](EditorFields& f) { f.unbedenklichkeit = false; }).Unbedenklichkeit, 0);
    // An index outside the list stays until an item is chosen.
    EXPECT_EQ(edited(rich, [](EditorFields& f) { f.ueberlassungsart = 1; }).Ueberlassungsart, 1);
    // A sex index of 3 is written back as it was set.
    EXPECT_EQ(edited(rich, [](EditorFields& f) { f.geschlecht = 3; }).Geschlecht, 3);
    const StudentRecord flags = edited(rich, [](EditorFields& f) {
        f.subjects[8].pruefungSchr = true;
        f.subjects[8].anrechnung[2] = true;
        f.subjects[8].doppeltWerten = true;
        f.languages[0].spaetbeginnend = true;
    });
    EXPECT_EQ(flags.row(9).Pruefung_schr, 1);
    EXPECT_EQ(flags.row(9).Semesterdaten[2].Anrechnung, 1);
    // Ticking Anrechnung for semester 2 of row 9 leaves that semester's Zusatzinfo as it was.
    EXPECT_EQ(flags.row(9).Semesterdaten[2].Zusatzinfo, rich.row(9).Semesterdaten[2].Zusatzinfo);
    EXPECT_EQ(flags.row(9).doppeltWerten, 1);
    EXPECT_EQ(flags.Fremdsprachen[0].spaetbeginnend, 1);
}

TEST_F(EditorFieldsTest, DirtyOnlyWhenAStoredValueChanges)
{
    const StudentRecord blank = BlankTestRecord(defaults);
    // Clearing a "--" field stores "--" again; retyping a value stores nothing new.
    edited(blank, [](EditorFields& f) {
        f.subjects[0].bewertung[0] = QString();
        f.name = QStringLiteral(" ???");
    });
    EXPECT_FALSE(dirty);
    // A real change of the birthplace is what sets dirty.
    edited(blank, [](EditorFields& f) { f.geburtsort = QStringLiteral("Stralsund"); });
    EXPECT_TRUE(dirty);
}

TEST_F(EditorFieldsTest, NameChangesAreReported)
{
    StudentRecord record = BlankTestRecord(defaults);
    bool loadDirty = false;
    EditorFields fields = LoadEditor(record, context(), loadDirty);
    fields.vorname = QStringLiteral("Anna");
    // The first store reports the new first name. The second finds the record already holding it,
    // so it reports no change.
    EXPECT_TRUE(StoreEditor(fields, record, ui, dirty).nameChanged);
    EXPECT_FALSE(StoreEditor(fields, record, ui, dirty).nameChanged);
}

TEST_F(EditorFieldsTest, RemarksAndNotesKeepCrLfAndMarkTheDataChanged)
{
    const StudentRecord record = edited(RichTestRecord(defaults), [](EditorFields& f) {
        f.bemerkungen = QStringLiteral("neu\nzweite Zeile");
    });
    EXPECT_TRUE(dirty);
    // "neu\r\nzweite Zeile" is 17 bytes, so the loop runs from its terminator to the end of the
    // buffer. This ensures nothing of the rich record's longer old remark is left behind.
    EXPECT_STREQ(record.Bemerkungen, "neu\r\nzweite Zeile");
    // The buffer behind the text is cleared when the text is written.
    for (std::size_t i = 17; i < sizeof record.Bemerkungen; ++i)
        ASSERT_EQ(record.Bemerkungen[i], 0) << i;

    const StudentRecord notes = edited(BlankTestRecord(defaults), [](EditorFields& f) {
        f.interneNotizen = QStringLiteral("x").repeated(2500);
    });
    EXPECT_TRUE(dirty);
    // The 2500 characters are cut to 2000. Reading up to 2100 would reveal any text stored past
    // that cut.
    EXPECT_EQ(ArrayToText(notes.interneNotizen, 2100).size(), 2000u);

    // A newline counts as two because it is stored as CR LF, so "a\nb" gives 4. Counting stops at
    // 1000, so 1200 characters give 1000.
    EXPECT_EQ(RemarkLength(QStringLiteral("a\nb")), 4);
    EXPECT_EQ(RemarkLength(QStringLiteral("y").repeated(1200)), 1000);
}

TEST_F(EditorFieldsTest, OldEconomicsNameIsRenamedOnLoadWithoutExchangeQuestion)
{
    StudentRecord record = BlankTestRecord(defaults);
    // Row 12 holds the old subject name with a grade in semester 4.
    SetText(record.row(12).Fachname, "Arbeit-Wirtschaft-Technik");
    record.row(12).Semesterdaten[4].Bewertung.set("08");
    bool loadDirty = false;
    EditorFields fields = LoadEditor(record, context(), loadDirty);
    // Loading renames the subject in both the fields and the record and sets loadDirty. The later
    // store treats this as no exchange: it asks nothing and keeps the grade "08".
    EXPECT_TRUE(loadDirty);
    EXPECT_EQ(fields.subjects[11].fachname, QStringLiteral("Wirtschaft"));
    EXPECT_EQ(record.row(12).Fachname.get(), "Wirtschaft");
    StoreEditor(fields, record, ui, dirty);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(record.row(12).Semesterdaten[4].Bewertung.get(), "08");
}

TEST_F(EditorFieldsTest, StatusRule)
{
    const QString refusal = QStringLiteral(
        "Das Löschen von Schülern / Datensätzen \rist nur über die Schaltfläche unten möglich!");
    StudentRecord active = BlankTestRecord(defaults);
    bool loadDirty = false;
    EditorFields fields = LoadEditor(active, context(), loadDirty);
    // Choosing "deleted" in the editor is refused: the status goes back to active in both fields
    // and record, one information message is shown, and dirty stays false.
    fields.status = kDeleted;
    const StoreResult result = StoreEditor(fields, active, ui, dirty);
    EXPECT_TRUE(result.statusRefused);
    EXPECT_EQ(active.aktiv, kActive);
    EXPECT_EQ(fields.status, kActive);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Information);
    EXPECT_EQ(ui.shown[0].text, refusal);
    EXPECT_FALSE(dirty);

    // Switching between active and inactive is allowed.
    EXPECT_EQ(edited(active, [](EditorFields& f) { f.status = kInactive; }).aktiv, kInactive);

    // A deleted record stays deleted: it comes back only through the restore button.
    StudentRecord deleted = BlankTestRecord(defaults);
    deleted.aktiv = kDeleted;
    // The store leaves the record deleted and shows the restore refusal instead.
    EXPECT_EQ(edited(deleted, [](EditorFields& f) { f.status = kActive; }).aktiv, kDeleted);
    EXPECT_FALSE(dirty);
    EXPECT_EQ(ui.shown.back().text,
              QStringLiteral("Das Zurückholen von gelöschten Schülern / Datensätzen \rist "
                             "nur über die Schaltfläche unten möglich!"));
}

TEST_F(EditorFieldsTest, ExchangingASubjectAsksAboutTheSavedGrades)
{
    const QString question = QStringLiteral(
        "Sie haben das Fach: Englisch gegen: Französisch getauscht!\r\rSollen die noch vorhandenen "
        "Bewertungen (von: Englisch)\rfür zurückgestufte Semester nun gelöscht werden?");
    const StudentRecord rich = RichTestRecord(defaults);  // row 4: Englisch with saved grades 09, 10
    auto exchange = [](EditorFields& f) { f.subjects[3].fachname = QStringLiteral("Französisch"); };

    // answerNext queues the answer to the next question. "Yes" clears the saved grades of
    // semesters 4 and 5 to "--".
    ui.answerNext(true);
    StudentRecord yes = edited(rich, exchange);
    EXPECT_EQ(ui.texts(), std::vector<QString>{question});
    EXPECT_EQ(yes.row(4).Semesterdaten[4].Bewertung.get(), "--");
    EXPECT_EQ(yes.row(4).Semesterdaten[5].Bewertung.get(), "--");

    ui.answerNext(false);
    // "No" still stores the new subject name but keeps the saved grade "09".
    StudentRecord no = edited(rich, exchange);
    EXPECT_EQ(no.row(4).Fachname.get(), cp1252::fromUtf8("Französisch"));
    EXPECT_EQ(no.row(4).Semesterdaten[4].Bewertung.get(), "09");

    // No question when the saved grades were edited as well, or when there are none.
    ui.shown.clear();
    // Editing the saved grade together with the exchange asks nothing. Exchanging row 5, which has
    // no saved grades, asks nothing either. allAnswersUsed confirms that both queued answers were
    // taken by the first two exchanges.
    edited(rich, [&](EditorFields& f) {
        exchange(f);
        f.subjects[3].savedBewertung[0] = QStringLiteral("11");
    });
    edited(rich, [](EditorFields& f) { f.subjects[4].fachname = QStringLiteral("Chemie"); });
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(EditorFieldsTest, ResultFieldsAndMainSubjectBoxes)
{
    StudentRecord record = RichTestRecord(defaults);
    SetText(record.row(7).Fachname, "Musik");
    record.row(7).Pruefung_schr = 1;
    record.row(9).Pruefung_schr = 1;
    SetText(record.row(6).Fachname, "Sport");
    record.row(6).Pruefung_schr = 1;
    bool loadDirty = false;
    // Row 6 now holds Sport, row 7 Musik, and rows 6, 7 and 9 are marked for a written exam.
    EditorFields fields = LoadEditor(record, context(), loadDirty);
    EXPECT_TRUE(fields.subjects[0].showSchr);
    EXPECT_FALSE(fields.subjects[0].showMdl);
    EXPECT_TRUE(fields.subjects[1].showMdl);
    // With the default catalogue no subject has a practical part.
    for (const SubjectRowFields& row : fields.subjects)
        EXPECT_FALSE(row.showPrkt);
    // With the default catalogue the HF box is enabled only from field index 6, record row 7,
    // onward.
    for (int row = 0; row < kEditorSubjectRows; ++row)
        EXPECT_EQ(fields.subjects[row].hauptfachEnabled, row >= 6) << row;

    // A sport school: Sport may be a main subject and has its practical part there; rows 7..15
    // follow the ordinary-subject flag.
    const int sport = FindSubject(defaults.catalogue, "Sport", kAttrNameOnly);
    const int music = FindSubject(defaults.catalogue, "Musik", kAttrNameOnly);
    defaults.catalogue[sport].istHauptfach = 1;
    defaults.catalogue[music].PraxisNormal = 1;
    // After raising VerordnungsVersion to 1 along with the two catalogue changes, the reload
    // enables every HF box.
    record.VerordnungsVersion = 1;
    fields = LoadEditor(record, context(), loadDirty);
    EXPECT_TRUE(fields.subjects[5].showPrkt);   // row 6 Sport
    EXPECT_TRUE(fields.subjects[6].showPrkt);   // row 7 Musik
    EXPECT_FALSE(fields.subjects[8].showPrkt);  // row 9 Sport as ordinary subject
    for (const SubjectRowFields& row : fields.subjects)
        EXPECT_TRUE(row.hauptfachEnabled);
}

TEST_F(EditorFieldsTest, WeeklyHoursAndTheirColour)
{
    struct Case {
        int hours;
        HoursColour colour;
    };
    // With the default definitions 36 hours is green, 37 to 40 blue, and anything below 36 or
    // above 40 red, including 0.
    const Case cases[] = {{36, HoursColour::Green}, {35, HoursColour::Red}, {37, HoursColour::Blue},
                          {40, HoursColour::Blue},  {41, HoursColour::Red}, {0, HoursColour::Red}};
    for (const Case& c : cases)
        EXPECT_EQ(WeeklyHoursColour(c.hours, defaults.definitions), c.colour) << c.hours;

    StudentRecord record = BlankTestRecord(defaults);  // rows 1..3 preset, rows 1..6 main subjects
    SetText(record.row(16).Fachname, "Physik");        // rows 16, 17 count as well
    SetText(record.row(10).Fachname, "   ???");
    bool loadDirty = false;
    EditorFields fields = LoadEditor(record, context(), loadDirty);
    EXPECT_EQ(fields.weeklyHours, 3 * 4 + 2);
    EXPECT_EQ(fields.hoursColour, HoursColour::Red);

    // Choosing a subject that may be a main subject in rows 10..15 ticks "HF"; the hours then
    // come from the shown rows 1..15.
    fields.subjects[9].fachname = QStringLiteral("Englisch");
    dirty = false;
    // SubjectChanged takes the one-based row, so 10 here means fields.subjects[9]. Englisch ticks
    // HF there and marks the data dirty. Counting rows 1..15 gives 12 plus 4 for Englisch, which
    // is 16.
    SubjectChanged(fields, 10, context(), dirty);
    EXPECT_TRUE(fields.subjects[9].hauptfach);
    EXPECT_TRUE(dirty);
    EXPECT_EQ(fields.weeklyHours, 4 * 4);
    fields.subjects[9].fachname = QStringLiteral("Sport");
    // Sport is not a main subject in row 10, so HF is cleared and the total falls back to 14.
    SubjectChanged(fields, 10, context(), dirty);
    EXPECT_FALSE(fields.subjects[9].hauptfach);
    EXPECT_EQ(fields.weeklyHours, 3 * 4 + 2);

    // Rows 1..9 keep their mark; the "HF" box then changes the hours.
    fields.subjects[6].fachname = QStringLiteral("Musik");
    // In rows 1..9 choosing a subject leaves HF as it was. Ticking it by hand and calling
    // HauptfachMarkChanged adds Musik's 4 hours, so 14 becomes 18.
    SubjectChanged(fields, 7, context(), dirty);
    EXPECT_FALSE(fields.subjects[6].hauptfach);
    fields.subjects[6].hauptfach = true;
    HauptfachMarkChanged(fields, context());
    EXPECT_EQ(fields.weeklyHours, 3 * 4 + 2 + 4);
}

TEST_F(EditorFieldsTest, SubjectListsByRow)
{
    SubjectLists lists;
    lists.row1 = {"Deutsch"};
    lists.sport = {"   - - -", "Sport"};
    lists.furtherSubjects = {"   ???"};
    lists.languages = {"Englisch"};
    // Rows are numbered from one: row 1 gets its own list, row 4 the languages, row 9 the sport
    // list and row 15 the further subjects.
    EXPECT_EQ(SubjectListForRow(lists, 1), lists.row1);
    EXPECT_EQ(SubjectListForRow(lists, 4), lists.languages);
    EXPECT_EQ(SubjectListForRow(lists, 9), lists.sport);
    EXPECT_EQ(SubjectListForRow(lists, 15), lists.furtherSubjects);
}

}  // namespace
