#pragma once

// The database file the session works on, as the program last read or wrote it, and the lock
// that tells other copies of the program it is open. Owned by the Session; the commands of the
// "Datei" menu keep it up to date.

#include <QDateTime>
#include <QString>
#include <optional>

#include "storage/DatabaseLock.h"
#include "storage/FileStamp.h"

namespace velmora {

class OpenedDatabaseFile {
public:
    // The data are no longer those of a file (a new database): no stamp, no lock.
    void forget();
    // The file at `path` holds the session's data: read (stamp taken before reading, so that a
    // change during the read counts as a change) or written just now.
    void remember(const QString& path, std::optional<FileStamp> stamp);
    // The modification time of the file at `path` when its content is no longer what the session
    // read or wrote; nothing when it is unchanged, gone, or not the remembered file.
    std::optional<QDateTime> changedSince(const QString& path) const;

    const std::optional<FileStamp>& stamp() const { return stamp_; }

    // The lock, when the session holds one (its own file, or one taken over).
    void keepLock(std::optional<DatabaseLock> lock) { lock_ = std::move(lock); }
    // Whether the session holds the lock of the file at `path`, whatever path leads to it.
    bool holdsLockOf(const QString& path) const;
    // Whether the session's lock is still its own (no other copy took it over).
    bool lockStillHeld() const { return lock_ && lock_->stillHeld(); }
    // Whether `path` leads to the remembered file.
    bool isRemembered(const QString& path) const;

    // Opened for reading only: every save to this file, by whatever path, is refused.
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

private:
    QString path_;
    std::optional<FileStamp> stamp_;
    std::optional<DatabaseLock> lock_;
    bool readOnly_ = false;
};

}  // namespace velmora
