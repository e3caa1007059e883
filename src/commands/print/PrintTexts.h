#pragma once

// The texts the print commands give their printouts: titles, notes and verdicts (UTF-8).

namespace velmora {

// The texts of a printout that runs no test.
struct FixedPrintTexts {
    const char* titel;
    const char* testergebnis;
    const char* bedingungen;
    const char* ergebnisLabel;
};
// "Wahl der Prüfungsfächer" and "Anmeldung zur Prüfung".
extern const FixedPrintTexts kExamChoiceTexts;
extern const FixedPrintTexts kRegistrationTexts;

// "Überprüfung am Ende des 3. Semesters".
inline constexpr const char* kCheckTitle = "Überprüfung am Ende des 3. Semesters";
// bedingungen: whether the exam-subject test raised alarms.
const char* CheckConditions(bool examAlarms);
// testergebnis from the alarms of the exam-subject test, the alarms and errors of the
// prerequisite tests, for the single-student or the group command.
const char* CheckFinding(bool examAlarms, bool prerequisiteAlarms, bool prerequisiteErrors, bool group);

// The three printouts of the admission form that run the admission or final tests.
enum class AdmissionKind { Written, Oral, Result };
const char* AdmissionTitle(AdmissionKind kind);
const char* AdmissionConditions(AdmissionKind kind);
const char* AdmissionFinding(AdmissionKind kind, bool alarms, bool errors);

}  // namespace velmora
