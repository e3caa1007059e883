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
        runs.push_back({static_cast<std::uint16_t>(start), std::string(a + start, end - start)});
        i = end;
    }
    return runs;
}

ByteRuns BytesAt(const StudentRecord& record, const ByteRuns& runs)
{
    ByteRuns result;
    result.reserve(runs.size());
    for (const ByteRun& run : runs)
        result.push_back({run.offset, std::string(bytesOf(record) + run.offset, run.bytes.size())});
    return result;
}

ByteRuns AllBytes(const StudentRecord& record)
{
    return {{0, std::string(bytesOf(record), kStudentRecordSize)}};
}

void WriteBytes(StudentRecord& record, const ByteRuns& runs)
{
    auto* target = reinterpret_cast<char*>(&record);
    for (const ByteRun& run : runs)
        std::copy(run.bytes.begin(), run.bytes.end(), target + run.offset);
}

bool HasBytes(const StudentRecord& record, const ByteRuns& runs)
{
    return std::all_of(runs.begin(), runs.end(), [&](const ByteRun& run) {
        return std::memcmp(bytesOf(record) + run.offset, run.bytes.data(), run.bytes.size()) == 0;
    });
}

std::size_t ByteCount(const ByteRuns& runs)
{
    std::size_t count = 0;
    for (const ByteRun& run : runs)
        count += run.bytes.size() + sizeof(ByteRun);
    return count;
}

std::size_t ChangeSet::bytes() const
{
    std::size_t count = (orderBefore.size() + orderAfter.size()) * sizeof(RecordId);
    for (const RecordChange& change : records)
        count += sizeof(RecordChange) + ByteCount(change.before) + ByteCount(change.after);
    return count;
}

}  // namespace velmora
