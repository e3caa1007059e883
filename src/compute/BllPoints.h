#pragma once

// The points of the "besondere Lernleistung" (BLL): the recorded total `Gesamtbewertung` when
// it holds valid points, else a value formed from the documentation and colloquium points.

#include "data/AbiturDefinitions.h"
#include "data/StudentRecord.h"

namespace velmora {

// (wD * documentation + wK * colloquium) / (wD + wK) with the weights of the definitions.
// Weights that are both 0 would leave the average undefined; they count as equal weights.
double BLLWeightedAverage(int documentation, int colloquium, const AbiturDefinitions& definitions);

// Open parts count 0; the average is rounded with +0.6 (12.5 -> 13).
Word BLLPointsCurrent(const StudentRecord& record, const AbiturDefinitions& definitions);
// Open parts count 15 (the best still reachable value).
Word BLLPointsProjected(const StudentRecord& record, const AbiturDefinitions& definitions);
// Only what is recorded: no part -> 0, one part -> that part, both -> the rounded average.
Word BLLPointsRecorded(const StudentRecord& record, const AbiturDefinitions& definitions);

}  // namespace velmora
