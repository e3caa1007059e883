#pragma once

// The subject catalogue's defaults and lookups.

#include <string_view>

#include "data/StudentRecord.h"
#include "data/SubjectCatalogue.h"

namespace velmora {

// Attribute selectors of FindSubject: each names one flag of a catalogue entry.
enum SubjectAttribute : int {
    kAttrNameOnly = 0,
    kAttrFach1 = 1,
    kAttrFach2 = 2,
    kAttrFach3 = 3,
    kAttrPflichtfach1 = 5,
    kAttrPflichtfach2 = 6,
    kAttrPflichtfach3 = 7,
    kAttrSport = 8,
    kAttrHauptfach = 10,
    kAttrFremdsprache = 11,
    kAttrNaturwissenschaft = 12,
    kAttrReligionPhilosophie = 13,
    kAttrKunstMusik = 14,
    kAttrKunst = 15,
    kAttrMusik = 16,
    kAttrGesellschaftswissenschaft = 17,
    kAttrHauptfachErlaubt = 18,
    kAttrNormal = 19,
    kAttrFHRGesellschaftsfach = 20,
    kAttrCoreOrScienceOrLanguage = 21,  // Pflichtfach1, Pflichtfach2, science or language
};

void SetDefaultCatalogue(SubjectCatalogue& catalogue);

// Index 0..30 of the first entry named `name` (exact, at most 40 characters) whose attribute
// flag is 1; 0 when none qualifies (entry 0 is the blank).
int FindSubject(const SubjectCatalogue& catalogue, std::string_view name, int attribute);

// The Word flag at byte offset `flagOffset` of the entry FindSubject(name, attribute) returns is 1.
bool HasAttribute(const SubjectCatalogue& catalogue, std::string_view name, int attribute,
                  std::size_t flagOffset);

}  // namespace velmora
