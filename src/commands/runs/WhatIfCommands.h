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
    std::optional<WhatIfModel> model;  // with WhatIfDialog; it reads the session's settings
    StudentRecord printRecord{};       // the copy printouts use
};

// Sets `titel` and `bedingungen` (testergebnis and ergebnisLabel empty), the test results and
// the alarm count of the preliminary tests; when the dialog opens, the session's result texts
// and test results are those of the model (current and best possible result).
WhatIfCommandOutcome OralExamRecommendations(Session& session, Ui& ui);
// The same for `stored`, a student other than the current one (a row of the planning of the
// oral examinations); the current record stays selected.
WhatIfCommandOutcome OralExamRecommendations(Session& session, Ui& ui, const StudentRecord& stored);

// Hands the model's last calculation to the session: its result texts, test results and
// alarm count. "Fehleranzeige" calls it before opening the test result window, "Beenden"
// when the dialog closes, so the result window and later printouts read the last calculation.
void KeepWhatIfResults(Session& session, const WhatIfModel& model);

// The menu item: the command, then the test result window or the dialog. "Fehleranzeige"
// hands the model's last calculation to the session and opens the test result window; when
// the dialog closes, the session keeps its last calculation.
void RunOralExamRecommendations(Session& session, Ui& ui);
// The same for `stored`; `preset` works the model (as the dialog's controls would) before the
// dialog opens.
void RunOralExamRecommendations(Session& session, Ui& ui, const StudentRecord& stored,
                                const std::function<void(WhatIfModel&)>& preset);

}  // namespace velmora
