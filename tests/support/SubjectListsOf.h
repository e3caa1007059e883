#pragma once

// The subject lists of a catalogue as a value, for the catalogue and school-type tests.

#include "data/CatalogueLists.h"

namespace velmora::testing {

inline SubjectLists SubjectListsOf(const SubjectCatalogue& catalogue)
{
    SubjectLists lists;
    BuildSubjectLists(catalogue, lists);
    return lists;
}

}  // namespace velmora::testing
