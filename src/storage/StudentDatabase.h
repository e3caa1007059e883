#pragma once

// The cohort in memory: records in database order, the counters and the file identity.
//
// The database owns its invariants: usable records (aktiv != 2) stand before deleted ones
// (once a file's order was mended, see replaceAll), activeCount counts them, visibleCount
// follows whether deleted records are shown. Every change goes through the operations below.
//
// It also keeps the record of changes: between beginChanges() and takeChanges() the first
// touch of a record keeps what it held before, so a command's undo step holds exactly the
// records it changed and costs what it changed, not what the cohort holds.

#include <QString>
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "data/StudentRecord.h"
#include "storage/FileIo.h"
#include "storage/RecordChanges.h"

namespace velmora {

// What changed since the views last looked: the positions of records changed in place, or
// that records came, went or moved, after which no position holds. The student list follows
// the records with it, so a command costs the list what it changed.
struct ViewChanges {
    std::vector<std::size_t> changed;  // ascending, each once
    bool allChanged = false;           // more than are listed: any record may have changed
    bool moved = false;                // records came, went or moved

    bool empty() const { return changed.empty() && !allChanged && !moved; }
};

// The name of data that were never stored; saving refuses to write under it.
inline const QString kUnnamedFileName = QStringLiteral("unbenannte Abidaten.ORK");

class StudentDatabase {
public:
    StudentDatabase();
    ~StudentDatabase();
    StudentDatabase(StudentDatabase&&) noexcept;
    StudentDatabase& operator=(StudentDatabase&&) noexcept;
    StudentDatabase(const StudentDatabase&) = delete;
    StudentDatabase& operator=(const StudentDatabase&) = delete;

    QString fileName = kUnnamedFileName;  // name with extension, no folder
    QString dataFolder;                   // folder of the file, with trailing '/'
    QString xmlCopyName;                  // base name of fileName + ".XML"

    // The rules of every file made from the data (the XML copy, backups, the safety copy, exported
    // certificates and PDFs): it takes the access of the database file, so it is as private as the
    // database and belongs to its group. Data never stored have no file to take it from.
    WriteRules rulesForCopies() const;

    // Reading.
    const std::vector<StudentRecord>& records() const { return records_; }
    const StudentRecord& record(std::size_t index) const { return records_[index]; }
    Word recordCount() const { return static_cast<Word>(records_.size()); }
    Word activeCount() const { return static_cast<Word>(activeCount_); }
    // Records the student list shows: all of them when deleted ones are shown.
    Word visibleCount() const { return static_cast<Word>(showDeleted_ ? records_.size() : activeCount_); }
    Word currentIndex() const { return static_cast<Word>(currentIndex_); }
    // Whether currentIndex names a record; commands on "the current student" check it first.
    bool hasCurrent() const { return currentIndex_ < records_.size(); }
    const StudentRecord& current() const { return records_[currentIndex_]; }
    bool dirty() const { return dirty_; }

    // Changing records. `edit` hands out a record to change in place (its old bytes are kept
    // first); it must not change `aktiv` between deleted and not deleted: deleting, restoring
    // and the set-whole operations keep the order.
    StudentRecord& edit(std::size_t index);
    StudentRecord& editCurrent() { return edit(currentIndex_); }
    void setRecord(std::size_t index, const StudentRecord& record);
    // A usable record at `position` (at most activeCount).
    void insert(std::size_t position, const StudentRecord& record);
    // Appends records; deleted ones go behind the usable ones, which keep their order.
    void append(const std::vector<StudentRecord>& records);
    // Marks the record deleted and moves it behind the usable ones; returns its new index.
    std::size_t markDeleted(std::size_t index);
    // Makes a deleted record usable and moves it behind the usable ones; returns its new index.
    std::size_t restore(std::size_t index);
    // Drops every deleted record.
    void dropDeleted();
    // Puts the records of [begin, begin + order.size()) in the order of the old positions
    // `order`; the range lies within the usable or within the deleted records.
    void reorder(std::size_t begin, const std::vector<std::size_t>& order);
    // All records new (a file read, a new database), in the order given, the first one current.
    // A file may hold deleted records among usable ones: activeCount counts every usable
    // record, and the order is mended by partitionUsableFirst (the database cleanup).
    void replaceAll(std::vector<StudentRecord> records);
    // Moves deleted records behind the usable ones, keeping both orders; true when any moved.
    bool partitionUsableFirst();

    void setCurrentIndex(std::size_t index);
    void setShowDeleted(bool show);
    void setDirty(bool dirty) { dirty_ = dirty; }

    // The record of changes. Nested calls belong to the outermost one; takeChanges() of the
    // outermost returns what changed since its beginChanges() (nothing when nothing did).
    void beginChanges();
    std::optional<ChangeSet> takeChanges();
    bool recordingChanges() const { return depth_ > 0; }

    // What changed since the last call (a new or moved-in database: everything moved).
    ViewChanges takeViewChanges();

    // Undo and redo: carries a change set backwards or forwards. False, with nothing
    // touched, when the records do not look as the change left them.
    bool revert(const ChangeSet& changes);
    bool reapply(const ChangeSet& changes);

private:
    struct Touch;

    // Kept for the views whether or not a command records changes. A database that was moved
    // into counts as moved, so a view over it never keeps rows of the one it replaced.
    class ViewJournal {
    public:
        ViewJournal() = default;
        ViewJournal(ViewJournal&& other) noexcept { other.changes_.moved = true; }
        ViewJournal& operator=(ViewJournal&&) noexcept;
        ViewJournal(const ViewJournal&) = delete;
        ViewJournal& operator=(const ViewJournal&) = delete;
        ~ViewJournal() = default;

        void changed(std::size_t position);
        void moved() { changes_.moved = true; }
        ViewChanges take();

    private:
        ViewChanges changes_{.changed = {}, .allChanged = false, .moved = true};
    };

    void touch(std::size_t index);
    void touchOrder();
    void moveRecord(std::size_t from, std::size_t to);
    std::size_t countUsable() const;
    DatabaseCounters counters() const { return {activeCount_, currentIndex_}; }
    bool apply(const ChangeSet& changes, bool forwards);

    std::vector<StudentRecord> records_;
    std::vector<RecordId> ids_;  // parallel to records_
    RecordId nextId_ = 1;
    std::size_t activeCount_ = 0;
    std::size_t currentIndex_ = 0;
    bool showDeleted_ = false;
    bool dirty_ = false;
    ViewJournal viewJournal_;

    // The record of changes of the running command.
    int depth_ = 0;
    DatabaseCounters countersBefore_;
    std::optional<std::vector<RecordId>> orderBefore_;
    std::unordered_map<RecordId, Touch> touched_;
};

}  // namespace velmora
