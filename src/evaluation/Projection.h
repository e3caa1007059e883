#pragma once

// The projection ("Hochrechnung") and the maximum still reachable Abitur result of one
// student: on a copy of the record the open results are valued (with the student's average
// or with 15 points), the credits are set by the "Automatik" sequence, and the final Abitur
// test computes the blocks. The record handed in is never changed.

#include "compute/AbiturBlocks.h"
#include "compute/CreditContext.h"
#include "data/StudentRecord.h"
#include "rules/TestContext.h"
#include "rules/TestResults.h"

namespace velmora {

enum class ProjectionKind {
    Average,  // "Hochrechnung": open results get the row's average so far (FillWithAverage)
    Maximum,  // "maximal noch erreichbar": open results get 15 points (FillWithMaximum)
};

// The copy as the computation sees it: FillWithAverage or FillWithMaximum, then
// CreditExamSubjectsNotDoubled, CreditDoubledSubjects, CreditCompulsoryResults and
// CompleteBlockI. Earlier credits and the doubling marks stay as they are.
StudentRecord ProjectedRecord(const StudentRecord& record, ProjectionKind kind, const CreditContext& context);

struct Projection {
    StudentRecord record;  // the filled and credited copy
    AbiturBlockResult result;
};

// ProjectedRecord, then TestAbiturResult on it (final variant). The outcomes of the final test
// join `table`; resetting and counting it is the caller's.
Projection ProjectAbiturResult(const StudentRecord& record, ProjectionKind kind, const TestContext& context,
                               TestResultTable& table);

}  // namespace velmora
