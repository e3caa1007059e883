#pragma once

// "Rückgängig" and "Wiederholen": every command that changes stored records leaves one step
// here, holding only the records it changed (their changed bytes before and after, whole
// records where they came or went, the order where records moved) and the counters before and
// after. The database keeps that record of changes; CommandScope turns it into the step (see
// docs/ARCHITECTURE.md).

#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "storage/StudentDatabase.h"

namespace velmora {

struct UndoStep {
    QString caption;    // the command as the menu names it, without accelerator
    ChangeSet changes;  // the records it changed, before and after, and the counters
};

class UndoStack {
public:
    // Steps kept at most; the oldest go first.
    static constexpr std::size_t kStepLimit = 100;
    // Memory kept for steps: older steps go while more is held, the newest always stays.
    static constexpr std::size_t kByteLimit = std::size_t(256) << 20;

    // Records a step the command has already carried out. `changedBefore` tells that the data
    // held changes no step holds (they cannot be undone, so the saved state is out of reach).
    // Steps that could be redone are dropped. Afterwards `dirty` follows the clean state.
    void push(UndoStep step, StudentDatabase& database, bool changedBefore);

    bool canUndo() const { return index_ > 0; }
    bool canRedo() const { return index_ < steps_.size(); }
    QString undoCaption() const { return canUndo() ? steps_[index_ - 1].caption : QString(); }
    QString redoCaption() const { return canRedo() ? steps_[index_].caption : QString(); }

    // Takes the last step back / carries the next one out again. False, with the stack
    // emptied, when the records no longer look as the step left them (changed by something
    // that recorded no step): then nothing is touched. Afterwards `dirty` follows the clean
    // state.
    bool undo(StudentDatabase& database);
    bool redo(StudentDatabase& database);

    // The data were saved: this is the clean state.
    void setClean() { clean_ = index_; }
    bool isClean() const { return clean_ == index_; }
    // A new or opened database: nothing to undo, and it is clean.
    void clear();

    std::size_t size() const { return steps_.size(); }
    // Memory the steps hold.
    std::size_t bytes() const { return bytes_; }

private:
    enum class Direction { Back, Forward };
    // The one body of undo() and redo(): the step before or after the index, taken back or
    // carried out again.
    bool move(StudentDatabase& database, Direction direction);
    void dropOldest();
    static std::size_t bytesOf(const UndoStep& step);

    std::vector<UndoStep> steps_;
    std::size_t index_ = 0;                 // steps_[0, index_) are done
    std::optional<std::size_t> clean_ = 0;  // nothing when the saved state cannot be reached
    std::size_t bytes_ = 0;
};

}  // namespace velmora
