#pragma once

// "alle Einbringungen (Anrechnungen) zurücknehmen": the record-level step shared by the
// single-student and the group command.

#include <string_view>

#include "data/StudentRecord.h"

namespace velmora {

// The questions the commands ask unless "DoppeltNeuErmitteln" answers Yes (UTF-8).
inline constexpr std::string_view kWithdrawDoubledQuestion =
    "Soll auch die Auswahl der Fächer\rfür die doppelte Wertung (für Block II)\rzurückgenommen werden?";
inline constexpr std::string_view kGroupWithdrawDoubledQuestion =
    "Soll bei allen Schülern auch die Auswahl der Fächer\rfür die doppelte Wertung (für Block II)\r"
    "zurückgenommen werden?";

// Rows 1..17: Anrechnung of semesters 1..4 := 0 and, with `alsoDoubled`, doppeltWerten := 0.
// Points and the saved entries 5 and 6 stay.
void WithdrawCredits(StudentRecord& record, bool alsoDoubled);

}  // namespace velmora
