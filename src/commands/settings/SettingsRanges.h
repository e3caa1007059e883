#pragma once

// The values the settings dialogs store. A settings file of the right size holding any other
// value was not written by the program, or was damaged since: it is not used.

#include <QString>
#include <optional>

#include "data/PrintOptions.h"
#include "data/ProgramSettings.h"

namespace velmora {

// The first value out of its range, named for the message ("„Warnhinweise zeigen“: 7 statt 0
// oder 1"); nothing when every value is in its range. Reserved bytes are kept as read and never
// checked; a test-alarm threshold above 2 counts as 2 (the dialog shows "nur Fehler").
std::optional<QString> ProgramSettingsOutOfRange(const ProgramSettings& settings);
std::optional<QString> SchoolSettingsOutOfRange(const SchoolSettings& settings);
std::optional<QString> PrintOptionsOutOfRange(const DruckOptionen& options);

}  // namespace velmora
