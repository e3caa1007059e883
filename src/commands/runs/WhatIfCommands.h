#pragma once

// "Bere&chnen" -> "&Empfehlungen zu mdl. Prüfungen": the what-if dialog for the oral
// examinations of the current student. The command stores the editor first and shows the
// record again after the preliminary tests; it returns what the caller opens: the test
// result window ("Test: " + titel) when those tests raise the alarm, otherwise the dialog
// bound to the returned model. Nothing is stored in the record.

#include <functional>
#include <optional>

#include "commands/port/Ui.h"
#include "commands/session/Session.h"
#include "evaluation/WhatIfModel.h"

namespace velmora {

enum class WhatIfFollowUp {
    Nothing,           // no current record
    TestResultWindow,  // the preliminary tests raised the alarm; the dialog does not open
    WhatIfDialog,      // "Empfehlungen zu den mündlichen Prüfungen"
};

struct WhatIfCommandOutcome {
    WhatIfFollowUp followUp = WhatIfFollowUp::Nothing;
    TestRun run;  // the preliminary tests; with the dialog, the model's first calculation
    std::optional<WhatIfModel> model;  // with WhatIfDialog; it reads the session's settings
    StudentRecord printRecord{};       // the copy printouts use
};

// The run has `titel` and `bedingungen` (testergebnis and ergebnisLabel empty) and the test
// results of the preliminary tests; when the dialog opens, the result texts and test results
// of the model (current and best possible result).
WhatIfCommandOutcome OralExamRecommendations(Session& session, Ui& ui);
// The same for `stored`, a student other than the current one (a row of the planning of the
// oral examinations); the current record stays selected.
WhatIfCommandOutcome OralExamRecommendations(Session& session, Ui& ui, const StudentRecord& stored);

// The model's last calculation as a run: its result texts (number and possible texts 1-5) and
// test results. "Fehleranzeige" opens the test result window of it.
TestRun WhatIfResults(const SessionSettings& settings, const WhatIfModel& model);

// The menu item: the command, then the test result window or the dialog; "Fehleranzeige" opens
// the test result window of the model's last calculation. Returns the last calculation when
// the dialog closes, otherwise the preliminary tests.
TestRun RunOralExamRecommendations(Session& session, Ui& ui);
// The same for `stored`; `preset` works the model (as the dialog's controls would) before the
// dialog opens.
TestRun RunOralExamRecommendations(Session& session, Ui& ui, const StudentRecord& stored,
                                   const std::function<void(WhatIfModel&)>& preset);

}  // namespace velmora
