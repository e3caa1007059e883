/*
 * Turns the result texts into window contents: the caption falls back to the fixed caption, and
 * each memo or label shows only when its text is non-empty.
 */
#include "compute/AbiturResultContent.h"

namespace velmora {

AbiturResultContent MakeAbiturResultContent(const ResultTexts& texts)
{
    AbiturResultContent view;
    view.caption = texts.titel.empty() ? std::string(kAbiturResultCaption) : texts.titel;
    for (int k = 1; k <= 5; ++k)
        view.fields[k - 1] = texts.number(k).get();
    view.showConditions = !texts.bedingungen.empty();
    view.conditions = view.showConditions ? texts.bedingungen : std::string(kNoConditions);
    view.showTestResults = !texts.testergebnis.empty();
    view.testResults = view.showTestResults ? texts.testergebnis : std::string(kNoConditions);
    view.showResultLabel = !texts.ergebnisLabel.empty();
    view.resultLabel = texts.ergebnisLabel;
    return view;
}

}  // namespace velmora
