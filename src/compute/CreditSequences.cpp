/*
 * Chains the crediting steps of the menu in a fixed order. The examination and doubled rows are
 * credited first, so CreditCompulsoryResults finds them already counted before CompleteBlockI
 * fills the rest.
 */
#include "compute/CreditSequences.h"

#include "compute/CreditBlockI.h"
#include "compute/CreditCompulsoryResults.h"
#include "compute/CreditExamSubjects.h"

namespace velmora {

void CreditOptimalBlockI(StudentRecord& record, const CreditContext& context)
{
    CreditCompulsoryResults(record, context);
    CompleteBlockI(record, context);
}

void CreditAutomatic(StudentRecord& record, const CreditContext& context)
{
    CreditExamSubjectsNotDoubled(record);
    CreditDoubledSubjects(record);
    CreditCompulsoryResults(record, context);
    CompleteBlockI(record, context);
}

}  // namespace velmora
