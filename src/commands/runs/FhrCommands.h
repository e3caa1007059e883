#pragma once

// The Fachhochschulreife commands of the current student ("Bere&chnen" -> "&Fachhochschulreife",
// "&Testen" -> "&Fachhochschulreife" and the FHR print menus) and the per-student steps of
// their group forms.
//
// Each single-student command stores the editor first and refreshes the views last and
// returns what the caller opens next: the result window, the FHR window ("Ergebnis: " +
// titel) or a printout in the command's mode, with the run (test results and result texts)
// they show. Messages and questions go through the Ui.

#include <QString>
#include <string>

#include "commands/port/Ui.h"
#include "commands/session/Session.h"
#include "compute/FhrResult.h"
#include "rules/FhrRules.h"

namespace velmora {

// The mode a command was started in.
inline constexpr int kFhrShowWindow = 0;          // the FHR window
inline constexpr int kFhrInternalPreview = 1;     // preview of the internal FHR printout
inline constexpr int kFhrInternalPrint = 2;       // print it
inline constexpr int kFhrCertificatePreview = 3;  // preview of the FHR certificate
inline constexpr int kFhrCertificatePrint = 4;    // print it

enum class FhrFollowUp {
    Nothing,            // the command stopped (after its message)
    TestResultWindow,   // "Test: " + titel
    FhrWindow,          // "Ergebnis: " + titel
    ErrorSheetPreview,  // the test error sheet, previewed or printed as the print options say (modes 1, 3)
    ErrorSheetPrint,    // the test error sheet printed (modes 2, 4)
    InternalPrintout,   // the internal FHR printout: preview in mode 1, print in mode 2
    Certificate,        // the FHR certificate: preview in mode 3, print in mode 4
};

struct FhrCommandOutcome {
    FhrFollowUp followUp = FhrFollowUp::Nothing;
    int mode = kFhrShowWindow;
    int pair = 0;  // n of the semesters n, n + 1 computed; 0 when none
    TestRun run;
    FHRResult result;
    StudentRecord printRecord{};  // the record the printouts use
};

// "&Hochrechnung aus 1. Semester" (mode 0): on a copy, subject-choice test, the projection
// from semester 1 and the FHR test for semesters 1 + 2. Nothing is stored.
FhrCommandOutcome FhrProjectionCommand(Session& session, Ui& ui);

// "aus &1. und 2. Semester" etc. (n = 1, 2, 3), also "Schul. Teil der &Fachhochschulreife
// (berechnen)": in mode 0 the credits are withdrawn first (with the question about the
// doubling marks); FHRCompute on a copy, which is stored back with its credits and marks.
FhrCommandOutcome FhrFixedPairCommand(Session& session, Ui& ui, int n, int mode);

// "Schul. Teil der Fachhochschulreife (gesetzt)" and "&Bescheinigung schul. Teil
// Fachhochschulreife": as the fixed pair from the credits as set, without withdrawing.
FhrCommandOutcome FhrFromCreditsCommand(Session& session, Ui& ui, int n, int mode);

// "&beste Variante ermitteln": withdraws the credits, computes the pairs 3 + 4, 2 + 3, 1 + 2
// and keeps the strictly best total (the later semesters on equal totals); the best pair is
// computed again and stored. Modes 3 and 4 end with "noch nicht realisiert!".
FhrCommandOutcome FhrBestPairCommand(Session& session, Ui& ui, int mode);

// "&Testen" -> "&Fachhochschulreife" -> "aus &1. und 2. Semester" etc.: the subject-choice
// test and TestFHR on the stored record, with the question that lets the program choose the
// doubled subjects (search mode changes the stored marks; the database is then marked changed).
FhrCommandOutcome FHRtesten(Session& session, Ui& ui, int n);

// The question of the FHR test, answered through the Ui (warning, Yes/No).
QString FhrSearchQuestionText(const StudentRecord& record);
class UiFhrSearchQuestion final : public FhrSearchQuestion {
public:
    explicit UiFhrSearchQuestion(Ui& ui) : ui_(ui) {}
    bool searchPair(const StudentRecord& record) override;

private:
    Ui& ui_;
};

// Group forms. The group loop gives each active record of the group range a fresh run and
// counts it after each call, as for every group mode; the functions below run exactly the
// mode's steps into that run, fill its number texts where the mode computes, and mark the
// database changed where the mode changes stored records.

// Test modes 5, 6, 7 (n = 1, 2, 3), on the stored record: TestSubjectChoice, then TestFHR for
// n, in search mode when "DoppeltNeuErmitteln" is on; otherwise the question may be asked
// through `question` (nullptr: never asked).
FHRResult RunGroupFhrTest(Session& session, StudentRecord& stored, int n, FhrSearchQuestion* question,
                          TestRun& run);

// Mode 22 "&Hochrechnung aus 1. Semester", on a copy; nothing is stored.
FHRResult GroupFhrProjection(Session& session, const StudentRecord& stored, TestRun& run);

// Modes 23, 24, 25 (n = 1, 2, 3), on the stored record (no withdrawing): TestSubjectChoice,
// FHRCompute, TestFHR.
FHRResult GroupFhrPair(Session& session, StudentRecord& stored, int n, TestRun& run);

// Mode 26 "&beste Variante ermitteln". `varyDoubling` is the answer to the question asked once
// before the run (AskGroupFhrVaryDoubling). The pairs are computed on cleared copies; when one
// is found, the stored record is cleared and computed for it. `pair` 0: none found, the stored
// record stays as it was.
struct FhrGroupBest {
    int pair = 0;
    FHRResult result;
};
FhrGroupBest GroupFhrBestPair(Session& session, StudentRecord& stored, bool varyDoubling, TestRun& run);

// Asked once before a mode-26 run: "Soll auch die Auswahl der Fächer ... variiert werden?";
// Yes without asking when "DoppeltNeuErmitteln" is on.
bool AskGroupFhrVaryDoubling(Session& session, Ui& ui);

// The group window's "Semester" cell of mode 26: "1. + 2.", "2. + 3.", "3. + 4.", "???".
QString FhrGroupPairText(int pair);

// The group window's titel of FHR modes 5-7 and 22-26 (Windows-1252); empty for other modes.
std::string FhrGroupTitle(int mode);

}  // namespace velmora
