/*
 * Remembers the database file last read or written: its absolute path, its stamp and its lock.
 * Paths are made absolute before every comparison, so relative and absolute spellings of the same
 * file match.
 */
#include "commands/OpenedDatabaseFile.h"

#include <QFileInfo>

namespace velmora {

namespace {

QString absolute(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

}  // namespace

void OpenedDatabaseFile::forget()
{
    path_.clear();
    stamp_.reset();
    lock_.reset();
    readOnly_ = false;
}

void OpenedDatabaseFile::remember(const QString& path, std::optional<FileStamp> stamp)
{
    path_ = absolute(path);
    stamp_ = std::move(stamp);
}

std::optional<QDateTime> OpenedDatabaseFile::changedSince(const QString& path) const
{
    // Without a stamp, or for a different file, no change is reported.
    if (!stamp_ || absolute(path) != path_)
        return std::nullopt;
    const std::optional<FileStamp> now = FileStamp::Take(path);
    // A file that cannot be stamped now also counts as unchanged.
    if (!now || now->sameContentAs(*stamp_))
        return std::nullopt;
    return now->modified;
}

bool OpenedDatabaseFile::holdsLockOf(const QString& path) const
{
    return lock_ && absolute(lock_->databasePath()) == absolute(path);
}

}  // namespace velmora
