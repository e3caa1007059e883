#pragma once

// The projection commands of the current student (menu "Bere&chnen": "&Hochrechnung
// Abi-Ergebnis", "&maximal noch erreichbares Abiturergebnis"), the per-student steps of their
// group forms (modes 20 and 21). The course-choice proposal is printed by the print commands
// (commands/print/PrintCommands.h).
//
// None of them changes a stored record: they fill and credit copies. Each single-student
// command stores the editor first and refreshes the views last and returns what the caller
// opens or prints next with its run (test results and result texts). Messages go through the Ui.

#include <QString>
#include <optional>

#include "commands/port/Ui.h"
#include "commands/session/Session.h"
#include "evaluation/Projection.h"

namespace velmora {

// Captions (UTF-8, the ampersand marks the accelerator) and the hint of the projection buttons.
inline constexpr const char* kProjectionCaption = "&Hochrechnung Abi-Ergebnis";
inline constexpr const char* kMaximumCaption = "&maximal noch erreichbares Abiturergebnis";
inline constexpr const char* kProjectionButtonHint = "Hochrechnung des Abitur-Ergebnis";

QString ProjectionCaption(ProjectionKind kind);

enum class ProjectionFollowUp {
    Nothing,             // the command stopped after its message
    TestResultWindow,    // "Test: " + titel: the tests raised the alarm
    AbiturResultWindow,  // the Abitur result window with titel, bedingungen and ergebnisLabel
};

struct ProjectionCommandOutcome {
    ProjectionFollowUp followUp = ProjectionFollowUp::Nothing;
    TestRun run;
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
// and TestAbiturResult, without the subject-choice and exam-subject tests, into the student's
// fresh `run`; number texts 1-5 are set. The group loop counts the run after each call.
AbiturBlockResult GroupAbiturProjection(Session& session, const StudentRecord& stored, ProjectionKind kind,
                                        TestRun& run);

}  // namespace velmora
