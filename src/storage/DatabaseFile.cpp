/*
 * Reads and writes the student database file. It starts with a 20-byte header of little-endian
 * Words: format version, record count and the count of records not deleted, followed by reserved
 * bytes. The records follow, stored last to first. Reading checks the header against the file size
 * before allocating anything. It then picks a path by version and device: older versions are
 * converted record by record, while the current one is read in chunks, from the file's end on a
 * seekable device or turned round chunk by chunk on a stream. A ContentStamper can be fed every
 * byte so that the stamp covers the whole file. VisitDatabaseFile hands over the records one by
 * one without keeping them. Writing builds the same header with the records reversed, either in
 * memory or streamed through WriteFileAtomically.
 */
#include "storage/DatabaseFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "data/OlderRecordFormats.h"
#include "storage/FileIo.h"

namespace velmora {

namespace {

// The header stores the record count in one Word, so no more records than its maximum can be
// announced.
constexpr std::size_t kMaxRecords = std::numeric_limits<Word>::max();

// Little-endian: the bytes 0x34, 0x12 give 0x1234.
Word wordAt(const char* bytes)
{
    return static_cast<Word>(static_cast<unsigned char>(bytes[0]) |
                             (static_cast<unsigned char>(bytes[1]) << 8));
}

void putWord(char* bytes, Word value)
{
    bytes[0] = static_cast<char>(value & 0xff);
    bytes[1] = static_cast<char>(value >> 8);
}

const QString kCannotOpen = QStringLiteral("Die Datei kann nicht geöffnet werden.");
const QString kReadFailed =
    QStringLiteral("Die Datensätze der Datei konnten nicht vollständig gelesen werden.");

DatabaseReadResult failure(DatabaseReadStatus status, const QString& text)
{
    DatabaseReadResult result;
    result.status = status;
    result.errorText = text;
    return result;
}

// Short reads are repeated until `size` bytes have arrived; a read that returns zero (end of data)
// or a negative value (error) fails the whole call.
bool readExactly(QIODevice& device, char* into, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 got = device.read(into + done, size - done);
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

constexpr std::size_t kChunkRecords = 64;

// Version 3 (and every unknown version): the file holds the records last to first. From a file,
// the chunks are read from its end towards the header into a buffer that stays in the cache, and
// each record is put once into memory that was never written before: a records array filled
// first and overwritten then would write the whole cohort twice.
bool readCurrentRecordsFromEnd(QIODevice& device, std::vector<StudentRecord>& records,
                               std::size_t recordCount, const RecordProgress& progress,
                               ContentStamper* stamper)
{
    // The device stands right after the header here, so `first` is the file offset of the first
    // stored record.
    const qint64 first = device.pos();
    // recordCount is never zero here, because checkedHeader rejects an empty file, so the buffer
    // holds between 1 and 64 records.
    std::vector<StudentRecord> chunk(std::min(kChunkRecords, recordCount));
    records.reserve(recordCount);
    while (records.size() < recordCount) {
        // With 150 records the chunks are 64 records at record offset 86, then 64 at offset 22,
        // then 22 at offset 0. The first chunk is the last 64 stored records, which are the first
        // 64 in memory.
        const std::size_t count = std::min(kChunkRecords, recordCount - records.size());
        const std::size_t offset = (recordCount - records.size() - count) * sizeof(StudentRecord);
        const qint64 bytes = static_cast<qint64>(count) * static_cast<qint64>(sizeof(StudentRecord));
        if (!device.seek(first + static_cast<qint64>(offset)) ||
            !readExactly(device, reinterpret_cast<char*>(chunk.data()), bytes))
            return false;
        // The stamper is given each chunk with its file position, because the chunks arrive from
        // the end backwards, not in file order.
        if (stamper)
            stamper->addAt(first + static_cast<qint64>(offset),
                           QByteArrayView(reinterpret_cast<const char*>(chunk.data()), bytes));
        const auto read = chunk.begin() + static_cast<std::ptrdiff_t>(count);
        // Walking the chunk backwards turns it round: with 150 records, the record stored last
        // (number 149) becomes records[0].
        records.insert(records.end(), std::make_reverse_iterator(read), chunk.rend());
        if (progress)
            progress(records.size(), recordCount);
    }
    return true;
}

// From a stream, in chunks straight into the slots where they belong, each chunk turned round
// while it is still in the cache.
bool readCurrentRecords(QIODevice& device, std::vector<StudentRecord>& records,
                        const RecordProgress& progress, ContentStamper* stamper)
{
    // The caller has already sized `records` to the record count; the slots are filled from the
    // back, because the first bytes of the stream hold the last record.
    std::size_t unread = records.size();
    while (unread > 0) {
        const std::size_t count = std::min(kChunkRecords, unread);
        const std::size_t bytes = count * sizeof(StudentRecord);
        // With 150 records the first chunk lands in slots 86..149 in file order, and the reverse
        // below moves the stream's first record into slot 149.
        StudentRecord* chunk = records.data() + (unread - count);
        if (!readExactly(device, reinterpret_cast<char*>(chunk), static_cast<qint64>(bytes)))
            return false;
        // The stamper is given the bytes before they are reversed, so it sees them in file order.
        if (stamper)
            stamper->add(QByteArrayView(reinterpret_cast<const char*>(chunk), static_cast<qsizetype>(bytes)));
        std::reverse(chunk, chunk + count);
        unread -= count;
        if (progress)
            progress(records.size() - unread, records.size());
    }
    return true;
}

// Older versions: one transfer per record, converted on the way in.
bool readOlderRecords(QIODevice& device, std::vector<StudentRecord>& records, std::size_t recordSize,
                      StudentRecord (*convert)(const char*), const RecordProgress& progress,
                      ContentStamper* stamper)
{
    std::vector<char> buffer(recordSize);
    // i counts down from size-1 to 0, because the first record in the file is the last in memory;
    // writing `i-- > 0` keeps the unsigned index from wrapping below zero.
    for (std::size_t i = records.size(); i-- > 0;) {
        if (!readExactly(device, buffer.data(), static_cast<qint64>(recordSize)))
            return false;
        if (stamper)
            stamper->add(QByteArrayView(buffer.data(), static_cast<qsizetype>(recordSize)));
        // Each older-layout record is converted into a current record before it is stored.
        records[i] = convert(buffer.data());
        if (progress)
            progress(records.size() - i, records.size());
    }
    return true;
}

// Records read with one transfer: large enough that the transfers cost little, small enough
// to stay in the cache while their records are tested.
constexpr std::size_t kVisitedChunkRecords = 64;

void takeCurrentRecord(const char* bytes, StudentRecord& record)
{
    // The bytes are copied as they are, so StudentRecord's layout must match the file's record
    // bytes exactly.
    std::memcpy(&record, bytes, sizeof record);
}

void takeVersion1Record(const char* bytes, StudentRecord& record)
{
    record = ConvertVersion1Record(bytes);
}

void takeVersion2Record(const char* bytes, StudentRecord& record)
{
    record = ConvertVersion2Record(bytes);
}

using RecordTaker = void (*)(const char* bytes, StudentRecord& record);

// Like RecordSizeOfVersion, any version other than 1 and 2 is read as the current format.
RecordTaker takerOfVersion(Word formatVersion)
{
    switch (formatVersion) {
    case 1:
        return takeVersion1Record;
    case 2:
        return takeVersion2Record;
    default:
        return takeCurrentRecord;
    }
}

bool readAt(QFile& file, qint64 offset, char* into, qint64 size)
{
    return file.seek(offset) && readExactly(file, into, size);
}

// The bytes after the last record (at `end` of the device), handed to `stamper`: the stamp
// covers the whole file. False when the device fails.
bool stampTheRest(QIODevice& device, qint64 end, ContentStamper& stamper)
{
    // After the from-end reader the position lies just after the lowest chunk, not at the end, so
    // a file must seek to `end`; a stream already stands there.
    if (!device.isSequential() && !device.seek(end))
        return false;
    std::array<char, std::size_t{64} * 1024> buffer{};
    for (;;) {
        const qint64 got = device.read(buffer.data(), static_cast<qint64>(buffer.size()));
        // Zero is the normal end of the data; a negative result is a read error.
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        stamper.add(QByteArrayView(buffer.data(), got));
    }
}

bool readHeader(QIODevice& device, std::array<char, kDatabaseHeaderSize>& header)
{
    constexpr auto size = static_cast<qint64>(kDatabaseHeaderSize);
    // A header shorter than 20 bytes fails; a partial read is not repeated.
    return device.read(header.data(), size) == size;
}

const QString kHeaderTooShort =
    QStringLiteral("Die Datei ist zu kurz für eine Abiturdaten-Datei (weniger als 20 Bytes).");

DatabaseReadResult checkedHeader(const std::array<char, kDatabaseHeaderSize>& header, QIODevice& device,
                                 std::size_t& recordCount)
{
    // Bytes 0-1 hold the version, 2-3 the record count and 4-5 the active count.
    const Word formatVersion = wordAt(&header[0]);
    const Word announced = wordAt(&header[2]);
    const Word headerActiveCount = wordAt(&header[4]);
    // An unknown version is measured with the current record size.
    const std::size_t recordSize = RecordSizeOfVersion(formatVersion);

    // An announced count of zero is refused, so the readers may assume at least one record.
    if (announced == 0)
        return failure(DatabaseReadStatus::NoRecords, QStringLiteral("Die Datei enthält keine Datensätze."));
    if (headerActiveCount > announced)
        return failure(DatabaseReadStatus::ActiveCountTooLarge,
                       QStringLiteral("Der Dateikopf ist beschädigt: er nennt %1 nicht gelöschte Datensätze "
                                      "bei nur %2 Datensätzen.")
                           .arg(headerActiveCount)
                           .arg(announced));
    // Sizes are checked before the records are allocated, so a lying header costs nothing.
    if (!device.isSequential()) {
        // Integer division drops a trailing partial record: 2.5 records' worth of bytes counts as
        // 2. The max keeps a position past the end from giving a negative count.
        const qint64 available =
            std::max<qint64>(0, device.size() - device.pos()) / static_cast<qint64>(recordSize);
        // Streams skip this check; if their data is too short, the read fails later with
        // ReadFailed.
        if (available < announced)
            return failure(DatabaseReadStatus::Truncated,
                           QStringLiteral("Die Datei ist unvollständig: der Dateikopf nennt %1 Datensätze, "
                                          "die Datei enthält aber nur %2.")
                               .arg(announced)
                               .arg(available));
    }
    DatabaseReadResult result;
    result.formatVersion = formatVersion;
    result.headerActiveCount = headerActiveCount;
    // recordCount is set only on success; on failure it keeps the caller's value.
    recordCount = announced;
    return result;
}

}  // namespace

std::size_t RecordSizeOfVersion(Word formatVersion)
{
    switch (formatVersion) {
    case 1:
        return kVersion1RecordSize;
    case 2:
        return kVersion2RecordSize;
    default:
        return kStudentRecordSize;
    }
}

Word CountActiveRecords(const std::vector<StudentRecord>& records)
{
    return static_cast<Word>(std::count_if(records.begin(), records.end(), [](const StudentRecord& record) {
        return record.aktiv != kDeleted;
    }));
}

DatabaseReadResult ReadDatabaseHeader(QIODevice& device, std::size_t& recordCount)
{
    std::array<char, kDatabaseHeaderSize> header{};
    // checkedHeader measures the remaining size from the device position, which stands right after
    // the header here.
    if (!readHeader(device, header))
        return failure(DatabaseReadStatus::HeaderTooShort, kHeaderTooShort);
    return checkedHeader(header, device, recordCount);
}

DatabaseReadResult ReadDatabase(QIODevice& device, const RecordProgress& progress, ContentStamper* stamper)
{
    std::array<char, kDatabaseHeaderSize> header{};
    if (!readHeader(device, header))
        return failure(DatabaseReadStatus::HeaderTooShort, kHeaderTooShort);
    // The header goes to the stamper first, so the stamp starts at byte 0 of the file.
    if (stamper)
        stamper->add(QByteArrayView(header.data(), static_cast<qsizetype>(header.size())));
    std::size_t recordCount = 0;
    DatabaseReadResult result = checkedHeader(header, device, recordCount);
    if (!result.ok())
        return result;
    const Word formatVersion = result.formatVersion;
    // recordsEnd is the file offset just after the last record; stampTheRest starts there and
    // inWrittenForm compares the file size with it.
    const qint64 recordsEnd = static_cast<qint64>(kDatabaseHeaderSize) +
                              static_cast<qint64>(recordCount * RecordSizeOfVersion(formatVersion));
    bool complete = false;
    // Versions 1 and 2 are read record by record on every kind of device; the current and unknown
    // versions choose their path by whether the device can seek.
    if (formatVersion == 1 || formatVersion == 2) {
        result.records.resize(recordCount);
        complete = readOlderRecords(device, result.records, RecordSizeOfVersion(formatVersion),
                                    formatVersion == 1 ? ConvertVersion1Record : ConvertVersion2Record,
                                    progress, stamper);
    } else if (!device.isSequential()) {
        complete = readCurrentRecordsFromEnd(device, result.records, recordCount, progress, stamper);
    } else {
        result.records.resize(recordCount);
        complete = readCurrentRecords(device, result.records, progress, stamper);
    }
    // Without a stamper, bytes after the last record are never read.
    if (!complete || (stamper && !stampTheRest(device, recordsEnd, *stamper)))
        return failure(DatabaseReadStatus::ReadFailed, kReadFailed);

    result.activeCount = CountActiveRecords(result.records);
    // The reserved header bytes are 6..19.
    const bool reservedZero =
        std::all_of(header.begin() + 6, header.end(), [](char byte) { return byte == 0; });
    // True only when the file has the layout writing produces: current version, a seekable device
    // whose size ends at the last record, zero reserved bytes and a header active count that
    // matches the records.
    result.inWrittenForm = formatVersion == kCurrentDatabaseVersion && !device.isSequential() &&
                           device.size() == recordsEnd && reservedZero &&
                           result.headerActiveCount == result.activeCount;
    return result;
}

DatabaseReadResult ReadDatabaseFile(const QString& path, const RecordProgress& progress,
                                    std::optional<FileStamp>* stamp)
{
    QFile file(path);
    if (!OpenRegularFileForReading(file))
        return failure(DatabaseReadStatus::CannotOpen, kCannotOpen);
    ContentStamper stamper;
    // The stamper is used only when a stamp is asked for.
    DatabaseReadResult result = ReadDatabase(file, progress, stamp ? &stamper : nullptr);
    // On failure *stamp is left unchanged.
    if (stamp && result.ok()) {
        *stamp = stamper.stamp();
        (*stamp)->modified = QFileInfo(path).lastModified();
    }
    return result;
}

DatabaseReadResult VisitDatabaseFile(const QString& path, const RecordVisitor& visit)
{
    QFile file(path);
    if (!OpenRegularFileForReading(file))
        return failure(DatabaseReadStatus::CannotOpen, kCannotOpen);
    std::size_t recordCount = 0;
    // Only the header is read up front; the records are never held in memory all at once.
    DatabaseReadResult result = ReadDatabaseHeader(file, recordCount);
    if (!result.ok())
        return result;

    // The file holds the records last to first: the chunks are read from its end towards the
    // header, each chunk's records handed over from its end.
    const std::size_t recordSize = RecordSizeOfVersion(result.formatVersion);
    const RecordTaker take = takerOfVersion(result.formatVersion);
    std::vector<char> chunk(kVisitedChunkRecords * recordSize);
    // One record object is reused and overwritten for every record.
    StudentRecord record{};
    std::size_t active = 0;
    for (std::size_t begin = 0; begin < recordCount; begin += kVisitedChunkRecords) {
        const std::size_t count = std::min(kVisitedChunkRecords, recordCount - begin);
        // With 150 records, begin 0 reads stored records 86..149, begin 64 reads 22..85 and begin
        // 128 reads 0..21.
        const std::size_t offset = kDatabaseHeaderSize + (recordCount - begin - count) * recordSize;
        const std::size_t bytes = count * recordSize;
        if (!readAt(file, static_cast<qint64>(offset), chunk.data(), static_cast<qint64>(bytes)))
            return failure(DatabaseReadStatus::ReadFailed, kReadFailed);
        for (std::size_t i = 0; i < count; ++i) {
            // i = 0 takes the record stored last in the chunk, which is record number `begin` in
            // memory order.
            take(chunk.data() + (count - 1 - i) * recordSize, record);
            if (record.aktiv != kDeleted)
                ++active;
            visit(begin + i, record);
        }
    }
    // Only the active count is updated; the header's count is left as read.
    result.activeCount = static_cast<Word>(active);
    return result;
}

namespace {

constexpr auto kRecordBytes = static_cast<qsizetype>(sizeof(StudentRecord));
// Sixteen records are gathered for each write.
constexpr qsizetype kChunkBytes = 16 * kRecordBytes;

bool fitsTheFormat(const std::vector<StudentRecord>& records)
{
    // Zero records are refused because the reader rejects an empty file; more than kMaxRecords
    // cannot be announced in the header Word.
    return !records.empty() && records.size() <= kMaxRecords;
}

QByteArray headerOf(std::size_t recordCount, Word activeCount)
{
    // Zero reserved bytes let a later read find the file in written form.
    QByteArray header(static_cast<qsizetype>(kDatabaseHeaderSize), '\0');  // reserved Words zero
    putWord(header.data() + 0, kCurrentDatabaseVersion);
    // The cast cannot lose digits, because fitsTheFormat has already limited the count.
    putWord(header.data() + 2, static_cast<Word>(recordCount));
    putWord(header.data() + 4, activeCount);
    return header;
}

// The header, then the records last to first, a few at a time: the file is never held whole.
// Every piece written is also handed to `stamper`, when there is one.
bool writeDatabase(QIODevice& device, const std::vector<StudentRecord>& records, Word activeCount,
                   const RecordProgress& progress, ContentStamper* stamper)
{
    // Every piece is written first and then stamped, so the stamp covers exactly the bytes
    // written, in file order.
    const auto put = [&](const QByteArray& bytes) {
        if (!WriteAll(device, bytes))
            return false;
        if (stamper)
            stamper->add(bytes);
        return true;
    };
    if (!put(headerOf(records.size(), activeCount)))
        return false;
    QByteArray chunk;
    chunk.reserve(kChunkBytes);
    std::size_t written = 0;
    // Records are written last to first, the order the readers expect.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        chunk.append(reinterpret_cast<const char*>(&*record), kRecordBytes);
        // A chunk is written once 16 records have gathered or at the last record: 40 records go
        // out as 16, 16 and 8.
        if (chunk.size() >= kChunkBytes || record + 1 == records.rend()) {
            if (!put(chunk))
                return false;
            written += static_cast<std::size_t>(chunk.size() / kRecordBytes);
            // resize(0) keeps the reserved capacity for the next chunk.
            chunk.resize(0);
            if (progress)
                progress(written, records.size());
        }
    }
    return true;
}

}  // namespace

QByteArray EncodeDatabase(const std::vector<StudentRecord>& records, Word activeCount)
{
    // An empty array means the records do not fit the format.
    if (!fitsTheFormat(records))
        return {};
    QByteArray bytes = headerOf(records.size(), activeCount);
    bytes.reserve(bytes.size() + static_cast<qsizetype>(records.size()) * kRecordBytes);
    for (auto record = records.rbegin(); record != records.rend(); ++record)
        bytes.append(reinterpret_cast<const char*>(&*record), kRecordBytes);
    return bytes;
}

bool WriteDatabaseFile(const QString& path, const std::vector<StudentRecord>& records, Word activeCount,
                       QString* errorString, const RecordProgress& progress, FileStamp* written,
                       const WriteRules& rules)
{
    if (!fitsTheFormat(records)) {
        if (errorString)
            *errorString = QStringLiteral("Die Datenbank hat keine oder zu viele Datensätze.");
        return false;
    }
    ContentStamper stamper;
    // The writing is handed over as a callback; if it returns false, the whole write fails.
    const bool ok = WriteFileAtomically(
        path,
        [&](QIODevice& device) {
            return writeDatabase(device, records, activeCount, progress, written ? &stamper : nullptr);
        },
        errorString, rules);
    // The stamp is filled only when the write succeeded and one was asked for.
    if (ok && written)
        *written = stamper.stamp();
    return ok;
}

}  // namespace velmora
