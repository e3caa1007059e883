#include "commands/database/OpenedDatabaseFile.h"

#include <QFileInfo>

#include "storage/FileSystem.h"

namespace velmora {

namespace {

QString absolute(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

// Whether two paths lead to the same file: the same file on the disk, or the same path to a
// file that does not exist (yet).
bool sameFile(const QString& one, const QString& other)
{
    const std::optional<fs::FileId> first = fs::IdentityOf(one);
    const std::optional<fs::FileId> second = fs::IdentityOf(other);
    if (first || second)
        return first == second;
    return absolute(one) == absolute(other);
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
    if (!stamp_ || !isRemembered(path))
        return std::nullopt;
    const std::optional<FileStamp> now = FileStamp::Take(path);
    if (!now || now->sameContentAs(*stamp_))
        return std::nullopt;
    return now->modified;
}

bool OpenedDatabaseFile::holdsLockOf(const QString& path) const
{
    return lock_ && sameFile(lock_->databasePath(), path);
}

bool OpenedDatabaseFile::isRemembered(const QString& path) const
{
    return !path_.isEmpty() && sameFile(path_, path);
}

}  // namespace velmora
