#pragma once

// The template record for new students (session.templateRecord): resetting it and the
// buttons "als / in Vorlage verwenden" that copy fields of the current record into it.
// Reading and writing "VorlageDS.XML" is done by the template file commands.

#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

// What one "als / in Vorlage verwenden" button copies.
enum class TemplateField {
    // "Personen-Daten"
    Geschlecht,
    Geburtsort,
    Klasse,
    Tutor,
    Unbedenklichkeit,
    // "Kurse / Bewert. / Prüf.", rows 1..17
    SubjectCanon,         // "(gesamten Fächerkanon)": Hauptfach, Fachname
    CourseAssignment,     // "(Kurs-/Klassen-Zuordnung)": Kursname
    IntroductoryPattern,  // "(Belegungsmuster Einführungsphase)": Semesterzahl
    // "zusätzl. Abiturangaben", language row `row` (1..5)
    LanguageName,  // "(nur Fach)": Fremdsprache
    LanguageRow,   // "(Fach, Zeitraum und Merkmal)": Fremdsprache, vonJahrgang, bisJahrgang, spaetbeginnend
    AllLanguages,  // the four fields of all five rows
    // "Abgangs-Daten"
    VerordnungsVersion,
    CompletedName,  // "(nur Fach)" of completed row `row`: Fachname
    CompletedRow,   // "(Fach und Zeitraum)": Fachname, vonJahrgang, bisJahrgang
    AllCompleted,   // the three fields of all five rows
    GymnOberstufeVon,
    GymnOberstufeBis,
    AttendancePeriod,  // "gesamten Besuchszeitraum": GymnOberstufeVon, GymnOberstufeBis
};

// "interne Schüler-Vorlage löschen": a blank template (key 65534). The editor is left alone.
void ResetTemplate(Session& session);

// Accepts the editor's entries, then copies `field` (of language or completed row `row`,
// 1..5, where the field names a row) from the current record into the template.
void CopyToTemplate(Session& session, Ui& ui, TemplateField field, int row = 0);

}  // namespace velmora
