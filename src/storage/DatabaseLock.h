#pragma once

// The lock file beside an open database ("NAME.ORK.lock"): who has the file open (user, machine,
// process) and since when. A second copy of the program, on this machine or through a shared
// folder, sees it and can warn before two people change the same file. A lock of a process that
// no longer runs on this machine is stale and taken over. The lock belongs to the file, not to the
// path it was opened by: every path to the same file (through a linked folder, say) finds the
// same lock file, named after the file's real path (shortened where the folder's longest name
// requires it).

#include <QDateTime>
#include <QString>
#include <optional>

namespace velmora {

struct LockOwner {
    QString user;
    QString machine;
    qint64 process = 0;
    QDateTime since;
};

// What an attempt to lock a database gave: the lock, or who holds it, or neither (the folder does
// not take a lock file, e.g. a read-only medium: the file is used without lock).
struct LockAttempt;

class DatabaseLock {
public:
    // The lock file of a database file.
    static QString LockFileOf(const QString& databasePath);

    // Takes the lock of `databasePath` unless a running process holds it.
    static LockAttempt Acquire(const QString& databasePath);
    // Takes the lock whoever holds it: the person chose to open the file anyway. Nothing (and
    // the German reason in `reason`) when the lock file cannot be written.
    static std::optional<DatabaseLock> TakeOver(const QString& databasePath, QString* reason = nullptr);

    DatabaseLock(DatabaseLock&& other) noexcept;
    DatabaseLock& operator=(DatabaseLock&& other) noexcept;
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;
    // Removes the lock file, unless another copy took it over in the meantime.
    ~DatabaseLock();

    const QString& databasePath() const { return databasePath_; }
    // Whether the lock file still says this lock (nobody took it over in the meantime).
    bool stillHeld() const;

private:
    DatabaseLock(QString databasePath, QByteArray content);
    void release();

    QString databasePath_;
    QByteArray content_;  // what this lock wrote; the file is removed only while it still says so
};

struct LockAttempt {
    std::optional<DatabaseLock> lock;
    std::optional<LockOwner> heldBy;  // empty fields when the lock file cannot be read
    // Neither lock nor holder although the folder takes files: why no lock could be made.
    QString problem;
};

}  // namespace velmora
