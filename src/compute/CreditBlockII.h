#pragma once

// "beste Hauptfächer für Block II einbringen (vorschlagen)": the doubled main subjects chosen
// from the written examination main subjects, with a proposal of examination subjects when
// too few are chosen. The messages are returned as data (UTF-8); commands show them.

#include <string>
#include <string_view>

#include "compute/CreditContext.h"

namespace velmora {

inline constexpr std::string_view kBlockIIProposalQuestion =
    "Die Anzahl bisher ausgewählter schriftlicher Prüfungsfächer\rreicht nicht für eine automatische "
    "Auswahl der Block II-Fächer!\r\rSoll das Programm jetzt (weitere) passende Prüfungsfächer "
    "vorschlagen?\r(bei eigener Auswahl muss diese Setz-Funktion später nochmal aufgerufen werden!))";

// Rows with Hauptfach = 1 and the written examination.
int WrittenMainSubjects(const StudentRecord& record);

// Fewer written main subjects than SchriftlichePruefungenDoppelfach: the single-student form
// asks kBlockIIProposalQuestion first, the group form skips the student.
bool NeedsExamProposal(const StudentRecord& record, const AbiturDefinitions& definitions);

// Single student. When NeedsExamProposal, `propose` is the answer to the question: false
// leaves the record unchanged and returns false; true sets the compulsory examinations and
// proposes further ones first. Then ChooseDoubledMainSubjects; returns true.
bool BestMainSubjectsForBlockII(StudentRecord& record, const CreditContext& context, bool propose);

// One student of the group form: skipped (false, unchanged) when NeedsExamProposal, else
// ChooseDoubledMainSubjects (true).
bool BestMainSubjectsForBlockIIInGroup(StudentRecord& record, const CreditContext& context);

struct BlockIIGroupTally {
    int skipped = 0;
    int done = 0;
};

// The information shown after the group form; empty when no student was skipped.
std::string BlockIIGroupMessage(const BlockIIGroupTally& tally);

}  // namespace velmora
