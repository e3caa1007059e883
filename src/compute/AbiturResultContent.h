#pragma once

// What the Abitur result window shows, taken from the result texts: the GUI lays it out,
// this decides the contents and which parts are visible.

#include <array>
#include <string>
#include <string_view>

#include "compute/ResultTexts.h"

namespace velmora {

// Captions of the window (UTF-8; they hold no characters outside ASCII).
inline constexpr std::string_view kAbiturResultCaption = "Abitur-Ergebnis: ";
inline constexpr std::array<std::string_view, 5> kAbiturResultFieldLabels = {
    "Block I", "Block II", "Block III", "Gesamtpunktzahl:", "Durchschnittsnote:",
};
inline constexpr std::string_view kAbiturResultConditionsLabel = "Bedingung(en):";
inline constexpr std::string_view kAbiturResultTestsLabel = "Testergebnis(se):";
inline constexpr std::string_view kAbiturResultCloseButton = "Beenden";
// The memo text of a hidden memo.
inline constexpr std::string_view kNoConditions = "keine";

struct AbiturResultContent {
    std::string caption;                // Windows-1252
    std::array<std::string, 5> fields;  // number texts 1..5, read-only
    bool showConditions = false;        // "Bedingung(en):" label and memo
    std::string conditions;             // `bedingungen`, or "keine" when hidden
    bool showTestResults = false;       // "Testergebnis(se):" label and memo
    std::string testResults;            // `testergebnis`, or "keine" when hidden
    bool showResultLabel = false;
    std::string resultLabel;  // `ergebnisLabel`
};

// The caption is `titel` (the fixed caption while `titel` is empty); memos and the label are
// hidden when their text is empty.
AbiturResultContent MakeAbiturResultContent(const ResultTexts& texts);

}  // namespace velmora
