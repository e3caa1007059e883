/*
 * Walks forward from the current record until a record that ends a group, looking only inside the
 * visible part of the list.
 */
#include "commands/database/GroupRange.h"

#include <algorithm>

namespace velmora {

bool EndsGroup(const StudentRecord& record)
{
    return record.Name.view().empty() || record.Name == kNewRecordName;
}

IndexRange GroupRange(const StudentDatabase& database)
{
    const int start = database.currentIndex();
    // Taking the smaller value keeps every index below recordCount, so records() is never read
    // past its end.
    const int visible = std::min<int>(database.visibleCount(), database.recordCount());
    if (start >= visible || EndsGroup(database.records()[start]))
        return {start, start};
    int end = start + 1;
    while (end < visible && !EndsGroup(database.records()[end]))
        ++end;
    return {start, end};
}

}  // namespace velmora
