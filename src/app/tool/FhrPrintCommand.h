#pragma once

// The Fachhochschulreife forms of `velmora-tool print`: "fhr-intern" (the internal printout,
// the pair computed with automatic crediting as "Schul. Teil der Fachhochschulreife
// (berechnen)" does) and "fhr-bescheinigung" (the certificate from the credits as set), each
// for `--pair 1|2|3|best`. The commands run in their print modes; a student whose FHR test
// raised alarms is refused: the failed tests go to stderr and nothing is printed for him.

#include <QString>
#include <optional>

#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora::tool {

struct FhrPrintRequest {
    bool certificate = false;
    int pair = 0;  // 0: the best pair
};

// The request of FORM and the --pair value; nothing when FORM is not an FHR form. `valid` is
// false when FORM is one but the pair is missing or wrong.
std::optional<FhrPrintRequest> FhrPrintRequestOf(const QString& form, const std::optional<QString>& pair,
                                                 bool& valid);

// The printout of the current student, delivered to `ui` in the print mode; false when the
// student was refused (the reason is on stderr).
bool PrintFhrForCurrent(Session& session, Ui& ui, const FhrPrintRequest& request);

}  // namespace velmora::tool
