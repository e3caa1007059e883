#pragma once

// The student editor as plain data: every control's shown value, and the two directions
// record -> fields (LoadEditor) and fields -> record (StoreEditor), which walk the bindings of
// commands/editor/EditorBindings.h (each field's control and storage rule). Widgets only copy
// these values into and out of their controls.
//
// Storing never touches a field whose control still shows what loading put there, so loading
// and storing a record without edits keeps every byte of it, including values the controls
// cannot represent (a class missing from the class list, a flag word holding 5, ...).

#include <QString>
#include <array>
#include <string>
#include <vector>

#include "commands/port/Ui.h"
#include "data/AbiturDefinitions.h"
#include "data/StudentRecord.h"
#include "data/SubjectCatalogue.h"

namespace velmora {

inline constexpr int kRemarkMaxLength = 1000;  // `Bemerkungen`
inline constexpr int kNotesMaxLength = 2000;   // `interneNotizen`

// What the editor needs besides the record.
struct EditorContext {
    const SubjectCatalogue& catalogue;
    const AbiturDefinitions& definitions;
};

enum class HoursColour { Green, Red, Blue };

// What the colour of the weekly hours says, in words.
QString HoursMeaning(HoursColour colour);

// One row of the grid on "Kurse / Bewert. / Prüf.".
struct SubjectRowFields {
    QString fachname;
    bool hauptfach = false;
    bool hauptfachEnabled = true;  // rows 1..6 are compulsory main subjects under ordinance 0
    bool semesterzahl = false;
    QString kursname;
    std::array<QString, 4> bewertung;  // semesters 1..4
    std::array<bool, 4> anrechnung{};
    bool pruefungSchr = false;
    bool pruefungMdl = false;
    QString bewertungSchr;
    QString bewertungMdl;
    QString bewertungPrkt;
    bool showSchr = false;  // result fields are shown only for chosen examinations
    bool showMdl = false;
    bool showPrkt = false;
    bool doppeltWerten = false;
    bool bllFach = false;
    std::array<QString, 2> savedBewertung;  // entries 5 and 6, on "interne Daten"
};

struct LanguageRowFields {
    QString fremdsprache;
    QString vonJahrgang;
    QString bisJahrgang;
    bool spaetbeginnend = false;
    QString abschlussart;
    QString abschlussnote;
};

struct CompletedRowFields {
    QString fachname;
    QString vonJahrgang;
    QString bisJahrgang;
    QString abschlussnote;
};

// Item-index controls hold the selected index, -1 when no item is selected (a stored value
// outside the item list). Multi-line texts use '\n' line breaks.
struct EditorFields {
    // "Personen-Daten"
    QString name;
    QString vorname;
    QString geburtsdatum;
    QString geburtsort;
    int geschlecht = -1;
    QString externeKennung;  // shown only
    QString interneKennung;  // shown only
    QString eigeneKennung;
    int status = -1;
    QString klasse;
    QString tutor;
    bool unbedenklichkeit = false;
    bool attest = false;
    QString vollanschrift;

    // "Kurse / Bewert. / Prüf."
    std::array<SubjectRowFields, kEditorSubjectRows> subjects;
    int weeklyHours = 0;
    HoursColour hoursColour = HoursColour::Blue;

    // "zusätzl. Abiturangaben"
    QString bemerkungen;
    int remarkLength = 0;
    bool bllEinbringen = false;
    QString thema;
    QString mentor;
    QString bewertungDoku;
    QString bewertungKollo;
    QString gesamtbewertung;
    std::array<LanguageRowFields, kLanguageRows> languages;

    // "Abgangs-Daten"
    int verordnungsVersion = -1;
    QString oberstufeVon;
    QString oberstufeBis;
    QString abgangJahrgang;
    QString abgangHalbjahr;
    std::array<CompletedRowFields, kCompletedRows> completed;

    // "interne Daten"
    QString interneNotizen;
    std::array<QString, 2> demotedSemesters;  // shown only: `zurueck` and `zurueck`+1, or "X"
    int zeugnisart = -1;
    int ueberlassungsart = -1;
};

// Number of items of the item-index controls.
inline constexpr int kGeschlechtItems = 4;  // "ohne", "Frau", "Fräulein", "Herr"
inline constexpr int kStatusItems = 3;      // "inaktiv", "aktiv", "gelöscht"
inline constexpr int kVerordnungItems = 1;  // "AbiPrüfVO MV (4. Juli 2005)"
inline constexpr int kReceiptItems = 3;     // Zeugnisart, Überlassungsart

struct StoreResult {
    bool nameChanged = false;    // `Name` or `Vorname` changed: the list needs new lines
    bool statusRefused = false;  // the status choice was refused; fields.status shows the old one
    QString replacedCharacters;  // typed characters a record text cannot hold, each once
};

// LoadEditor: the record into fields. Old subject names "Arbeit-Wirtschaft-Technik" are renamed
// "Wirtschaft" in the record itself, which sets `dirty`.
EditorFields LoadEditor(StudentRecord& record, const EditorContext& context, bool& dirty);

// StoreEditor: fields into the record, in the order of the editor, setting `dirty` only when a
// stored value differs from the record's. Asks the subject-exchange question and shows the
// status refusal through `ui`.
StoreResult StoreEditor(EditorFields& fields, StudentRecord& record, Ui& ui, bool& dirty);

// Selection change in a "Fächer" box (row 1..15): rows 10..15 get their "HF" mark from the
// catalogue; the weekly hours are recomputed from the fields.
void SubjectChanged(EditorFields& fields, int row, const EditorContext& context, bool& dirty);
// Click on an "HF" box: the weekly hours are recomputed from the fields.
void HauptfachMarkChanged(EditorFields& fields, const EditorContext& context);

// Weekly hours over subject rows 1..17 of a record, and their colour.
int RecordWeeklyHours(const StudentRecord& record, const SubjectCatalogue& catalogue);
HoursColour WeeklyHoursColour(int hours, const AbiturDefinitions& definitions);

// The characters `Bemerkungen` would hold for the shown text (for the "Zeichen" counter).
int RemarkLength(const QString& shownText);

// The selection list of subject row 1..15.
const std::vector<std::string>& SubjectListForRow(const SubjectLists& lists, int row);

// Storage rules, exposed for the widgets' hints and for tests.
std::string PointsRule(const std::string& typed);
std::string OneCharacterRule(const std::string& typed);

}  // namespace velmora
