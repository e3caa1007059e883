#pragma once

// The group range of the "für GRUPPE ..." commands: the records from the current one to the
// end of the list or the first empty record (named " ???" or nameless).

#include "storage/StudentDatabase.h"

namespace velmora {

struct IndexRange {
    int begin = 0;
    int end = 0;  // one past the last
    bool empty() const { return begin >= end; }
    int size() const { return end - begin; }
};

// True for a record that ends a group: its Name is " ???" or empty.
bool EndsGroup(const StudentRecord& record);

// The range starting at currentIndex; empty when the current record ends a group or lies
// outside the list. Group commands act only on its records with aktiv = 1.
IndexRange GroupRange(const StudentDatabase& database);

}  // namespace velmora
