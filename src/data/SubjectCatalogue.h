#pragma once

// The subject catalogue ("FachDef4.DAT", 31 entries of 632 bytes): the table of subjects and
// the attributes the tests, computations and printouts ask about.

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "data/Text.h"

namespace velmora {

inline constexpr int kCatalogueEntries = 31;

struct SubjectDefinition {
    Text<40> Fachname;
    std::uint8_t pad0;
    Word AufgabenFeld;  // 0 "ohne", 1 sprachl.-literar.-künstl., 2 gesellschaftswiss., 3 math.-naturwiss.
    Word Zeugnisposition;
    Word istHauptfach;
    Word istFach1;
    Word istFach2;
    Word istFach3;
    Word istNormal;
    Word Pflichtfach1;
    Word Pflichtfach2;
    Word Pflichtfach3;
    Word istFremdsprache;
    Word istNaturwissenschaft;
    Word istKunstMusik;
    Word istKunst;
    Word istMusik;
    Word istReligionPhilosophie;
    Word istSport;
    Word istGesellschaftswissenschaft;
    Word HauptfachErlaubt;
    Word PraxisNormal;
    Word PraxisHauptfach;
    Word StundenHauptfach;
    Word StundenNormal;
    Word istFHRGesellschaftsfach;
    std::uint8_t reserved[14];
    double Faktor1;
    double Faktor2;
    Text<255> Text1;
    Text<255> Text2;
};
static_assert(sizeof(SubjectDefinition) == 632);
static_assert(offsetof(SubjectDefinition, AufgabenFeld) == 42);
static_assert(offsetof(SubjectDefinition, istHauptfach) == 46);
static_assert(offsetof(SubjectDefinition, istFHRGesellschaftsfach) == 88);
static_assert(offsetof(SubjectDefinition, Faktor1) == 104);
static_assert(offsetof(SubjectDefinition, Text1) == 120);
static_assert(offsetof(SubjectDefinition, Text2) == 376);
static_assert(std::is_trivially_copyable_v<SubjectDefinition>);

using SubjectCatalogue = std::array<SubjectDefinition, kCatalogueEntries>;
static_assert(sizeof(SubjectCatalogue) == 19592);

// The selection lists of the editor's subject boxes, built from the catalogue
// (Windows-1252 names, in catalogue order).
struct SubjectLists {
    std::vector<std::string> allNames;
    std::vector<std::string> row1;
    std::vector<std::string> row2;
    std::vector<std::string> row3;
    std::vector<std::string> languages;        // row 4 and the five language rows
    std::vector<std::string> sciences;         // row 5
    std::vector<std::string> mainSubjects;     // row 6
    std::vector<std::string> artMusic;         // row 7
    std::vector<std::string> religion;         // row 8
    std::vector<std::string> sport;            // row 9
    std::vector<std::string> furtherSubjects;  // rows 10..15
};

}  // namespace velmora
