#pragma once

// The texts the last computation leaves for the result windows and the printouts. Texts are
// Windows-1252 bytes like the record's texts.

#include <array>
#include <string>

#include "compute/AbiturBlocks.h"
#include "data/AbiturDefinitions.h"
#include "data/Text.h"

namespace velmora {

inline constexpr int kResultNumberTexts = 20;
inline constexpr int kPossibleNumberTexts = 5;
// The value of a number text that no computation has filled: " - - -".
inline constexpr std::string_view kNoNumber = " - - -";

struct ResultTexts {
    std::string titel;          // window caption / heading
    std::string bedingungen;    // assumptions of the computation; empty = none
    std::string testergebnis;   // verdict line; empty = none
    std::string ergebnisLabel;  // label in front of the result; empty = none
    Text<80> schuelerText{};    // first name, surname and class (FHR window)
    // 1..5: Block I, Block II, Block III, total points, grade.
    std::array<Text<10>, kResultNumberTexts> numbers{};
    // The possible result: Block I, II, III, total, grade; the third also carries the BLL share.
    std::array<Text<10>, kPossibleNumberTexts> possible{};

    ResultTexts() { reset(); }

    // Number text k (1..20) and possible text k (1..5), numbered as shown.
    Text<10>& number(int k) { return numbers[k - 1]; }
    const Text<10>& number(int k) const { return numbers[k - 1]; }
    Text<10>& possibleNumber(int k) { return possible[k - 1]; }
    const Text<10>& possibleNumber(int k) const { return possible[k - 1]; }

    // All twenty number texts " - - -" (done before every FHR computation).
    void resetNumbers();
    // Every text empty, every number text " - - -".
    void reset();
};

// Number texts 1..5 := Block I, Block II, Block III, total, AbiturGrade(total) (FormatGrade).
void SetAbiturNumbers(ResultTexts& texts, const AbiturBlockResult& result,
                      const AbiturDefinitions& definitions);
// The same for the possible result.
void SetPossibleAbiturNumbers(ResultTexts& texts, const AbiturBlockResult& result,
                              const AbiturDefinitions& definitions);

}  // namespace velmora
