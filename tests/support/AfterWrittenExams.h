#pragma once

// The sample cohort as it stands between the written and the oral examinations: the cohort of
// data/sample with every oral rating of a chosen oral examination taken out again ("--").

#include <vector>

#include "data/StudentRecord.h"
#include "data/sample/SampleCohort.h"
#include "support/BuiltInDefaults.h"
#include "support/RecordBuilder.h"

namespace velmora::testing {

// The typical student with the oral examination in Geschichte (row 3) not yet rated.
inline RecordBuilder TypicalStudentWithOpenOral()
{
    return RecordBuilder(RecordBuilder::typicalStudent()).row(3).oral("--");
}

inline void TakeOutOralRatings(std::vector<StudentRecord>& records)
{
    for (StudentRecord& record : records) {
        for (int n = 1; n <= kSubjectRows; ++n) {
            if (record.row(n).Pruefung_mdl == 1)
                record.row(n).Bewertung_mdl.set(kNoPoints);
        }
    }
}

inline std::vector<StudentRecord> SampleCohortAfterWrittenExams()
{
    std::vector<StudentRecord> records = MakeSampleCohort(BuiltInDefaults().get());
    TakeOutOralRatings(records);
    return records;
}

}  // namespace velmora::testing
