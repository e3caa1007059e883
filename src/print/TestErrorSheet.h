#pragma once

// The test error sheet ("Fehler-Ausdruck"): an A4 page that follows a form when the tests of
// its command raised alarms, listing the alarming tests with their descriptions and, unless
// there are very many, their outcome texts and the reasons behind them; a long list goes on
// to further pages, and the last one carries the signature.

#include <QStringList>

#include "print/Page.h"
#include "print/PrintJob.h"
#include "rules/TestCatalogue.h"

namespace velmora::print {

// Above this alarm count only the descriptions are listed, after two explanatory lines.
inline constexpr int kErrorSheetDetailLimit = 23;
// Below this alarm count the entries are separated by empty lines.
inline constexpr int kErrorSheetSpacingLimit = 16;

// The text block: for tests 10..200 whose outcome lies above threshold + 1, in ascending
// order, "[n]   description", then (alarm count at most 23) "  -->  " and the outcome text
// without the "!!! " of warnings and one indented line per reason with its place in
// brackets, then (alarm count below 16) an empty line.
QStringList ErrorSheetLines(const TestResultTable& table, const TestCatalogue& catalogue, int alarmCount,
                            int alarmThreshold);

Document BuildTestErrorSheet(const PrintJob& job, const TestCatalogue& catalogue);

}  // namespace velmora::print
