#pragma once

// The student database file (.ORK): a 20-byte header (format version, record count, count of
// non-deleted records, seven reserved Words) followed by the records in reverse database order.
// Versions 1 (6368-byte records) and 2 (6752 bytes) are read and converted; version 3
// (6784 bytes, the StudentRecord itself) is read and written.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "data/StudentRecord.h"
#include "storage/FileIo.h"
#include "storage/FileStamp.h"

namespace velmora {

inline constexpr std::size_t kDatabaseHeaderSize = 20;
inline constexpr Word kCurrentDatabaseVersion = 3;

// Record size of a format version; every version other than 1 and 2 has 6784-byte records.
std::size_t RecordSizeOfVersion(Word formatVersion);

enum class DatabaseReadStatus {
    Ok,
    CannotOpen,           // the file cannot be opened for reading
    HeaderTooShort,       // fewer than 20 bytes
    NoRecords,            // the header announces zero records
    ActiveCountTooLarge,  // more non-deleted records announced than records
    Truncated,            // fewer complete records than announced
    ReadFailed,           // the device failed while reading
};

struct DatabaseReadResult {
    DatabaseReadStatus status = DatabaseReadStatus::Ok;
    QString errorText;  // German description of the damage; empty on success

    Word formatVersion = 0;
    Word headerActiveCount = 0;  // as the header states it
    // Counted from the records: the number whose aktiv is not 2. The header's count is only
    // checked against the record count; when it disagrees with the records, the records win.
    Word activeCount = 0;
    std::vector<StudentRecord> records;  // database order; empty unless ok()
    // The file holds exactly what WriteDatabaseFile writes for these records (the current
    // version, the header's count right, its reserved Words zero, nothing after the last
    // record): a copy of its bytes is a copy of the records.
    bool inWrittenForm = false;

    bool ok() const { return status == DatabaseReadStatus::Ok; }
};

// Told after each chunk of a read or write how many of the file's records are done.
using RecordProgress = std::function<void(std::size_t done, std::size_t total)>;

// Reads and checks the header at the device's position: the status and reason of a damaged
// header, or Ok with the format version and the header's count (no records yet); `recordCount`
// then holds the number of records announced, which the device was found to hold.
DatabaseReadResult ReadDatabaseHeader(QIODevice& device, std::size_t& recordCount);

// Reads a whole database from `device` (open for reading, at its start). Sizes are checked
// before anything is allocated; bytes after the last record are ignored. Every byte read is
// handed to `stamper`, when there is one: the stamp of the content is taken in the same pass.
DatabaseReadResult ReadDatabase(QIODevice& device, const RecordProgress& progress = {},
                                ContentStamper* stamper = nullptr);
// The file at `path`; `stamp`, when given, receives the stamp of the file as it was read.
DatabaseReadResult ReadDatabaseFile(const QString& path, const RecordProgress& progress = {},
                                    std::optional<FileStamp>* stamp = nullptr);

// For work that needs one student at a time (the tool's test run): every record in database
// order with its index, a scratch copy the visitor may change.
using RecordVisitor = std::function<void(std::size_t index, StudentRecord& record)>;

// Reads the database file at `path` a chunk at a time, never whole, and hands every record to
// `visit`; older versions are converted on the way in. The result is that of
// ReadDatabaseFile without the records: status and reason, format version, the header's count
// and the count of non-deleted records. A file damaged before its first record is refused before
// any visit; one that fails to read further on ends with ReadFailed after the records before the
// damage were visited.
DatabaseReadResult VisitDatabaseFile(const QString& path, const RecordVisitor& visit);

// The file image in version 3: header with zero reserved Words, records last to first.
// Fewer than 1 or more than 65535 records give an empty array.
QByteArray EncodeDatabase(const std::vector<StudentRecord>& records, Word activeCount);

// Writes the file image atomically, a few records at a time: an existing file is replaced
// whole. False (with the reason) when it cannot be written. `written`, when given, receives the
// stamp of the bytes written (no modification time), taken while they stream to the file.
bool WriteDatabaseFile(const QString& path, const std::vector<StudentRecord>& records, Word activeCount,
                       QString* errorString = nullptr, const RecordProgress& progress = {},
                       FileStamp* written = nullptr, const WriteRules& rules = {});

// Number of records whose aktiv is not 2.
Word CountActiveRecords(const std::vector<StudentRecord>& records);

}  // namespace velmora
