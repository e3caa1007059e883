/*
 * Keeps the done and undone steps, with index_ marking where done steps end, clean_ marking the
 * position of the saved state, and bytes_ summing their memory. push drops the redo tail, appends
 * the step and trims the oldest steps by count and by bytes. undo and redo move index_ and apply
 * the step's changes. Every path ends by setting dirty from whether index_ equals clean_.
 */
#include "commands/database/UndoStack.h"

namespace velmora {

std::size_t UndoStack::bytesOf(const UndoStep& step)
{
    // The step object itself is counted along with the bytes its changes hold.
    return step.changes.bytes() + sizeof(UndoStep);
}

void UndoStack::push(UndoStep step, StudentDatabase& database, bool changedBefore)
{
    // Changes that no step holds leave the saved state unreachable, even when the index is
    // currently clean.
    if (changedBefore && isClean())
        clean_.reset();
    while (steps_.size() > index_) {
        bytes_ -= bytesOf(steps_.back());
        steps_.pop_back();
    }
    // Example: saved at 5, undone to 3, then push drops steps 3 and 4, so position 5 no longer
    // exists.
    if (clean_ && *clean_ > index_)
        clean_.reset();  // the saved state was among the dropped steps
    bytes_ += bytesOf(step);
    steps_.push_back(std::move(step));
    index_ = steps_.size();
    // The condition size() > 1 keeps the newest step even when it alone exceeds the byte limit.
    while (steps_.size() > kStepLimit || (bytes_ > kByteLimit && steps_.size() > 1))
        dropOldest();
    database.setDirty(!isClean());
}

void UndoStack::dropOldest()
{
    bytes_ -= bytesOf(steps_.front());
    steps_.erase(steps_.begin());
    --index_;
    if (clean_) {
        // A clean_ of 0 is the state before the oldest step; once that step is dropped, the state
        // cannot be reached.
        if (*clean_ == 0)
            clean_.reset();
        else
            --*clean_;
    }
}

bool UndoStack::undo(StudentDatabase& database)
{
    return canUndo() && move(database, Direction::Back);
}

bool UndoStack::redo(StudentDatabase& database)
{
    return canRedo() && move(database, Direction::Forward);
}

bool UndoStack::move(StudentDatabase& database, Direction direction)
{
    const bool back = direction == Direction::Back;
    // Undo takes the step before the index and redo the step at it; the callers have checked
    // canUndo or canRedo first.
    const UndoStep& step = steps_[back ? index_ - 1 : index_];
    if (!(back ? database.revert(step.changes) : database.reapply(step.changes))) {
        clear();
        // Reset after clear(), because clear() would mark the emptied stack as clean although the
        // data differ from the saved state; the data are marked dirty instead.
        clean_.reset();
        database.setDirty(true);
        return false;
    }
    index_ = back ? index_ - 1 : index_ + 1;
    database.setDirty(!isClean());
    return true;
}

void UndoStack::clear()
{
    steps_.clear();
    index_ = 0;
    // A new or opened database is the saved state, so position 0 is clean.
    clean_ = 0;
    bytes_ = 0;
}

}  // namespace velmora
