#include "storage/RecordChanges.h"

#include <algorithm>
#include <cstring>

namespace velmora {

namespace {

// Equal gaps shorter than this stay inside a run: a run costs more than a few bytes.
constexpr std::size_t kJoinGap = 16;

const char* bytesOf(const StudentRecord& record)
{
    return reinterpret_cast<const char*>(&record);
}

}  // namespace

void ByteRuns::add(std::size_t offset, const char* bytes, std::size_t length)
{
    runs_.push_back({static_cast<std::uint16_t>(offset), static_cast<std::uint16_t>(length)});
    bytes_.append(bytes, length);
}

void ByteRuns::clear()
{
    runs_.clear();
    bytes_.clear();
}

void ByteRuns::shrinkToFit()
{
    runs_.shrink_to_fit();
    bytes_.shrink_to_fit();
}

ByteRuns DifferingBytes(const StudentRecord& from, const StudentRecord& to)
{
    const char* a = bytesOf(from);
    const char* b = bytesOf(to);
    ByteRuns runs;
    std::size_t i = 0;
    while (i < kStudentRecordSize) {
        if (a[i] == b[i]) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        std::size_t end = i + 1;  // one past the last differing byte of the run
        for (std::size_t j = end; j < kStudentRecordSize && j < end + kJoinGap; ++j) {
            if (a[j] != b[j])
                end = j + 1;
        }
        runs.add(start, a + start, end - start);
        i = end;
    }
    // Kept for a whole command (and then on the undo stack): no room to spare per record.
    runs.shrinkToFit();
    return runs;
}

ByteRuns BytesAt(const StudentRecord& record, const ByteRuns& runs)
{
    ByteRuns result;
    for (const ByteRuns::Run& run : runs.runs())
        result.add(run.offset, bytesOf(record) + run.offset, run.length);
    result.shrinkToFit();
    return result;
}

ByteRuns AllBytes(const StudentRecord& record)
{
    ByteRuns all;
    all.add(0, bytesOf(record), kStudentRecordSize);
    return all;
}

void WriteBytes(StudentRecord& record, const ByteRuns& runs)
{
    auto* target = reinterpret_cast<char*>(&record);
    const char* from = runs.bytes().data();
    for (const ByteRuns::Run& run : runs.runs()) {
        std::memcpy(target + run.offset, from, run.length);
        from += run.length;
    }
}

bool HasBytes(const StudentRecord& record, const ByteRuns& runs)
{
    const char* expected = runs.bytes().data();
    for (const ByteRuns::Run& run : runs.runs()) {
        if (std::memcmp(bytesOf(record) + run.offset, expected, run.length) != 0)
            return false;
        expected += run.length;
    }
    return true;
}

std::size_t ByteCount(const ByteRuns& runs)
{
    // What the runs hold beside themselves; the objects are counted with the change they are in.
    return runs.runs().size() * sizeof(ByteRuns::Run) + runs.bytes().size();
}

std::size_t ChangeSet::bytes() const
{
    std::size_t count = (orderBefore.size() + orderAfter.size()) * sizeof(RecordId);
    for (const RecordChange& change : records)
        count += sizeof(RecordChange) + ByteCount(change.before) + ByteCount(change.after);
    return count;
}

}  // namespace velmora
