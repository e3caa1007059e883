#pragma once

// "&Vorschlag Optimierung Kurswahl": the credits of a copy of the record are set by the
// "Automatik" sequence, the admission tests judge the copy with every open chosen examination
// at 15 points, and the admission form ("Zulassung zur Prüfung") prints the copy with the
// best still reachable total and a verdict. The record handed in is never changed.

#include <string>

#include "compute/AbiturBlocks.h"
#include "compute/ResultTexts.h"
#include "data/StudentRecord.h"
#include "rules/TestContext.h"
#include "rules/TestResults.h"

namespace velmora {

struct CourseChoiceProposal {
    // The credited copy, as the admission form prints it. The admission test's assumed
    // ratings (15 for every open chosen examination) are not written into it: the form's
    // Block III column shows the current state, only the total is the reachable one.
    StudentRecord printRecord{};
    AbiturBlockResult result;  // admission variant
    Word alarmCount = 0;
    // The admission form prints its signature block ("Ausdruck sachlich richtig / zur
    // Kenntnis genommen" and the three signature lines) only when this is on. The proposal
    // is no decision to sign, so its printout leaves the block invisible; every other
    // printout of the form keeps it.
    bool mitUnterschriften = false;
};

// The whole computation of one student:
// - texts: titel "Vorschlag einer optimierten Kursauswahl", bedingungen (the note on Block III
//   and the assumed 15 points), ergebnisLabel empty, testergebnis the verdict
//   (ProposalVerdict); number texts 1-5 the blocks, total and grade; possible text 3 the BLL
//   share FaktorBLL x BLLPointsRecorded of the copy;
// - table: reset, then the subject-choice, exam-subject, admission-prerequisite and written
//   admission tests on a working copy of the credited copy, counted.
CourseChoiceProposal ProposeCourseChoice(const StudentRecord& record, const TestContext& context,
                                         TestResultTable& table, ResultTexts& texts);

// testergebnis of the proposal: possible without alarms; "NICHT berechenbar" with an error;
// possible with a pointer to the hints and warnings otherwise.
std::string ProposalVerdict(Word alarmCount, const TestCounters& counters);

}  // namespace velmora
