#include <QtGlobal>

#ifdef Q_OS_UNIX

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#ifdef __linux__
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "storage/FileSystem.h"

namespace velmora::fs {

namespace {

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// A call that an arriving signal interrupted is repeated.
template <class Call> auto retried(Call call)
{
    decltype(call()) result = 0;
    do {
        result = call();
    } while (result == -1 && errno == EINTR);
    return result;
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

OpenForReading OpenRegularFile(const QString& path, Handle& handle)
{
    // O_NONBLOCK: opening a FIFO without a writer must not wait for one.
    Handle opened(
        retried([&] { return ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }));
    if (!opened.isOpen())
        return errno == ENOENT || errno == ENOTDIR ? OpenForReading::Missing : OpenForReading::Failed;
    struct stat status {};
    if (::fstat(opened.get(), &status) != 0)
        return OpenForReading::Failed;
    if (!S_ISREG(status.st_mode))
        return OpenForReading::NotARegularFile;
    const int flags = ::fcntl(opened.get(), F_GETFL);
    if (flags == -1 || ::fcntl(opened.get(), F_SETFL, flags & ~O_NONBLOCK) == -1)
        return OpenForReading::Failed;
    handle = std::move(opened);
    return OpenForReading::Opened;
}

bool IsLink(const QString& path)
{
    struct stat status {};
    return ::lstat(native(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

bool MayWrite(const QString& path)
{
    return ::faccessat(AT_FDCWD, native(path).constData(), W_OK, AT_EACCESS) == 0;
}

std::optional<FileId> IdentityOf(const QString& path)
{
    struct stat status {};
    if (::stat(native(path).constData(), &status) != 0)
        return std::nullopt;
    return FileId{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

bool NamesADevice(const QString& path)
{
    struct stat status {};
    if (::stat(native(path).constData(), &status) != 0)
        return false;
    return S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) || S_ISFIFO(status.st_mode) ||
           S_ISSOCK(status.st_mode);
}

std::optional<std::int64_t> FileSize(const Handle& handle)
{
    struct stat status {};
    if (::fstat(handle.get(), &status) != 0)
        return std::nullopt;
    return static_cast<std::int64_t>(status.st_size);
}

Handle CreateLockedTemporaryFile(const QString& prefix, QString& path)
{
    QByteArray name = native(prefix + QStringLiteral("XXXXXX"));
    Handle handle(::mkostemp(name.data(), O_CLOEXEC));
    if (!handle.isOpen())
        return handle;
    path = QFile::decodeName(name);
    // The lock tells a later save that this file belongs to a writer at work; it goes with the
    // process, so the file of a crashed writer is found unlocked. A file system without locks
    // (some network shares) writes without one: nobody can lock the file then, so nobody
    // removes it either.
    (void)retried([&] { return ::flock(handle.get(), LOCK_EX | LOCK_NB); });
    return handle;
}

void TakeOverAccess(const Handle& handle, const QString& model)
{
    struct stat status {};
    if (::stat(native(model).constData(), &status) != 0) {
        ::fchmod(handle.get(), newFileMode());
        return;
    }
    // Owner and group first: changing them clears the set-id bits. Only the superuser may give a
    // file away; everybody else keeps at least the group, where they belong to it.
    if (::fchown(handle.get(), status.st_uid, status.st_gid) != 0)
        (void)::fchown(handle.get(), static_cast<uid_t>(-1), status.st_gid);
    ::fchmod(handle.get(), status.st_mode & 07777);
}

namespace {

// The bytes through this process, a large piece at a time.
bool copyThroughBuffer(const Handle& source, const Handle& target)
{
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t got = retried([&] { return ::read(source.get(), buffer.data(), buffer.size()); });
        if (got <= 0)
            return got == 0;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = retried(
                [&] { return ::write(target.get(), buffer.data() + done, static_cast<size_t>(got - done)); });
            if (put <= 0) {
                if (put == 0)
                    errno = ENOSPC;
                return false;
            }
            done += put;
        }
    }
}

}  // namespace

bool CopyContent(const Handle& source, const Handle& target)
{
#ifdef __linux__
    // A whole-file clone applies to a target still empty only, with the source read from its start.
    if (::lseek(source.get(), 0, SEEK_CUR) == 0 && ::ioctl(target.get(), FICLONE, source.get()) == 0)
        return ::lseek(target.get(), 0, SEEK_END) >= 0 && ::lseek(source.get(), 0, SEEK_END) >= 0;
    for (;;) {
        const ssize_t copied = retried(
            [&] { return ::copy_file_range(source.get(), nullptr, target.get(), nullptr, 1 << 30, 0); });
        if (copied == 0)
            return true;
        if (copied < 0) {
            // Files on different or older file systems: the bytes go through this process.
            if (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL)
                break;
            return false;
        }
    }
#endif
    return copyThroughBuffer(source, target);
}

bool SyncFile(const Handle& handle)
{
    return retried([&] { return ::fdatasync(handle.get()); }) == 0;
}

bool SyncFolder(const QString& folder)
{
    Handle handle(
        retried([&] { return ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    // A folder that may be written but not read cannot be synced; that is no failure of the disk.
    if (!handle.isOpen())
        return errno == EACCES || errno == EPERM;
    if (retried([&] { return ::fsync(handle.get()); }) == 0)
        return true;
    return errno == EINVAL || errno == ENOTSUP;
}

bool RenameOver(const QString& source, const QString& target)
{
    return ::rename(native(source).constData(), native(target).constData()) == 0;
}

bool RemoveFile(const QString& path)
{
    return ::unlink(native(path).constData()) == 0;
}

bool RemoveWhenUnlocked(const QString& path)
{
    Handle handle(::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW));
    struct stat status {};
    if (!handle.isOpen() || ::fstat(handle.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    if (::flock(handle.get(), LOCK_EX | LOCK_NB) != 0)
        return false;
    return RemoveFile(path);
}

int LongestName(const QString& folder)
{
    const long longest = ::pathconf(native(folder).constData(), _PC_NAME_MAX);
    return longest > 0 ? static_cast<int>(longest) : 255;
}

bool CreateExclusively(const QString& path, const QByteArray& bytes)
{
    Handle handle(retried([&] {
        return ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, newFileMode());
    }));
    if (!handle.isOpen())
        return false;
    const bool written = ::write(handle.get(), bytes.constData(), static_cast<std::size_t>(bytes.size())) ==
                             static_cast<ssize_t>(bytes.size()) &&
                         SyncFile(handle) && handle.close();
    if (!written) {
        const int error = errno;
        RemoveFile(path);
        errno = error;
    }
    return written;
}

SilencedStandardError::SilencedStandardError()
{
    std::fflush(stderr);
    const Handle nowhere(::open("/dev/null", O_WRONLY | O_CLOEXEC));
    if (!nowhere.isOpen())
        return;
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ >= 0 && ::dup2(nowhere.get(), STDERR_FILENO) < 0) {
        ::close(saved_);
        saved_ = -1;
    }
}

SilencedStandardError::~SilencedStandardError()
{
    if (saved_ < 0)
        return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
}

QStringList ProgramArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

bool FillClosedStandardStreams()
{
    const auto closed = [](int descriptor) { return ::fcntl(descriptor, F_GETFD) == -1 && errno == EBADF; };
    const bool inputClosed = closed(STDIN_FILENO);
    const bool outputClosed = closed(STDOUT_FILENO);
    const bool errorClosed = closed(STDERR_FILENO);
    // The lowest free numbers are taken in order, so each stream gets its own.
    if (inputClosed)
        (void)::open("/dev/null", O_RDONLY);
    if (outputClosed) {
        // The reader goes at once: every write fails with EPIPE.
        int ends[2] = {-1, -1};
        if (::pipe(ends) == 0) {
            if (ends[1] == STDOUT_FILENO) {
                ::close(ends[0]);
            } else {
                ::dup2(ends[1], STDOUT_FILENO);  // closes the reader when it got number 1
                ::close(ends[1]);
                if (ends[0] != STDOUT_FILENO)
                    ::close(ends[0]);
            }
        }
    }
    if (errorClosed && ::fcntl(STDERR_FILENO, F_GETFD) == -1)
        (void)::open("/dev/null", O_WRONLY);
    return outputClosed;
}

void WriteStandardStreamsUnchanged()
{
    // Nothing to change: POSIX streams have no text mode.
}

int FailedStreamWriteError()
{
    return errno;
}

void ReportBrokenPipesAsWriteErrors()
{
    ::signal(SIGPIPE, SIG_IGN);
}

bool ProcessRuns(std::int64_t processId)
{
    if (processId <= 0)
        return false;
    return ::kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
}

std::int64_t CurrentProcessId()
{
    return ::getpid();
}

QString CurrentUserName()
{
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_name != nullptr)
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::fromLocal8Bit(qgetenv("USER"));
}

}  // namespace velmora::fs

#endif
