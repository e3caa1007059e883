/*
 * Computes BLL points in three ways that share one rule: a valid recorded total is taken as it is,
 * and otherwise the documentation and colloquium points are averaged with the weights of the
 * definitions. The current and projected values fill each open part with 0 or 15 before averaging.
 * The recorded value averages only when both parts are present.
 */
#include "compute/BllPoints.h"

#include <cmath>

#include "compute/Points.h"

namespace velmora {

namespace {

// Integer part of the average + 0.6: a half point goes to the student.
Word roundedAverage(int documentation, int colloquium, const AbiturDefinitions& definitions)
{
    // Example: an average of 12.5 gives floor(13.1) = 13, and 12.3 gives floor(12.9) = 12.
    return static_cast<Word>(std::floor(BLLWeightedAverage(documentation, colloquium, definitions) + 0.6));
}

Word fromParts(const StudentRecord& record, const AbiturDefinitions& definitions, int openPartValue)
{
    // A negative ValidPoints result marks a value as not usable, so only a total of 0 or more
    // stops the fallback to the parts.
    const int total = ValidPoints(record.Gesamtbewertung.view());
    if (total >= 0)
        return static_cast<Word>(total);
    int documentation = ValidPoints(record.Bewertung_Doku.view());
    int colloquium = ValidPoints(record.Bewertung_Kollo.view());
    if (documentation < 0)
        documentation = openPartValue;
    if (colloquium < 0)
        colloquium = openPartValue;
    return roundedAverage(documentation, colloquium, definitions);
}

}  // namespace

double BLLWeightedAverage(int documentation, int colloquium, const AbiturDefinitions& definitions)
{
    double weightDocumentation = definitions.GewichtBLLDokumentation;
    double weightColloquium = definitions.GewichtBLLKolloquium;
    // A weight sum of 0 would divide by zero, so both weights become 1 and the result is the plain
    // mean.
    if (weightDocumentation + weightColloquium == 0.0)
        weightDocumentation = weightColloquium = 1.0;
    return (weightDocumentation * documentation + weightColloquium * colloquium) /
           (weightDocumentation + weightColloquium);
}

Word BLLPointsCurrent(const StudentRecord& record, const AbiturDefinitions& definitions)
{
    return fromParts(record, definitions, 0);
}

Word BLLPointsProjected(const StudentRecord& record, const AbiturDefinitions& definitions)
{
    return fromParts(record, definitions, 15);
}

Word BLLPointsRecorded(const StudentRecord& record, const AbiturDefinitions& definitions)
{
    const int total = ValidPoints(record.Gesamtbewertung.view());
    if (total >= 0)
        return static_cast<Word>(total);
    const int documentation = ValidPoints(record.Bewertung_Doku.view());
    const int colloquium = ValidPoints(record.Bewertung_Kollo.view());
    // With neither part recorded the result is 0, not an average of filled-in values.
    if (documentation < 0 && colloquium < 0)
        return 0;
    // A single part is the result itself; multiplying it by its weight could leave 0..15.
    if (documentation < 0)
        return static_cast<Word>(colloquium);
    if (colloquium < 0)
        return static_cast<Word>(documentation);
    return roundedAverage(documentation, colloquium, definitions);
}

}  // namespace velmora
