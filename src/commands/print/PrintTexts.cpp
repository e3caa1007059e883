/*
 * Holds the fixed UTF-8 texts of the internal printouts and the functions that pick a verdict text
 * by test outcome. Every function returns a pointer to a string literal, so the text lives for the
 * whole program. The callers in PrintJobs.cpp convert it to cp1252. The group commands get their
 * own wording through CheckFinding's `group` flag.
 */
#include "commands/print/PrintTexts.h"

namespace velmora {

// The four strings fill FixedPrintTexts in its member order. Adjacent literals join with no
// separator, so each needed space must sit inside a literal.
const FixedPrintTexts kExamChoiceTexts = {
    "Wahl der Prüfungsfächer",
    "es müssen 4 schriftliche und 1 mündliches Prüfungsfach gewählt werden; darunter Deutsch, Mathematik, "
    "eine "
    "Naturwissenschaft od. Fremdsprache, ein Unterrichtsfach aus dem gesellsch.-wiss. Aufgabenfeld, Sport "
    "nur am "
    "Sportgymnasium",
    "2 Hauptfächer schriftlich, unter Leistungsanforderung / in doppelter Wertung (Deutsch od. Fremdsprache "
    "(keine neu einsetzende) od. Mathematik od. Naturwissenschaft)",
    "Anstelle des 4. schriftlichen Prüfungsfach kann eine \"Besondere Lernleistung\" eingebracht werden",
};

const FixedPrintTexts kRegistrationTexts = {
    "Anmeldung zur Prüfung",
    "es müssen 22 belegte und bewertete Kurse für Block I angerechnet werden (keine Kurse, die in Block II "
    "(2x-Fächer) oder Block III (Prüfungsfächer) eingehen); einzubringen sind die ersten drei Semester der "
    "Prüfungsfächer (Nicht-2x-Fächer)",
    "für alle Blöcke gilt: 4x Deutsch; 4x einer Fremdsprache, bei neueinsetzender FS die beiden letzten "
    "Kurse; "
    "2x Musik od. Kunst u.G.; 4x Geschichte u.P.B.; 2x Religion od. Philo.; 4x Mathematik; 4x einer "
    "Naturwissenschaft;",
    "Sport max. 1x (bei verschiedenen Sportarten und mit Individualsportart max. 3x); min. 18x mit 05 "
    "Punkten "
    "bewertet; insgesamt min. 110 Punkte",
};

namespace {

// Shared by the group variants below: kNotMet as the group verdict on prerequisite errors, kMet
// for both variants when all is met.
constexpr const char* kNotMet =
    "Die Voraussetzungen für die Zulassung zur Abiturprüfung nach dem 3. Semester sind "
    "NICHT erfüllt. (Fehler usw. siehe Extrablatt)";
constexpr const char* kMet =
    "Die Voraussetzungen für die Zulassung zur Abiturprüfung nach dem 3. Semester sind erfüllt.";

}  // namespace

// Only the exam-subject alarms decide this text; the other stages' alarms do not.
const char* CheckConditions(bool examAlarms)
{
    return examAlarms ? "Die Wahl der Prüfungsfächer erfolgte NICHT entsprechend den Vorschriften."
                      : "Die Wahl der Prüfungsfächer erfolgte entsprechend den Vorschriften.";
}

const char* CheckFinding(bool examAlarms, bool prerequisiteAlarms, bool prerequisiteErrors, bool group)
{
    // The verdicts by case, as the single-student and the group command word them.
    struct Case {
        const char* single;
        const char* group;
    };
    // Only the single-student wording refers to Block II.
    static const Case kExamsWrong = {
        "Die Voraussetzungen für die Zulassung zur Abiturprüfung nach dem 3. Semester sind NICHT erfüllt. "
        "(Fehler usw. siehe Extrablatt) Prüfen Sie eventuell eine veränderte Wahl der Prüfungsfächer und der "
        "Fächer für Block II!",
        "Die Voraussetzungen für die Zulassung zur Abiturprüfung nach dem 3. Semester sind NICHT erfüllt. "
        "(Fehler usw. siehe Extrablatt) Prüfen Sie eventuell eine veränderte Wahl der Prüfungsfächer!"};
    static const Case kBothWrong = {
        kExamsWrong.single,
        "Die Voraussetzungen für die Zulassung zur Abiturprüfung nach dem 3. Semester sind NICHT erfüllt. "
        "(Fehler usw. siehe Extrablatt) Unter den gegebenen Bedingungen kann das Abitur NICHT mehr erreicht "
        "werden!"};
    static const Case kAllMet = {kMet, kMet};
    static const Case kPrerequisiteErrors = {
        "Die Voraussetzungen für die Zulassung zur Abiturprüfung nach dem 3. Semester sind NICHT erfüllt. "
        "(Fehler usw. siehe Extrablatt) Unter den gegebenen Bedingungen kann das Abitur NICHT mehr erreicht "
        "werden!",
        kNotMet};
    static const Case kPrerequisiteNotes = {"Die Voraussetzungen für die Zulassung zur Abiturprüfung nach "
                                            "dem 3. Semester sind erfüllt. (Beachten Sie "
                                            "die Hinweise / Warnungen auf dem Extrablatt!)",
                                            "Die Voraussetzungen für die Zulassung zur Abiturprüfung nach "
                                            "dem 3. Semester sind erfüllt. Beachten Sie "
                                            "die Hinweise / Warnungen auf dem Extrablatt!"};

    // Exam alarms take priority: prerequisiteErrors is looked at only when there are no exam
    // alarms but prerequisite alarms exist. For example, no exam alarms, prerequisite alarms, no
    // errors and group set give the group wording of kPrerequisiteNotes.
    const Case& chosen = examAlarms            ? (prerequisiteAlarms ? kBothWrong : kExamsWrong)
                         : !prerequisiteAlarms ? kAllMet
                         : prerequisiteErrors  ? kPrerequisiteErrors
                                               : kPrerequisiteNotes;
    return group ? chosen.group : chosen.single;
}

const char* AdmissionTitle(AdmissionKind kind)
{
    switch (kind) {
    case AdmissionKind::Written:
        return "Zulassung zur Prüfung";
    case AdmissionKind::Oral:
        return "Zulassung zur mündlichen Prüfung";
    case AdmissionKind::Result:
        return "Abitur-Ergebnis";
    }
    // Reached only for a value outside AdmissionKind.
    return "";
}

const char* AdmissionConditions(AdmissionKind kind)
{
    // Written and Oral share the second text; only Result has its own.
    if (kind == AdmissionKind::Result)
        return "Überprüfen Sie unbedingt die Schreibung Ihrer Personendaten, die Bewertungen der Kurse und "
               "Prüfungen, die Kursauswahl! Die Daten werden später so ins Abiturzeugnis gedruckt!";
    return "Berechnete Block-Punktzahlen für Block III stellen nur den aktuellen Stand dar. Die "
           "Gesamtpunktzahl und "
           "die entsprechende Gesamtnote sind die maximal noch erreichbaren Werte (bei Annahme: alle offenen "
           "Bewertungen werden mit 15 Punkten erfüllt).";
}

const char* AdmissionFinding(AdmissionKind kind, bool alarms, bool errors)
{
    // Without alarms; with alarms and errors; with alarms, no errors.
    static const char* const kFindings[3][3] = {
        {"Sie sind zur Abiturprüfung zugelassen.",
         "Sie sind NICHT zur Abiturprüfung zugelassen. (Fehler usw. siehe Extrablatt)",
         "Sie sind zur Abiturprüfung zugelassen. Beachten Sie die Hinweise / Warnungen auf dem Extrablatt!"},
        {"Sie sind zu den mündlichen Abiturprüfungen zugelassen.",
         "Sie sind NICHT zu den mündlichen Abiturprüfungen zugelassen. (Fehler usw. siehe Extrablatt)",
         "Sie sind zu den mündlichen Abiturprüfungen zugelassen. Beachten Sie die Hinweise / Warnungen auf "
         "dem "
         "Extrablatt!"},
        {"Sie haben die Hochschulreife erworben.",
         "Sie haben die Hochschulreife NICHT erworben. (Fehler usw. siehe Extrablatt)",
         "Sie haben die Hochschulreife erworben. (Ev. gelten noch Hinweise / Warnungen vom Extrablatt!)"},
    };
    // Errors matter only together with alarms: errors without alarms still give column 0. The row
    // is the enumerator's integer value, so the rows must stay in AdmissionKind's order. For
    // example, Oral with alarms and no errors selects row 1, column 2.
    const int column = !alarms ? 0 : errors ? 1 : 2;
    return kFindings[static_cast<int>(kind)][column];
}

}  // namespace velmora
