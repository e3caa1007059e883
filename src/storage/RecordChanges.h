#pragma once

// What a command changed in the database: the records it touched as byte differences (the
// old and the new bytes of each changed run), records that came or went whole, and the
// order of the records when the command moved them. Undo applies a change set backwards,
// redo forwards; both first check that the records still look as the change left them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/StudentRecord.h"

namespace velmora {

// Runs of a record's bytes, for the places where two states of a record differ: where each run
// starts and how long it is, and the bytes of all runs one after another in one block. A
// command that changes every record keeps two of these per record, so they are kept compact.
class ByteRuns {
public:
    struct Run {
        std::uint16_t offset = 0;
        std::uint16_t length = 0;
    };

    bool empty() const { return runs_.empty(); }
    const std::vector<Run>& runs() const { return runs_; }
    // The bytes of all runs, one after another.
    const std::string& bytes() const { return bytes_; }

    void add(std::size_t offset, const char* bytes, std::size_t length);
    void clear();
    void shrinkToFit();

private:
    std::vector<Run> runs_;
    std::string bytes_;
};

// The runs of `from` where it differs from `to` (short equal gaps are taken into a run).
ByteRuns DifferingBytes(const StudentRecord& from, const StudentRecord& to);
// The same runs as `runs`, with their bytes from `record`.
ByteRuns BytesAt(const StudentRecord& record, const ByteRuns& runs);
// The whole record as one run.
ByteRuns AllBytes(const StudentRecord& record);
void WriteBytes(StudentRecord& record, const ByteRuns& runs);
bool HasBytes(const StudentRecord& record, const ByteRuns& runs);
std::size_t ByteCount(const ByteRuns& runs);

// Every record a database holds carries an identity that moves with it, so that a change set
// can name records across insertions, removals and new orders.
using RecordId = std::uint32_t;

struct RecordChange {
    RecordId id = 0;
    std::size_t position = 0;  // in the order both sides share, when the order stayed
    ByteRuns before;           // empty when the record came with the change
    ByteRuns after;            // empty when the record went
    bool existedBefore = true;
    bool existsAfter = true;
};

struct DatabaseCounters {
    std::size_t activeCount = 0;
    std::size_t currentIndex = 0;
    bool operator==(const DatabaseCounters&) const = default;
};

struct ChangeSet {
    std::vector<RecordChange> records;
    // The identities in database order before and after; both empty when the order stayed.
    std::vector<RecordId> orderBefore;
    std::vector<RecordId> orderAfter;
    DatabaseCounters countersBefore;
    DatabaseCounters countersAfter;

    bool reordered() const { return !orderAfter.empty() || !orderBefore.empty(); }
    bool empty() const { return records.empty() && !reordered() && countersBefore == countersAfter; }
    std::size_t bytes() const;
};

}  // namespace velmora
