/*
 * Holds the student records in memory with usable records ahead of deleted ones, plus a parallel
 * list of ids that never get reused and a count of usable records. While a command is open
 * (beginChanges and takeChanges nest by depth), each mutator records the first state of every
 * record it touches and the id order before any move. takeChanges turns this into a ChangeSet of
 * byte runs and id orders, which revert and reapply later play backwards or forwards. A separate
 * view journal notes changed positions or that records moved. RuleCheck guards in the mutators
 * verify the count and the order in checked builds.
 */
#include "storage/StudentDatabase.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>

namespace velmora {

namespace {

// Only kDeleted makes a record unusable; any other aktiv value counts as usable.
bool isUsable(const StudentRecord& record)
{
    return record.aktiv != kDeleted;
}

// Moves the single item at `from` to `to`, and the items between shift by one. For example, from 1
// to 3 on [a,b,c,d] gives [a,c,d,b], and from 3 to 1 gives [a,d,b,c].
template <typename T> void rotateTo(std::vector<T>& items, std::size_t from, std::size_t to)
{
    const auto at = [&](std::size_t i) { return items.begin() + static_cast<std::ptrdiff_t>(i); };
    if (from < to)
        std::rotate(at(from), at(from + 1), at(to + 1));
    else if (to < from)
        std::rotate(at(to), at(from), at(from + 1));
}

// Puts items[begin + i] = old items[order[i]] in place, cycle by cycle: a record is held
// aside one at a time, never the whole range.
template <typename T>
void permute(std::vector<T>& items, std::size_t begin, const std::vector<std::size_t>& order)
{
    // Order entries are absolute positions, hence the subtraction of begin below. For example,
    // with begin 0 and order [2,0,1], one cycle gives items [old2, old0, old1].
    std::vector<bool> placed(order.size(), false);
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (placed[start] || order[start] == begin + start)
            continue;
        T held = std::move(items[begin + start]);
        std::size_t target = start;
        while (true) {
            placed[target] = true;
            const std::size_t source = order[target] - begin;
            // The cycle has come back to its start, so the held record fills the last open slot.
            if (source == start) {
                items[begin + target] = std::move(held);
                break;
            }
            items[begin + target] = std::move(items[begin + source]);
            target = source;
        }
    }
}

// The old positions of [0, records.size()) with the usable records first, in their order.
std::vector<std::size_t> usableFirst(const std::vector<StudentRecord>& records)
{
    // For example, usable flags [yes, no, yes] give the order [0, 2, 1].
    std::vector<std::size_t> order;
    order.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (isUsable(records[i]))
            order.push_back(i);
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!isUsable(records[i]))
            order.push_back(i);
    }
    return order;
}

bool isIdentity(const std::vector<std::size_t>& order, std::size_t begin)
{
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] != begin + i)
            return false;
    }
    return true;
}

// Which side of a change set is left and which is reached: forwards (redo) from before to
// after, backwards (undo) from after to before.
struct Direction {
    bool forwards;

    bool onFromSide(const RecordChange& c) const { return forwards ? c.existedBefore : c.existsAfter; }
    bool onToSide(const RecordChange& c) const { return forwards ? c.existsAfter : c.existedBefore; }
    const ByteRuns& fromBytes(const RecordChange& c) const { return forwards ? c.before : c.after; }
    const ByteRuns& toBytes(const RecordChange& c) const { return forwards ? c.after : c.before; }
    const std::vector<RecordId>& fromOrder(const ChangeSet& s) const
    {
        return forwards ? s.orderBefore : s.orderAfter;
    }
    const std::vector<RecordId>& toOrder(const ChangeSet& s) const
    {
        return forwards ? s.orderAfter : s.orderBefore;
    }
};

// The records stayed where they were: only changed bytes are written, after every record was
// found as the change set left it.
bool applyInPlace(std::vector<StudentRecord>& records, const std::vector<RecordId>& ids,
                  const ChangeSet& changes, Direction direction)
{
    // Every record is checked before any is written, so a mismatch in position, id or bytes
    // returns false with the records unchanged.
    for (const RecordChange& change : changes.records) {
        if (change.position >= records.size() || ids[change.position] != change.id ||
            !HasBytes(records[change.position], direction.fromBytes(change)))
            return false;
    }
    for (const RecordChange& change : changes.records)
        WriteBytes(records[change.position], direction.toBytes(change));
    return true;
}

// Records moved, came or went: the records are put together in the order reached.
bool applyReordered(std::vector<StudentRecord>& records, std::vector<RecordId>& ids, const ChangeSet& changes,
                    Direction direction)
{
    // The current id order must equal the set's starting order exactly; otherwise the set does not
    // belong to this state.
    if (ids != direction.fromOrder(changes))
        return false;
    std::unordered_map<RecordId, std::size_t> positions;
    positions.reserve(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i)
        positions.emplace(ids[i], i);
    std::unordered_map<RecordId, const RecordChange*> changed;
    for (const RecordChange& change : changes.records) {
        changed.emplace(change.id, &change);
        if (direction.onFromSide(change) &&
            !HasBytes(records[positions.at(change.id)], direction.fromBytes(change)))
            return false;
    }
    const std::vector<RecordId>& toOrder = direction.toOrder(changes);
    std::vector<StudentRecord> reached;
    reached.reserve(toOrder.size());
    for (RecordId id : toOrder) {
        const auto found = positions.find(id);
        // An id absent from the current order (a record coming back or newly appearing) starts as
        // a default record and gets all its bytes from the change. Ids absent from the target
        // order are left out of `reached`, which drops their records.
        reached.push_back(found != positions.end() ? records[found->second] : StudentRecord{});
        if (const auto change = changed.find(id);
            change != changed.end() && direction.onToSide(*change->second))
            WriteBytes(reached.back(), direction.toBytes(*change->second));
    }
    // Records and ids are replaced only after every check has passed.
    records = std::move(reached);
    ids = toOrder;
    return true;
}

#ifdef VELMORA_CHECK_INVARIANTS
// The database's rules, checked before and after every change in debug and sanitizer builds.
// A breach is a programming error (for instance a caller that flipped `aktiv` through edit()),
// so the program stops at once, naming the rule, before a wrong count or order reaches a file.
class RuleCheck {
public:
    // ordered_ notes whether the partition held on entry, and only then is it required on exit, so
    // a guard opened on an unordered state does not abort.
    explicit RuleCheck(const StudentDatabase& database, bool keepsOrder = true)
        : database_(database), ordered_(keepsOrder && usableFirst(database))
    {
        check();
    }
    // The destructor runs when the guarded mutator returns, early returns included, so the exit
    // checks cover every path.
    ~RuleCheck()
    {
        check();
        if (ordered_)
            require(usableFirst(database_), "usable records stand before deleted ones");
    }
    RuleCheck(const RuleCheck&) = delete;
    RuleCheck& operator=(const RuleCheck&) = delete;

private:
    static bool usableFirst(const StudentDatabase& database)
    {
        return std::is_partitioned(database.records().begin(), database.records().end(), isUsable);
    }
    static void require(bool kept, const char* rule)
    {
        if (kept)
            return;
        std::fprintf(stderr, "StudentDatabase: rule broken: %s\n", rule);
        std::abort();
    }
    void check() const
    {
        const std::vector<StudentRecord>& records = database_.records();
        require(records.size() <= std::numeric_limits<Word>::max(), "the record count fits 16 bits");
        require(static_cast<std::size_t>(std::count_if(records.begin(), records.end(), isUsable)) ==
                    database_.activeCount(),
                "activeCount counts the usable records (edit() never changes aktiv)");
    }

    const StudentDatabase& database_;
    bool ordered_;
};
#else
class RuleCheck {
public:
    // In other builds the guard does nothing.
    explicit RuleCheck(const StudentDatabase&, bool = true) {}
};
#endif

}  // namespace

// The first touch of a record inside a command: the whole record as it was (taken when it is
// changed in place), or the old bytes of the runs a whole-record set changed.
struct StudentDatabase::Touch {
    std::size_t position = 0;  // where it stood; valid while the order stays
    bool existedBefore = true;
    std::unique_ptr<StudentRecord> whole;  // on the heap: most touches keep runs only
    ByteRuns runs;

    // Rebuilds the record as it was at the first touch: either the saved copy, or the current
    // record with the saved old bytes written back over the changed runs.
    StudentRecord original(const StudentRecord& now) const
    {
        if (whole)
            return *whole;
        StudentRecord record = now;
        WriteBytes(record, runs);
        return record;
    }
};

namespace {

// Beyond this many records changed in place the views take everything as changed.
constexpr std::size_t kListedViewChanges = 256;

}  // namespace

// Instead of taking over the other journal's list, marks both journals as moved, so the next
// take() on either returns moved set.
StudentDatabase::ViewJournal& StudentDatabase::ViewJournal::operator=(ViewJournal&& other) noexcept
{
    changes_ = ViewChanges{.changed = {}, .allChanged = false, .moved = true};
    other.changes_.moved = true;
    return *this;
}

void StudentDatabase::ViewJournal::changed(std::size_t position)
{
    // Once everything counts as changed or moved, single positions add nothing.
    if (changes_.allChanged || changes_.moved)
        return;
    // Only a repeat of the last position is skipped here; other duplicates are removed in take().
    if (!changes_.changed.empty() && changes_.changed.back() == position)
        return;
    // A 257th listed position drops the list and switches to allChanged, which bounds the
    // journal's size.
    if (changes_.changed.size() == kListedViewChanges) {
        changes_.changed.clear();
        changes_.allChanged = true;
        return;
    }
    changes_.changed.push_back(position);
}

ViewChanges StudentDatabase::ViewJournal::take()
{
    // Empties the journal and returns the positions sorted and without duplicates.
    ViewChanges taken = std::exchange(changes_, ViewChanges{});
    std::sort(taken.changed.begin(), taken.changed.end());
    taken.changed.erase(std::unique(taken.changed.begin(), taken.changed.end()), taken.changed.end());
    return taken;
}

StudentDatabase::StudentDatabase() = default;
StudentDatabase::~StudentDatabase() = default;
StudentDatabase::StudentDatabase(StudentDatabase&&) noexcept = default;
StudentDatabase& StudentDatabase::operator=(StudentDatabase&&) noexcept = default;

WriteRules StudentDatabase::rulesForCopies() const
{
    // An unnamed database, or one with no data folder, gets default rules.
    if (fileName == kUnnamedFileName || dataFolder.isEmpty())
        return {};
    return RulesForCopyOf(dataFolder + fileName);
}

// Counts the leading run of usable records, which equals activeCount_ only while the partition
// holds.
std::size_t StudentDatabase::countUsable() const
{
    return static_cast<std::size_t>(std::find_if_not(records_.begin(), records_.end(), isUsable) -
                                    records_.begin());
}

void StudentDatabase::touch(std::size_t index)
{
    // Outside a command nothing is recorded.
    if (depth_ == 0)
        return;
    const auto [it, added] = touched_.try_emplace(ids_[index]);
    Touch& entry = it->second;
    if (added) {
        entry.position = index;
        entry.whole = std::make_unique<StudentRecord>(records_[index]);
    } else if (entry.existedBefore && !entry.whole) {
        entry.whole = std::make_unique<StudentRecord>(entry.original(records_[index]));
        entry.runs.clear();
    }
}

void StudentDatabase::touchOrder()
{
    // Only the order from the first move inside a command is kept.
    if (depth_ > 0 && !orderBefore_)
        orderBefore_ = ids_;
}

StudentRecord& StudentDatabase::edit(std::size_t index)
{
    touch(index);
    // The caller may change any byte through the returned reference, so touch() has already kept
    // the whole record.
    viewJournal_.changed(index);
    return records_[index];
}

void StudentDatabase::setRecord(std::size_t index, const StudentRecord& record)
{
    const RuleCheck rules(*this);
    StudentRecord& stored = records_[index];
    // Identical bytes change nothing, so nothing is recorded or reported.
    if (SameRecordBytes(stored, record))
        return;
    viewJournal_.changed(index);
    if (depth_ > 0) {
        const auto [it, added] = touched_.try_emplace(ids_[index]);
        Touch& entry = it->second;
        if (added) {
            entry.position = index;
            entry.runs = DifferingBytes(stored, record);
        } else if (entry.existedBefore && !entry.whole) {
            // The runs are recomputed against the original, so they cover every byte changed since
            // the command began. A record that already has a whole copy needs nothing more.
            entry.runs = DifferingBytes(entry.original(stored), record);
        }
    }
    const bool wasUsable = isUsable(stored);
    stored = record;
    if (wasUsable == isUsable(record))
        return;
    // Deleted records stand behind the usable ones.
    touchOrder();
    // For example, with 5 usable records, deleting index 2 lowers the count to 4 and rotates the
    // record to index 4, the first deleted slot. Restoring index 7 rotates it to 4 and then raises
    // the count to 5.
    if (wasUsable) {
        --activeCount_;
        moveRecord(index, activeCount_);
    } else {
        moveRecord(index, activeCount_);
        ++activeCount_;
    }
}

void StudentDatabase::moveRecord(std::size_t from, std::size_t to)
{
    viewJournal_.moved();
    rotateTo(records_, from, to);
    rotateTo(ids_, from, to);
}

void StudentDatabase::insert(std::size_t position, const StudentRecord& record)
{
    const RuleCheck rules(*this);
    touchOrder();
    viewJournal_.moved();
    // The position is clamped to the record's side of the boundary; for example, a usable record
    // asked for position 9 with 5 usable records goes to 5.
    position = isUsable(record) ? std::min(position, activeCount_) : std::max(position, activeCount_);
    const RecordId id = nextId_++;
    records_.insert(records_.begin() + static_cast<std::ptrdiff_t>(position), record);
    ids_.insert(ids_.begin() + static_cast<std::ptrdiff_t>(position), id);
    if (isUsable(record))
        ++activeCount_;
    // Marking the record as not existing before makes takeChanges record it in full.
    if (depth_ > 0)
        touched_[id].existedBefore = false;
}

void StudentDatabase::append(const std::vector<StudentRecord>& records)
{
    const RuleCheck rules(*this);
    if (records.empty())
        return;
    touchOrder();
    viewJournal_.moved();
    for (const StudentRecord& record : records) {
        const RecordId id = nextId_++;
        records_.push_back(record);
        ids_.push_back(id);
        if (depth_ > 0)
            touched_[id].existedBefore = false;
    }
    // Counted before the partition, which checks the count in debug builds.
    activeCount_ = static_cast<std::size_t>(std::count_if(records_.begin(), records_.end(), isUsable));
    // The partition then moves the appended deleted records behind the usable ones.
    partitionUsableFirst();
}

std::size_t StudentDatabase::markDeleted(std::size_t index)
{
    if (!isUsable(records_[index]))
        return index;
    StudentRecord record = records_[index];
    record.aktiv = kDeleted;
    setRecord(index, record);
    // After setRecord the deleted record stands at activeCount_, the first slot past the usable
    // ones. An already deleted record stays at `index`.
    return activeCount_;
}

std::size_t StudentDatabase::restore(std::size_t index)
{
    if (isUsable(records_[index]))
        return index;
    StudentRecord record = records_[index];
    record.aktiv = kActive;
    setRecord(index, record);
    // The restored record landed at the last usable slot.
    return activeCount_ - 1;
}

void StudentDatabase::dropDeleted()
{
    const RuleCheck rules(*this);
    if (activeCount_ == records_.size())
        return;
    touchOrder();
    viewJournal_.moved();
    // Each dropped record is touched first, so its whole bytes survive in the command and can be
    // brought back. The deleted records all stand at the tail, so resizing to activeCount_ drops
    // exactly them.
    for (std::size_t i = activeCount_; i < records_.size(); ++i)
        touch(i);
    records_.resize(activeCount_);
    ids_.resize(activeCount_);
}

void StudentDatabase::reorder(std::size_t begin, const std::vector<std::size_t>& order)
{
    const RuleCheck rules(*this);
    // `order` holds the old absolute positions for [begin, begin + order.size()); the guard
    // requires usable records to stay ahead.
    if (isIdentity(order, begin))
        return;
    touchOrder();
    viewJournal_.moved();
    permute(records_, begin, order);
    permute(ids_, begin, order);
}

void StudentDatabase::replaceAll(std::vector<StudentRecord> records)
{
    // A file may hold deleted records among usable ones: the order is mended later.
    const RuleCheck rules(*this, false);
    touchOrder();
    viewJournal_.moved();
    // Every old record is touched before the swap, so its content survives in the command; the new
    // records get fresh ids and count as added.
    for (std::size_t i = 0; i < records_.size(); ++i)
        touch(i);
    records_ = std::move(records);
    ids_.resize(records_.size());
    for (RecordId& id : ids_) {
        id = nextId_++;
        if (depth_ > 0)
            touched_[id].existedBefore = false;
    }
    activeCount_ = static_cast<std::size_t>(std::count_if(records_.begin(), records_.end(), isUsable));
    currentIndex_ = 0;
}

bool StudentDatabase::partitionUsableFirst()
{
    const RuleCheck rules(*this);
    const std::vector<std::size_t> order = usableFirst(records_);
    // Returns whether any record moved.
    if (isIdentity(order, 0))
        return false;
    touchOrder();
    viewJournal_.moved();
    permute(records_, 0, order);
    permute(ids_, 0, order);
    return true;
}

void StudentDatabase::setCurrentIndex(std::size_t index)
{
    currentIndex_ = index;
}

void StudentDatabase::setShowDeleted(bool show)
{
    showDeleted_ = show;
}

void StudentDatabase::beginChanges()
{
    // Only the outermost begin takes the counters, so nested commands merge into one.
    if (depth_++ == 0)
        countersBefore_ = counters();
}

std::optional<ChangeSet> StudentDatabase::takeChanges()
{
    // An unmatched call or an inner close returns nothing; only the outermost close builds the
    // set.
    if (depth_ == 0 || --depth_ > 0)
        return std::nullopt;
    ChangeSet changes;
    changes.countersBefore = countersBefore_;
    changes.countersAfter = counters();
    // Once records moved, the positions kept at the first touch no longer hold.
    std::unordered_map<RecordId, std::size_t> positions;
    const bool moved = orderBefore_.has_value();
    if (moved) {
        // A move that ended in the same order leaves both orders empty, so the set is applied in
        // place.
        if (*orderBefore_ != ids_) {
            changes.orderBefore = std::move(*orderBefore_);
            changes.orderAfter = ids_;
        }
        positions.reserve(ids_.size());
        for (std::size_t i = 0; i < ids_.size(); ++i)
            positions.emplace(ids_[i], i);
    }
    changes.records.reserve(touched_.size());
    // Each touch is dropped once its change is made, so the two never stand side by side whole.
    for (auto touched = touched_.begin(); touched != touched_.end(); touched = touched_.erase(touched)) {
        const RecordId id = touched->first;
        const Touch& entry = touched->second;
        RecordChange change;
        change.id = id;
        change.existedBefore = entry.existedBefore;
        // Without moves, the first-touch position is still current; after moves it is looked up,
        // and a missing id means the record is gone.
        std::optional<std::size_t> now;
        if (!moved)
            now = entry.position;
        else if (const auto found = positions.find(id); found != positions.end())
            now = found->second;
        change.existsAfter = now.has_value();
        if (now) {
            change.position = *now;
            const StudentRecord& record = records_[*now];
            if (entry.existedBefore) {
                change.before = DifferingBytes(entry.original(record), record);
                // A record changed back to its original adds nothing to the set.
                if (change.before.empty())
                    continue;
                // The after bytes are taken over the same runs as the before bytes.
                change.after = BytesAt(record, change.before);
            } else {
                change.after = AllBytes(record);
            }
        } else if (entry.existedBefore) {
            // A gone record keeps all its bytes, so revert can recreate it.
            change.before = AllBytes(*entry.whole);
        } else {
            continue;  // came and went within the command
        }
        changes.records.push_back(std::move(change));
    }
    orderBefore_.reset();
    if (changes.empty())
        return std::nullopt;
    return changes;
}

ViewChanges StudentDatabase::takeViewChanges()
{
    return viewJournal_.take();
}

bool StudentDatabase::revert(const ChangeSet& changes)
{
    return apply(changes, false);
}

bool StudentDatabase::reapply(const ChangeSet& changes)
{
    return apply(changes, true);
}

bool StudentDatabase::apply(const ChangeSet& changes, bool forwards)
{
    // Undoing the database cleanup brings back the order the file had.
    const RuleCheck rules(*this, false);
    const Direction direction{forwards};
    // Sets with an id order rebuild both vectors; all others write bytes in place.
    const bool applied = changes.reordered() ? applyReordered(records_, ids_, changes, direction)
                                             : applyInPlace(records_, ids_, changes, direction);
    if (!applied)
        return false;
    const DatabaseCounters& to = forwards ? changes.countersAfter : changes.countersBefore;
    // When the usable count changes, the boundary between usable and deleted records has shifted,
    // so single positions would not describe it.
    if (changes.reordered() || to.activeCount != activeCount_) {
        viewJournal_.moved();
    } else {
        for (const RecordChange& change : changes.records)
            viewJournal_.changed(change.position);
    }
    // The counters come from the change set rather than a recount.
    activeCount_ = to.activeCount;
    currentIndex_ = to.currentIndex;
    return true;
}

}  // namespace velmora
