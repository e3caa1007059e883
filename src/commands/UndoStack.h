#pragma once

// "Rückgängig" and "Wiederholen": every command that changes stored records leaves one step
// here, holding only the records it changed (the stretch of the database between the first
// and the last differing record, before and after) and the counters before and after. The
// session owns the stack; CommandScope records the steps (see docs/ARCHITECTURE.md).

#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "storage/StudentDatabase.h"

namespace velmora {

struct DatabaseCounters {
    Word activeCount = 0;
    Word visibleCount = 0;
    Word currentIndex = 0;

    static DatabaseCounters of(const StudentDatabase& database);
    void applyTo(StudentDatabase& database) const;
    bool operator==(const DatabaseCounters&) const = default;
};

struct UndoStep {
    QString caption;                    // the command as the menu names it, without accelerator
    std::size_t position;               // first record of the changed stretch
    std::vector<StudentRecord> before;  // the stretch before the command
    std::vector<StudentRecord> after;   // and after it (lengths differ when records came or went)
    DatabaseCounters countersBefore;
    DatabaseCounters countersAfter;
};

// The database as a command found it; `stepTo` compares it with the database afterwards.
class DatabaseSnapshot {
public:
    explicit DatabaseSnapshot(const StudentDatabase& database);

    bool wasDirty() const { return dirty_; }
    // The step from the snapshot to `now`, or nothing when no record and no counter changed.
    std::optional<UndoStep> stepTo(const StudentDatabase& now, const QString& caption) const;

private:
    std::vector<StudentRecord> records_;
    DatabaseCounters counters_;
    bool dirty_;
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

private:
    void dropOldest();
    static std::size_t bytesOf(const UndoStep& step);

    std::vector<UndoStep> steps_;
    std::size_t index_ = 0;                 // steps_[0, index_) are done
    std::optional<std::size_t> clean_ = 0;  // nothing when the saved state cannot be reached
    std::size_t bytes_ = 0;
};

}  // namespace velmora
