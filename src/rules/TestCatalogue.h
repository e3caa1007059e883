#pragma once

// The numbered test catalogue: per test number a description and one text per outcome level,
// shown by the result window, the group display and the printouts. Texts are Windows-1252.

#include <array>
#include <string>

#include "rules/TestResults.h"

namespace velmora {

inline constexpr std::size_t kTestTextLength = 120;

struct TestCatalogueEntry {
    std::string description;
    std::array<std::string, 5> texts;  // per outcome 0..4; empty texts fall back upwards
};

using TestCatalogue = std::array<TestCatalogueEntry, kTestNumbers>;

// Empties every entry, then fills the built-in texts, unless a file "Fehler.DAT" lies in the
// program folder: then every text stays empty. The caller looks for the file.
void FillTestCatalogue(TestCatalogue& catalogue, bool errorFileExists);

// The text shown for test `number` with its current outcome: the outcome's own text or the
// next higher non-empty one, the first "&i" and "&r" replaced by the details, and "!!! " in
// front of a warning. Empty for an entry that was not run.
std::string OutcomeText(const TestCatalogue& catalogue, const TestResultTable& table, int number);

}  // namespace velmora
