#pragma once

// The ten sort orders of "Sortieren der Datenbank" and their tool buttons.

#include <QString>
#include <array>
#include <cstddef>
#include <vector>

#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

enum class SortOrder {
    NameAscending,
    NameDescending,
    InternalKeyAscending,
    InternalKeyDescending,
    ExternalKeyAscending,
    ExternalKeyDescending,
    OwnKeyAscending,
    OwnKeyDescending,
    ClassAscending,
    ClassDescending,
};

struct SortOrderInfo {
    SortOrder order;
    const char* menuCaption;  // UTF-8
    const char* toolHint;     // UTF-8
};

// In menu order.
extern const std::array<SortOrderInfo, 10> kSortOrders;

// The old positions of records[begin, end) sorted stably by the order's key: names in German
// alphabetical order (`Name`, then `Vorname`), the other texts byte by byte as Windows-1252
// codes (a prefix first), the internal key as a number. Empty when no record would move.
std::vector<std::size_t> SortedPositions(const std::vector<StudentRecord>& records, std::size_t begin,
                                         std::size_t end, SortOrder order);
// Sorts records[begin, end) so. True when any record moved.
bool SortRecords(std::vector<StudentRecord>& records, std::size_t begin, std::size_t end, SortOrder order);

// The menu caption of an order.
QString SortCaption(SortOrder order);

// The sort command: sorts the records the list shows. Deleted records, when shown, are
// sorted among themselves behind the others, so they keep standing at the end.
// currentIndex keeps its position; dirty is set when a record moved.
void SortDatabase(Session& session, Ui& ui, SortOrder order);

}  // namespace velmora
