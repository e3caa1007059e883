#pragma once

// velmora-tool credit --routine NAME [--yes|--no] DATEI.ORK AUSGABE.ORK: applies one crediting
// command of the menu "Setzen" to every active record, as for the current student, and
// writes the result. Questions are answered by --yes or --no (default no).

#include <QString>
#include <optional>

#include "app/tool/ToolSupport.h"
#include "commands/runs/CreditCommands.h"

namespace velmora::tool {

inline constexpr const char* kCreditUsage =
    "credit --routine auto|compulsory|blocki|doubled|exams|exams-not-doubled|choose-doubled|"
    "compulsory-exams|optimal-blocki|withdraw [--yes|--no] DATEI.ORK AUSGABE.ORK";

// The command a routine name stands for.
std::optional<CreditCommand> CreditRoutineNamed(const QString& name);

int RunCredit(const ToolArgs& args);

}  // namespace velmora::tool
