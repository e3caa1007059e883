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
#include <vector>

#include "data/StudentRecord.h"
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

    bool ok() const { return status == DatabaseReadStatus::Ok; }
};

// Told after each chunk of a read or write how many of the file's records are done.
using RecordProgress = std::function<void(std::size_t done, std::size_t total)>;

// Reads a whole database from `device` (open for reading). Sizes are checked before anything is
// allocated; bytes after the last record are ignored.
DatabaseReadResult ReadDatabase(QIODevice& device, const RecordProgress& progress = {});
DatabaseReadResult ReadDatabaseFile(const QString& path, const RecordProgress& progress = {});

// The file image in version 3: header with zero reserved Words, records last to first.
// Fewer than 1 or more than 65535 records give an empty array.
QByteArray EncodeDatabase(const std::vector<StudentRecord>& records, Word activeCount);

// Writes the file image atomically, a few records at a time: an existing file is replaced
// whole. False (with the reason) when it cannot be written. `written`, when given, receives the
// stamp of the bytes written (no modification time), taken while they stream to the file.
bool WriteDatabaseFile(const QString& path, const std::vector<StudentRecord>& records, Word activeCount,
                       QString* errorString = nullptr, const RecordProgress& progress = {},
                       FileStamp* written = nullptr);

// Number of records whose aktiv is not 2.
Word CountActiveRecords(const std::vector<StudentRecord>& records);

}  // namespace velmora
