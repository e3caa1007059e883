/*
 * Sorts the records the list shows by one of ten orders and supplies the captions of those orders.
 * SortedPositions stably sorts a vector of positions rather than the records and returns the new
 * order as old positions. The name orders build their German collation keys once through NameKeys,
 * and the other orders compare fields through compareKeys; a descending order only flips the
 * comparison result. SortRecords copies records into that order, while SortDatabase sorts the
 * non-deleted range and the shown deleted range separately, hands each permutation to
 * database.reorder and marks the data dirty.
 */
#include "commands/database/SortDatabase.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string_view>

#include "commands/database/GermanOrder.h"
#include "commands/session/CommandScope.h"
#include "storage/QtText.h"

namespace velmora {

// Kept in menu order; SortCaption searches it linearly, so an order must appear here to get a
// caption.
const std::array<SortOrderInfo, 10> kSortOrders = {{
    {SortOrder::NameAscending, "nach Name aufsteigend (A-->Z)", "alphabetisch nach Name sortieren"},
    {SortOrder::NameDescending, "nach Name absteigend (Z-->A)", "antialphabetisch nach Name sortieren"},
    {SortOrder::InternalKeyAscending, "nach internem Schlüssel aufsteigend (1,2,3,...)",
     "nach internem Schlüssel sortieren"},
    {SortOrder::InternalKeyDescending, "nach internem Schlüssel absteigend (...,3,2,1)",
     "entgegen internenm Schlüssel sortieren"},
    {SortOrder::ExternalKeyAscending, "nach externem Schlüssel aufsteigend (1,2,3,...)",
     "nach externem Schlüssel (z.B. aus Schulverwaltungsprogramm) sortieren"},
    {SortOrder::ExternalKeyDescending, "nach externem Schlüssel absteigend (...,3,2,1)",
     "entgegen externem Schlüssel (z.B. aus Schulverwaltungsprogramm) sortieren"},
    {SortOrder::OwnKeyAscending, "nach eigenem Schlüssel aufsteigend (1,2,3,...)",
     "nach eigenem Schlüssel sortieren"},
    {SortOrder::OwnKeyDescending, "nach eigenem Schlüssel absteigend (...,3,2,1)",
     "entgegen eigenem Schlüssel sortieren"},
    {SortOrder::ClassAscending, "nach Klassen aufsteigend (11a,11b,...)", "nach Klasse / Kurs sortieren"},
    {SortOrder::ClassDescending, "nach Klassen absteigend (...,11b,11a)",
     "umgekehrt nach Klasse / Kurs sortieren"},
}};

namespace {

// -1, 0, 1 by Windows-1252 code values; a prefix comes first.
int compareText(std::string_view a, std::string_view b)
{
    // Bytes are compared as unsigned char, so Windows-1252 codes above 127, such as umlauts, sort
    // after all ASCII rather than before it. Example: "11" against "11a" matches on the two common
    // bytes, and the shorter text comes first, giving -1.
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

int compareNumber(Word a, Word b)
{
    return a == b ? 0 : (a < b ? -1 : 1);
}

bool isNameOrder(SortOrder order)
{
    return order == SortOrder::NameAscending || order == SortOrder::NameDescending;
}

// Ascending comparison of the order's key; the name orders compare collation keys instead.
int compareKeys(const StudentRecord& a, const StudentRecord& b, SortOrder order)
{
    // The name orders break out and reach the final return of 0; SortedPositions never calls this
    // for them, because it uses NameKeys instead.
    switch (order) {
    case SortOrder::NameAscending:
    case SortOrder::NameDescending:
        break;
    case SortOrder::InternalKeyAscending:
    case SortOrder::InternalKeyDescending:
        return compareNumber(a.interneNummer, b.interneNummer);
    case SortOrder::ExternalKeyAscending:
    case SortOrder::ExternalKeyDescending:
        return compareText(a.Schuelernummer.view(), b.Schuelernummer.view());
    case SortOrder::OwnKeyAscending:
    case SortOrder::OwnKeyDescending:
        return compareText(a.NutzerSchluessel.view(), b.NutzerSchluessel.view());
    case SortOrder::ClassAscending:
    case SortOrder::ClassDescending:
        return compareText(a.Klasse.view(), b.Klasse.view());
    }
    return 0;
}

// The names in German alphabetical order (Özdemir between Nowak and Petersen, Schäfer before
// Schulze): `Name`, then `Vorname`. The keys are made once per record, not per comparison.
class NameKeys {
public:
    // Keys are stored for records [begin, end) only, indexed from 0; compare takes absolute record
    // positions and subtracts begin_, so x and y must lie in that range.
    NameKeys(const std::vector<StudentRecord>& records, std::size_t begin, std::size_t end) : begin_(begin)
    {
        for (std::size_t i = begin; i < end; ++i) {
            names_.emplace_back(toQString(records[i].Name.view()));
            vornamen_.emplace_back(toQString(records[i].Vorname.view()));
        }
    }

    // `Vorname` decides only when the names tie. Example: "Schäfer, Anna" against "Schäfer, Ben"
    // has equal names, so the first names order them.
    int compare(std::size_t x, std::size_t y) const
    {
        if (const int byName = names_[x - begin_].compare(names_[y - begin_]); byName != 0)
            return byName;
        return vornamen_[x - begin_].compare(vornamen_[y - begin_]);
    }

private:
    std::size_t begin_;
    std::vector<GermanSortKey> names_;
    std::vector<GermanSortKey> vornamen_;
};

bool isDescending(SortOrder order)
{
    switch (order) {
    case SortOrder::NameDescending:
    case SortOrder::InternalKeyDescending:
    case SortOrder::ExternalKeyDescending:
    case SortOrder::OwnKeyDescending:
    case SortOrder::ClassDescending:
        return true;
    default:
        return false;
    }
}

}  // namespace

std::vector<std::size_t> SortedPositions(const std::vector<StudentRecord>& records, std::size_t begin,
                                         std::size_t end, SortOrder order)
{
    // An end past the vector is clamped. Zero or one record, or begin at or past end, cannot move
    // anything. Example: begin 5 and end 6 hold one record and give an empty result.
    end = std::min(end, records.size());
    if (begin + 1 >= end)
        return {};

    // Sort positions, not the 6784-byte records themselves.
    std::vector<std::size_t> positions(end - begin);
    // Holds absolute positions begin, begin+1, …, which is the form database.reorder and
    // SortRecords expect.
    std::iota(positions.begin(), positions.end(), begin);
    const bool descending = isDescending(order);
    std::optional<NameKeys> names;
    if (isNameOrder(order))
        names.emplace(records, begin, end);
    // The stable sort keeps equal keys in their current order. Because the descending case tests
    // result > 0 instead of reversing the sequence, equal keys keep their order in descending
    // sorts too.
    std::stable_sort(positions.begin(), positions.end(), [&](std::size_t x, std::size_t y) {
        const int result = names ? names->compare(x, y) : compareKeys(records[x], records[y], order);
        return descending ? result > 0 : result < 0;
    });

    // If every position is still begin+i, no record moves. An empty result therefore means
    // "nothing to do" in both cases: a range too small, or a range already sorted.
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (positions[i] != begin + i)
            return positions;
    }
    return {};
}

bool SortRecords(std::vector<StudentRecord>& records, std::size_t begin, std::size_t end, SortOrder order)
{
    const std::vector<std::size_t> positions = SortedPositions(records, begin, end, order);
    if (positions.empty())
        return false;
    // The records are gathered into a temporary first, because copying straight into the range
    // would overwrite records whose positions are still to be read.
    std::vector<StudentRecord> sorted;
    sorted.reserve(positions.size());
    for (std::size_t position : positions)
        sorted.push_back(records[position]);
    std::copy(sorted.begin(), sorted.end(), records.begin() + static_cast<std::ptrdiff_t>(begin));
    return true;
}

QString SortCaption(SortOrder order)
{
    for (const SortOrderInfo& info : kSortOrders) {
        if (info.order == order)
            return QString::fromUtf8(info.menuCaption);
    }
    // An order missing from kSortOrders gives an empty caption.
    return {};
}

void SortDatabase(Session& session, Ui& ui, SortOrder order)
{
    // The scope gets the command's caption, for example "Sortieren: nach Name aufsteigend
    // (A-->Z)".
    CommandScope scope(session, ui, QStringLiteral("Sortieren: ") + SortCaption(order));
    StudentDatabase& database = session.database;
    // Both counts are clamped so that 0 ≤ active ≤ visible ≤ size, and the two ranges below are
    // ordered and within bounds. Example: 12 shown and 10 active give [0,10) and [10,12). With
    // deleted records hidden, visible equals active, so the second range is empty.
    const std::size_t visible = std::min<std::size_t>(database.visibleCount(), database.records().size());
    const std::size_t active = std::min<std::size_t>(database.activeCount(), visible);
    // Shown deleted records are sorted behind the others: mixing them in would break the
    // order the counters rely on (deleted records last).
    bool moved = false;
    for (const auto& [begin, end] : {std::pair{std::size_t{0}, active}, std::pair{active, visible}}) {
        const std::vector<std::size_t> positions = SortedPositions(database.records(), begin, end, order);
        if (!positions.empty()) {
            // The positions are absolute, as SortedPositions returned them; `begin` tells reorder
            // where the range starts.
            database.reorder(begin, positions);
            moved = true;
        }
    }
    // Dirty is set only when a range actually moved, so sorting an already sorted list leaves the
    // data unchanged.
    if (moved)
        database.setDirty(true);
}

}  // namespace velmora
