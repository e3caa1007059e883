#pragma once

// The fixed texts of the what-if dialog for the oral examinations ("Empfehlungen zu den
// mündlichen Prüfungen"), UTF-8, in the order of the dialog's groups.

#include <string_view>

namespace velmora {

inline constexpr std::string_view kWhatIfWindowName = "Empfehlungen zu den mündlichen Prüfungen";

inline constexpr std::string_view kWhatIfCurrentGroup = "aktueller Stand der Abitur-Berechnungen";
inline constexpr std::string_view kWhatIfBlockI = "Block I";
inline constexpr std::string_view kWhatIfBlockII = "Block II";
inline constexpr std::string_view kWhatIfBlockIII = "Block III";
inline constexpr std::string_view kWhatIfTotal = "Gesamt-Punkte";
inline constexpr std::string_view kWhatIfGrade = "Abitur-Note";
inline constexpr std::string_view kWhatIfOfWhich = "davon";
inline constexpr std::string_view kWhatIfBllShare = "durch Bes. Lernl.";
inline constexpr std::string_view kWhatIfErrorLabel = "Fehler siehe Test / Berechnung des Abiturergebnis";

inline constexpr std::string_view kWhatIfExamGroup = "erreichte Prüfungs-Ergebnisse";
inline constexpr std::string_view kWhatIfSubjects = "gewählte Prüfungsfächer";
inline constexpr std::string_view kWhatIfWritten = "schr.";
inline constexpr std::string_view kWhatIfOral = "mdl.";
inline constexpr std::string_view kWhatIfAssumed1 = "angenommene mdl.";
inline constexpr std::string_view kWhatIfAssumed2 = "Prüfungsbewertung";

inline constexpr std::string_view kWhatIfBestPossible = "bestmögliches Ergebnis";
inline constexpr std::string_view kWhatIfPossible = "mögliches Ergebnis";
inline constexpr std::string_view kWhatIfBllShareMaximum = "durch Bes. Lernl. (Max.)";

inline constexpr std::string_view kWhatIfConditionsLabel = "Bedingungen:";
inline constexpr std::string_view kWhatIfConditionsNote = "(für Fehleranzeige und mögliches Ergebnis)";
inline constexpr std::string_view kWhatIfIncludeAll = "alle möglichen mündl. Prüfungen einbeziehen";

inline constexpr std::string_view kWhatIfPrefillWritten = "Vorbelegung mit schr. Prüfungsbewertung";
inline constexpr std::string_view kWhatIfPrefillSemesters = "Vorbelegung mit Semester-Durchschnitt";
inline constexpr std::string_view kWhatIfPrefillOverall = "Vorbelegung mit Gesamt-Durchschnitt";
inline constexpr std::string_view kWhatIfRestore = "Grundbedingungen wiederherstellen";
inline constexpr std::string_view kWhatIfShowErrors = "Fehleranzeige";
inline constexpr std::string_view kWhatIfClose = "Beenden";

// `bedingungen` of the command.
inline constexpr std::string_view kWhatIfConditions =
    "alle gewählten und unbewerteten mündlichen Prüfungen (ev. auch Noten bei den Besonderen "
    "Lernleistungen) werden mit je 15 Punkten bewertet (hier Annahme!)";

// The memo's text when there are no conditions.
inline constexpr std::string_view kWhatIfNoConditions = "keine";

// Appended to a grade in brackets: the current result when the final test found errors, the
// possible result when its calculation raised the alarm.
inline constexpr std::string_view kWhatIfCurrentFaulty = ") noch fehlerbehaftet";
inline constexpr std::string_view kWhatIfPossibleFaulty = ")  fehlerbehaftet";

}  // namespace velmora
