#pragma once

// The projection commands of the current student (menu "Bere&chnen": "&Hochrechnung
// Abi-Ergebnis", "&maximal noch erreichbares Abiturergebnis"), the per-student steps of their
// group forms (modes 20 and 21), and the course-choice proposal ("D&rucken" -> "&Vorschlag
// Optimierung Kurswahl", single student and group).
//
// None of them changes a stored record: they fill and credit copies. Each single-student
// command stores the editor first and refreshes the views last, leaves the test results,
// the alarm count and the result texts in the session, and returns what the caller opens or
// prints next. Messages go through the Ui.

#include <QString>
#include <optional>
#include <vector>

#include "commands/Session.h"
#include "commands/Ui.h"
#include "evaluation/CourseChoiceProposal.h"
#include "evaluation/Projection.h"

namespace velmora {

// Captions (UTF-8, the ampersand marks the accelerator) and the hint of the projection buttons.
inline constexpr const char* kProjectionCaption = "&Hochrechnung Abi-Ergebnis";
inline constexpr const char* kMaximumCaption = "&maximal noch erreichbares Abiturergebnis";
inline constexpr const char* kProjectionButtonHint = "Hochrechnung des Abitur-Ergebnis";
inline constexpr const char* kProposalCaption = "&Vorschlag Optimierung Kurswahl";

QString ProjectionCaption(ProjectionKind kind);

enum class ProjectionFollowUp {
    Nothing,             // the command stopped after its message
    TestResultWindow,    // "Test: " + titel: the tests raised the alarm
    AbiturResultWindow,  // the Abitur result window with titel, bedingungen and ergebnisLabel
};

struct ProjectionCommandOutcome {
    ProjectionFollowUp followUp = ProjectionFollowUp::Nothing;
    AbiturBlockResult result;
    StudentRecord projectedRecord{};  // the filled and credited copy
};

// The error shown when the subject-choice or exam-subject test finds an error.
QString ProjectionChoiceErrorText();

// "&Hochrechnung Abi-Ergebnis" (Average) and "&maximal noch erreichbares Abiturergebnis"
// (Maximum): the subject-choice and exam-subject tests on a copy; with an error the message
// above and nothing else; otherwise the copy is filled, credited by the "Automatik" sequence
// and given the final Abitur test, number texts 1-5 show its blocks, and the follow-up is the
// result window when the alarm count is not 0, else the Abitur result window.
ProjectionCommandOutcome ProjectionCommand(Session& session, Ui& ui, ProjectionKind kind);

// The menu items and the tool button: the command, then the window it decided on.
void RunAbiturProjection(Session& session, Ui& ui, ProjectionKind kind);

// Group modes 20 and 21 for one active record: on a copy, the fill, the "Automatik" sequence
// and TestAbiturResult, without the subject-choice and exam-subject tests; number texts 1-5
// are set. The group loop resets the test results before and counts them and the alarm count
// after each call, and sets titel to ProjectionGroupTitle (compute/ProjectionTexts.h).
AbiturBlockResult GroupAbiturProjection(Session& session, const StudentRecord& stored, ProjectionKind kind);

enum class PrintDelivery { Preview, Print };

// What the admission form ("Zulassung zur Prüfung") of one proposal prints: the print record,
// the result texts and test results of that student, and whether the test error sheet follows.
struct ProposalPrintJob {
    PrintDelivery delivery = PrintDelivery::Preview;
    StudentRecord printRecord{};
    ResultTexts texts;
    TestResultTable testResults;
    Word alarmCount = 0;
    bool mitUnterschriften = false;  // the proposal prints the signature block invisibly
    // The test error sheet follows the form, the same way, when the tests raised the alarm,
    // unless the print option "bei Tests kein Fehler-Blatt drucken" is on.
    bool errorSheet = false;
};

// "&Vorschlag Optimierung Kurswahl" for the current student, previewed or printed. Nothing
// when there is no current record.
std::optional<ProposalPrintJob> CourseChoiceProposalCommand(Session& session, Ui& ui, PrintDelivery delivery);

// "f&ür GRUPPE ..." -> "&Vorschlag Optimierung Kurswahl": one printed job per active record of
// the group range, in order; the current record stays selected. The session keeps the test
// results, alarm count and texts of the last student.
std::vector<ProposalPrintJob> GroupCourseChoiceProposal(Session& session, Ui& ui);

}  // namespace velmora
