/*
 * Fills and resets the result texts. setBlockTexts writes one Abitur block result into the first
 * five texts of either the number array or the possible array, so both setters give the same
 * layout.
 */
#include "compute/ResultTexts.h"

#include "compute/Grades.h"

namespace velmora {

namespace {

template <std::size_t N>
void setBlockTexts(std::array<Text<10>, N>& target, const AbiturBlockResult& result,
                   const AbiturDefinitions& definitions)
{
    // Both arrays it is used with have room for five texts: numbers holds twenty and possible
    // holds five.
    static_assert(N >= 5);
    target[0].set(std::to_string(result.block1));
    target[1].set(std::to_string(result.block2));
    target[2].set(std::to_string(result.block3));
    target[3].set(std::to_string(result.gesamt));
    target[4].set(FormatGrade(AbiturGrade(result.gesamt, definitions)));
}

}  // namespace

void ResultTexts::resetNumbers()
{
    for (Text<10>& text : numbers)
        text.set(kNoNumber);
}

void ResultTexts::reset()
{
    titel.clear();
    bedingungen.clear();
    testergebnis.clear();
    ergebnisLabel.clear();
    schuelerText.set("");
    resetNumbers();
    // The possible texts are reset here as well, because resetNumbers alone leaves them unchanged.
    for (Text<10>& text : possible)
        text.set(kNoNumber);
}

void SetAbiturNumbers(ResultTexts& texts, const AbiturBlockResult& result,
                      const AbiturDefinitions& definitions)
{
    setBlockTexts(texts.numbers, result, definitions);
}

void SetPossibleAbiturNumbers(ResultTexts& texts, const AbiturBlockResult& result,
                              const AbiturDefinitions& definitions)
{
    setBlockTexts(texts.possible, result, definitions);
}

}  // namespace velmora
