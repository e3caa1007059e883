/*
 * Values the open results on a copy of the record, sets its credits with the Automatik sequence
 * and runs the final Abitur test on that copy. ProjectAbiturResult builds the CreditContext from
 * the test context's catalogue and definitions.
 */
#include "evaluation/Projection.h"

#include "compute/CreditSequences.h"
#include "compute/FillOpenResults.h"
#include "rules/AdmissionRules.h"

namespace velmora {

StudentRecord ProjectedRecord(const StudentRecord& record, ProjectionKind kind, const CreditContext& context)
{
    StudentRecord copy = record;
    if (kind == ProjectionKind::Average)
        FillWithAverage(copy);
    else
        FillWithMaximum(copy, context.definitions);
    // Crediting comes after filling, so the assumed results take part in choosing the credits.
    CreditAutomatic(copy, context);
    return copy;
}

Projection ProjectAbiturResult(const StudentRecord& record, ProjectionKind kind, const TestContext& context,
                               TestResultTable& table)
{
    Projection projection;
    projection.record = ProjectedRecord(record, kind, {context.catalogue, context.definitions});
    projection.result = TestAbiturResult(projection.record, context, table);
    return projection;
}

}  // namespace velmora
