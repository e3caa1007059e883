#pragma once

// The editor's subject selection lists, built from the catalogue in catalogue order.

#include "data/SubjectCatalogue.h"

namespace velmora {

void BuildSubjectLists(const SubjectCatalogue& catalogue, SubjectLists& lists);

}  // namespace velmora
