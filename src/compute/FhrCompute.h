#pragma once

// The school part of the Fachhochschulreife for one pair of consecutive semesters n, n + 1
// (n = 1, 2, 3): two main subjects counted double, eleven further results counted single.

#include "compute/FhrResult.h"
#include "data/AbiturDefinitions.h"
#include "data/StudentRecord.h"
#include "data/SubjectCatalogue.h"

namespace velmora {

// Credits and computes: clears the credits of semesters n and n + 1, chooses the doubled
// pair among the main subjects graded in both semesters, credits the compulsory areas
// (Deutsch, Mathematik, a natural science, a social science, a foreign language) and fills
// up to FHRAnzahlEinzelErgebnisse single results, best points first. Changes the record's
// Anrechnung of semesters n and n + 1 and the doppeltWerten marks of the chosen pair; marks of
// other rows stay. Nothing is changed for an n outside 1..3.
FHRResult FHRCompute(StudentRecord& record, int n, const SubjectCatalogue& catalogue,
                     const AbiturDefinitions& definitions);

// The sums of the credits as they are set: credited results of semesters n and n + 1 with at
// least 1 point, doubled for main subjects marked doppeltWerten. Changes nothing.
FHRResult FHRFromCredits(const StudentRecord& record, int n);

// "Hochrechnung aus 1. Semester", on a copy: every credit of the six semester entries is
// cleared and semester 1's points text is copied into semester 2 of every row, then
// FHRCompute for semesters 1 + 2.
FHRResult FhrProjectFromSemester1(StudentRecord& copy, const SubjectCatalogue& catalogue,
                                  const AbiturDefinitions& definitions);

}  // namespace velmora
