#pragma once

// Values the editor keeps although the program cannot compute with them: points that are
// neither "00".."15" nor "--", dates that are no calendar date. The editor stores them as
// typed (records may hold such texts) but shows them in a warning colour with the reason.

#include <QDate>
#include <QString>

#include "commands/editor/EditorFields.h"

namespace velmora {

// Why a points text is not valid; empty when it is (an empty text is stored as "--").
QString PointsProblem(const QString& text);

// Why a date text ("TT.MM.JJ", also with a four-digit year) is no calendar date; empty when
// it is one or when no date is given.
QString DateProblem(const QString& text);

// The stored form "TT.MM.JJ" of a date as it was typed or pasted: eight digits "TTMMJJJJ",
// six digits "TTMMJJ" and "T.M.JJJJ" give "TT.MM.JJ" (the last two digits of the year); any
// other text comes back unchanged.
QString DateFromEntry(const QString& entry);

// Why a date text cannot be a birth date on `today`: no calendar date (DateProblem), a day
// still to come, or a person younger than 10 or at least 100 years. A two-digit year is the
// latest one that does not lie ahead. Empty when it can be one or when no date is given.
QString BirthDateProblem(const QString& text, const QDate& today);

// One line for the status bar naming every shown value of `fields` with a problem; empty
// when there is none.
QString FieldProblemSummary(const EditorFields& fields);

}  // namespace velmora
