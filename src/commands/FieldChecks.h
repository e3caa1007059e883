#pragma once

// Values the editor keeps although the program cannot compute with them: points that are
// neither "00".."15" nor "--", dates that are no calendar date. The editor stores them as
// typed (records may hold such texts) but shows them in a warning colour with the reason.

#include <QString>

#include "commands/EditorFields.h"

namespace velmora {

// Why a points text is not valid; empty when it is (an empty text is stored as "--").
QString PointsProblem(const QString& text);

// Why a date text ("TT.MM.JJ", also with a four-digit year) is no calendar date; empty when
// it is one or when no date is given.
QString DateProblem(const QString& text);

// One line for the status bar naming every shown value of `fields` with a problem; empty
// when there is none.
QString FieldProblemSummary(const EditorFields& fields);

}  // namespace velmora
