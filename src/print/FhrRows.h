#pragma once

// The three row lists of the Fachhochschulreife printouts, from the credits and doubling
// marks of one pair of semesters (n and n + 1). Both the internal printout and the
// certificate read them; each prints a fixed number of entries of each list.

#include <QString>
#include <vector>

#include "data/StudentRecord.h"

namespace velmora::print {

// One entry of a list: the row's subject, its points in semesters n and n + 1 as stored, and
// how many of the two are credited. An absent entry (the list is shorter than the form) keeps
// the placeholders.
struct FhrRowEntry {
    QString name = QStringLiteral("   - - -");
    QString first = QStringLiteral("--");
    QString second = QStringLiteral("--");
    int credited = 0;
    bool present = false;
};

struct FhrRowLists {
    std::vector<FhrRowEntry> main;     // doubled main subjects (credits not looked at)
    std::vector<FhrRowEntry> counted;  // single-counted: not doubled, n or n + 1 credited
    std::vector<FhrRowEntry> outside;  // neither semester credited, rows without a subject too
};

// Rows 1..17 in row order sorted into the three lists for the pair starting at `n` (1..3).
FhrRowLists BuildFhrRowLists(const StudentRecord& record, int n);

// Entry `index` (0-based) of `list`, or an absent entry.
FhrRowEntry FhrEntryAt(const std::vector<FhrRowEntry>& list, std::size_t index);

// The count cell of a counted-list entry: the number of credited semesters; a count of 0
// and an absent entry print `zeroText` ("0" on the internal printout, "-" on the certificate).
QString FhrCountText(const FhrRowEntry& entry, const QString& zeroText);

}  // namespace velmora::print
