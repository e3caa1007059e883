/*
 * Fills the numbered test texts and renders the text of one test's outcome. FillTestCatalogue must
 * run before OutcomeText, which reads the catalogue together with the outcome and the detail
 * values held in the result table.
 */
#include "rules/TestCatalogue.h"

#include <algorithm>
#include <charconv>

#include "data/Cp1252.h"
#include "rules/BuiltInTestTexts.h"

namespace velmora {

void FillTestCatalogue(TestCatalogue& catalogue, bool errorFileExists)
{
    // Every entry is cleared first, so with the error file present all texts stay empty and a
    // refill never keeps old texts.
    for (TestCatalogueEntry& entry : catalogue) {
        entry.description.clear();
        for (std::string& text : entry.texts)
            text.clear();
    }
    if (errorFileExists)
        return;
    for (const BuiltInTestTexts& builtIn : BuiltInTestTextTable()) {
        TestCatalogueEntry& entry = catalogue[builtIn.number];
        // The built-in texts are UTF-8 and are converted to Windows-1252 for display.
        entry.description = cp1252::fromUtf8(builtIn.description);
        for (std::size_t level = 0; level < entry.texts.size(); ++level)
            entry.texts[level] = cp1252::fromUtf8(builtIn.texts[level]);
    }
}

namespace {

void replaceFirst(std::string& text, std::string_view placeholder, std::string_view value)
{
    const std::size_t at = text.find(placeholder);
    if (at != std::string::npos)
        text.replace(at, placeholder.size(), value);
}

}  // namespace

std::string OutcomeText(const TestCatalogue& catalogue, const TestResultTable& table, int number)
{
    const TestOutcome outcome = table.at(number);
    if (outcome < TestOutcome::Done || outcome > TestOutcome::Error)
        return {};
    const TestCatalogueEntry& entry = catalogue[number];
    // Outcome values index the texts directly; an empty text falls back upwards but stops at level
    // 4. Example: a Hint (2) with texts 2 and 3 empty shows text 4.
    int level = static_cast<int>(outcome);
    while (entry.texts[level].empty() && level < 4)
        ++level;
    std::string text = entry.texts[level];

    char digits[32];
    if (text.find("&i") != std::string::npos) {
        const auto end = std::to_chars(digits, digits + sizeof digits, table.detailInteger[number]).ptr;
        replaceFirst(text, "&i", std::string_view(digits, end - digits));
    }
    if (text.find("&r") != std::string::npos) {
        // Seven significant digits in general format, with the point turned into a comma, so 2.5
        // shows as 2,5.
        const auto end = std::to_chars(digits, digits + sizeof digits, table.detailReal[number],
                                       std::chars_format::general, 7)
                             .ptr;
        std::replace(digits, end, '.', ',');
        replaceFirst(text, "&r", std::string_view(digits, end - digits));
    }
    if (outcome == TestOutcome::Warning)
        text.insert(0, "!!! ");
    return text;
}

}  // namespace velmora
