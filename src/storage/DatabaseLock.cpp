/*
 * Keeps the lock file beside a database. Acquire creates it exclusively, holding the user,
 * machine, process, start time and a random identifier, and the returned DatabaseLock keeps those
 * exact bytes. stillHeld compares the file's current bytes with them, so release, called from the
 * destructor and from move assignment, removes the file only while no other copy has rewritten it.
 * TakeOver replaces whatever lock file is there. A moved-from lock has empty content and never
 * removes anything.
 */
#include "storage/DatabaseLock.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>
#include <QUuid>
#include <cerrno>

#include "storage/FileIo.h"
#include "storage/FileSystem.h"

namespace velmora {

namespace {

// A larger lock file reads as TooLarge with no bytes, so its holder is reported with empty fields
// and is never judged stale.
constexpr qint64 kLargestLockFile = 4096;

QByteArray field(const char* name, const QString& value)
{
    return QByteArray(name) + '=' + value.toUtf8() + '\n';
}

QByteArray newLockContent()
{
    // The random identifier makes two contents differ even when user, machine, process and time
    // agree, so stillHeld notices a takeover made within the same second.
    return field("Benutzer", fs::CurrentUserName()) + field("Rechner", QSysInfo::machineHostName()) +
           field("Prozess", QString::number(fs::CurrentProcessId())) +
           field("Seit", QDateTime::currentDateTime().toString(Qt::ISODate)) +
           field("Kennung", QUuid::createUuid().toString(QUuid::WithoutBraces));
}

LockOwner ownerFrom(const QByteArray& content)
{
    LockOwner owner;
    // Lines without '=' and unknown names such as Kennung are skipped. A repeated name keeps its
    // last value, and an unparsable process becomes 0.
    for (const QByteArray& line : content.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray name = line.left(equals);
        const QString value = QString::fromUtf8(line.mid(equals + 1));
        if (name == "Benutzer")
            owner.user = value;
        else if (name == "Rechner")
            owner.machine = value;
        else if (name == "Prozess")
            owner.process = value.toLongLong();
        else if (name == "Seit")
            owner.since = QDateTime::fromString(value, Qt::ISODate);
    }
    return owner;
}

bool isStale(const LockOwner& owner)
{
    // A process number from another machine proves nothing here. A process of 0 (missing or
    // unparsable) never makes a lock stale.
    return owner.machine == QSysInfo::machineHostName() && owner.process > 0 &&
           !fs::ProcessRuns(owner.process);
}

}  // namespace

QString DatabaseLock::LockFileOf(const QString& databasePath)
{
    const QFileInfo info(databasePath);
    const QString canonical = info.canonicalFilePath();
    // The canonical path is empty while the database does not exist, so the absolute path stands
    // in for it.
    return PathWithSuffix(canonical.isEmpty() ? info.absoluteFilePath() : canonical, QStringLiteral(".lock"));
}

DatabaseLock::DatabaseLock(QString databasePath, QByteArray content)
    : databasePath_(std::move(databasePath)), content_(std::move(content))
{
}

DatabaseLock::DatabaseLock(DatabaseLock&& other) noexcept
    : databasePath_(std::move(other.databasePath_)), content_(std::move(other.content_))
{
    // Without this, the moved-from object's destructor could remove the lock file this object now
    // owns.
    other.content_.clear();
}

DatabaseLock& DatabaseLock::operator=(DatabaseLock&& other) noexcept
{
    if (this != &other) {
        // The lock held so far is given up first, or its file would stay behind.
        release();
        databasePath_ = std::move(other.databasePath_);
        content_ = std::move(other.content_);
        other.content_.clear();
    }
    return *this;
}

DatabaseLock::~DatabaseLock()
{
    release();
}

bool DatabaseLock::stillHeld() const
{
    if (content_.isEmpty())
        return false;
    const FileRead now = ReadRegularFile(LockFileOf(databasePath_), kLargestLockFile);
    // A missing, oversized or unreadable lock file counts as not held.
    return now.status == FileReadStatus::Read && now.bytes == content_;
}

void DatabaseLock::release()
{
    if (stillHeld())
        fs::RemoveFile(LockFileOf(databasePath_));
    content_.clear();
}

LockAttempt DatabaseLock::Acquire(const QString& databasePath)
{
    const QString lockFile = LockFileOf(databasePath);
    // Two rounds: a stale lock found in the first is removed and taken in the second.
    for (int round = 0; round < 2; ++round) {
        QByteArray content = newLockContent();
        if (fs::CreateExclusively(lockFile, content))
            return {DatabaseLock(databasePath, std::move(content)), std::nullopt, {}};
        // EEXIST means a lock file is already there. The value of errno is copied before any
        // further call can change it.
        if (errno != EEXIST) {
            // A medium or folder without write access takes no lock file: the file is used
            // without one, and a save there fails with its own message, as it does in a folder
            // that is gone.
            const int error = errno;
            if (error == EROFS || error == EACCES || error == EPERM || error == ENOENT || error == ENOTDIR)
                return {};
            return {std::nullopt, std::nullopt, WriteFailureReason(error, lockFile)};
        }
        const FileRead existing = ReadRegularFile(lockFile, kLargestLockFile);
        const LockOwner owner = ownerFrom(existing.bytes);
        if (existing.status == FileReadStatus::Read && isStale(owner)) {
            fs::RemoveFile(lockFile);
            continue;
        }
        return {std::nullopt, owner, {}};
    }
    // Reached only when a stale lock turned up in both rounds, for example because removing it
    // failed. It is reported as held by an unknown owner.
    return {std::nullopt, LockOwner{}, {}};
}

std::optional<DatabaseLock> DatabaseLock::TakeOver(const QString& databasePath, QString* reason)
{
    QByteArray content = newLockContent();
    // The old holder's stillHeld now fails, so its release leaves this lock file in place.
    if (!WriteFileAtomically(LockFileOf(databasePath), content, reason))
        return std::nullopt;
    return DatabaseLock(databasePath, std::move(content));
}

}  // namespace velmora
