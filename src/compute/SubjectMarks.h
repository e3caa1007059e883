#pragma once

// The catalogue marks of a subject that the obligations of block I ask about: the block sums
// and the crediting of the compulsory results read the same marks.

#include <string_view>

#include "data/SubjectCatalogue.h"

namespace velmora {

struct SubjectMarks {
    bool pflichtfach1 = false;
    bool pflichtfach2 = false;
    bool pflichtfach3 = false;
    bool kunstMusik = false;
    bool religion = false;
    bool science = false;
    bool language = false;
    bool sport = false;
};

// The marks of the subject `name`, found in one pass over the catalogue; a name the catalogue
// does not hold has none.
SubjectMarks SubjectMarksOf(const SubjectCatalogue& catalogue, std::string_view name);

}  // namespace velmora
