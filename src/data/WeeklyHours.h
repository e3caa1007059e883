#pragma once

// The weekly hours of a record's subject choice, from the catalogue's hour counts.

#include "data/StudentRecord.h"
#include "data/SubjectCatalogue.h"

namespace velmora {

// Sum over subject rows 1..17 that hold a subject: the hours of the catalogue entry of that
// name as a main subject when the row's Hauptfach is 1, else as an ordinary subject. A name
// the catalogue does not know adds nothing.
int WeeklyHours(const SubjectCatalogue& catalogue, const StudentRecord& record);

}  // namespace velmora
