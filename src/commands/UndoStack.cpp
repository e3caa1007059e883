/*
 * Diffs and replays the student records for undo and redo. A DatabaseSnapshot taken before a
 * command yields, through stepTo, an UndoStep holding only the differing middle stretch and the
 * counters. UndoStack keeps these steps with the index of those done and the optional index of the
 * saved state. Undo and redo swap the stretch back only while the database still holds what the
 * step left there.
 */
#include "commands/UndoStack.h"

#include <algorithm>

namespace velmora {

namespace {

bool sameRecords(const StudentRecord* a, const StudentRecord* b, std::size_t count)
{
    return std::equal(a, a + count, b, SameRecordBytes);
}

// Replaces records[position, position + from.size()) by `to`, when that stretch holds `from`.
bool replaceStretch(std::vector<StudentRecord>& records, std::size_t position,
                    const std::vector<StudentRecord>& from, const std::vector<StudentRecord>& to)
{
    // Bounds and content are checked before anything is erased, so a step that no longer matches
    // leaves the records untouched.
    if (position + from.size() > records.size() ||
        !sameRecords(records.data() + position, from.data(), from.size()))
        return false;
    const auto begin = records.begin() + static_cast<std::ptrdiff_t>(position);
    records.erase(begin, begin + static_cast<std::ptrdiff_t>(from.size()));
    records.insert(records.begin() + static_cast<std::ptrdiff_t>(position), to.begin(), to.end());
    return true;
}

}  // namespace

DatabaseCounters DatabaseCounters::of(const StudentDatabase& database)
{
    return {database.activeCount, database.visibleCount, database.currentIndex};
}

void DatabaseCounters::applyTo(StudentDatabase& database) const
{
    database.activeCount = activeCount;
    database.visibleCount = visibleCount;
    database.currentIndex = currentIndex;
}

DatabaseSnapshot::DatabaseSnapshot(const StudentDatabase& database)
    : records_(database.records), counters_(DatabaseCounters::of(database)), dirty_(database.dirty)
{
}

std::optional<UndoStep> DatabaseSnapshot::stepTo(const StudentDatabase& now, const QString& caption) const
{
    const std::vector<StudentRecord>& after = now.records;
    const std::size_t shorter = std::min(records_.size(), after.size());
    std::size_t head = 0;
    // Example: before A B C D E, after A B X D E gives head 2 and tail 2, so position 2, before
    // [C], after [X].
    while (head < shorter && SameRecordBytes(records_[head], after[head]))
        ++head;
    std::size_t tail = 0;
    // The tail stops at shorter - head, so head and tail never overlap. Example: A B C becoming A
    // B N C gives head 2 and tail 1, so before is empty and after is [N], an insertion.
    while (tail < shorter - head &&
           SameRecordBytes(records_[records_.size() - 1 - tail], after[after.size() - 1 - tail]))
        ++tail;
    const DatabaseCounters counters = DatabaseCounters::of(now);
    // Records count as unchanged only when the head covered the whole of both vectors.
    const bool recordsChanged = head != records_.size() || head != after.size();
    if (!recordsChanged && counters == counters_)
        return std::nullopt;

    UndoStep step;
    step.caption = caption;
    step.position = head;
    step.before.assign(records_.begin() + static_cast<std::ptrdiff_t>(head),
                       records_.end() - static_cast<std::ptrdiff_t>(tail));
    step.after.assign(after.begin() + static_cast<std::ptrdiff_t>(head),
                      after.end() - static_cast<std::ptrdiff_t>(tail));
    step.countersBefore = counters_;
    step.countersAfter = counters;
    return step;
}

std::size_t UndoStack::bytesOf(const UndoStep& step)
{
    return (step.before.size() + step.after.size()) * sizeof(StudentRecord);
}

void UndoStack::push(UndoStep step, StudentDatabase& database, bool changedBefore)
{
    // The saved state now lies behind changes no step holds, so no undo can return to it.
    if (changedBefore && isClean())
        clean_.reset();
    while (steps_.size() > index_) {
        bytes_ -= bytesOf(steps_.back());
        steps_.pop_back();
    }
    if (clean_ && *clean_ > index_)
        clean_.reset();  // the saved state was among the dropped steps
    bytes_ += bytesOf(step);
    steps_.push_back(std::move(step));
    index_ = steps_.size();
    // The size check keeps the newest step even when it alone exceeds kByteLimit.
    while (steps_.size() > kStepLimit || (bytes_ > kByteLimit && steps_.size() > 1))
        dropOldest();
    database.dirty = !isClean();
}

void UndoStack::dropOldest()
{
    bytes_ -= bytesOf(steps_.front());
    steps_.erase(steps_.begin());
    --index_;
    if (clean_) {
        // A saved state at 0 lay before the dropped step and is out of reach; otherwise it moves
        // down one with the steps.
        if (*clean_ == 0)
            clean_.reset();
        else
            --*clean_;
    }
}

bool UndoStack::undo(StudentDatabase& database)
{
    if (!canUndo())
        return false;
    const UndoStep& step = steps_[index_ - 1];
    if (!replaceStretch(database.records, step.position, step.after, step.before)) {
        // clear marks index 0 as clean, so the reset that follows is needed to leave no reachable
        // saved state and the data dirty.
        clear();
        clean_.reset();
        database.dirty = true;
        return false;
    }
    step.countersBefore.applyTo(database);
    --index_;
    database.dirty = !isClean();
    return true;
}

bool UndoStack::redo(StudentDatabase& database)
{
    if (!canRedo())
        return false;
    const UndoStep& step = steps_[index_];
    if (!replaceStretch(database.records, step.position, step.before, step.after)) {
        clear();
        clean_.reset();
        database.dirty = true;
        return false;
    }
    step.countersAfter.applyTo(database);
    ++index_;
    database.dirty = !isClean();
    return true;
}

void UndoStack::clear()
{
    steps_.clear();
    index_ = 0;
    clean_ = 0;
    bytes_ = 0;
}

}  // namespace velmora
