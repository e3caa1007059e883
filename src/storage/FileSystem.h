#pragma once

// The operating-system calls behind the one write path and the careful readers, behind one small
// interface so that FileIo and the lock file stay free of platform code. Functions that fail
// leave the system's error number in errno.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace velmora::fs {

// An open file descriptor, closed when it goes out of scope.
class Handle {
public:
    Handle() = default;
    explicit Handle(int descriptor) : descriptor_(descriptor) {}
    Handle(Handle&& other) noexcept : descriptor_(other.release()) {}
    Handle& operator=(Handle&& other) noexcept;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle();

    bool isOpen() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }
    int release();
    // Closes now; false (errno set) when the system reports a late write error.
    bool close();

private:
    int descriptor_ = -1;
};

enum class OpenForReading { Opened, Missing, NotARegularFile, Failed };

// Opens `path` for reading without ever blocking: a FIFO or a device is refused before anything is
// read from it. Links are followed.
OpenForReading OpenRegularFile(const QString& path, Handle& handle);

// Whether `path` itself is a link (a symbolic link, or a junction where the system has them).
bool IsLink(const QString& path);

// Whether this process may change the existing file at `path` by its own permissions (the
// folder's permissions aside).
bool MayWrite(const QString& path);

// What tells one file from every other on the machine, whatever path leads to it.
struct FileId {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    bool operator==(const FileId&) const = default;
};

// The identity of the file at `path`, links followed; nothing when there is none.
std::optional<FileId> IdentityOf(const QString& path);

// Whether `path` names a device rather than a file: a FIFO, socket or device file on POSIX; on
// Windows the names the system reserves in every folder ("NUL", "con.txt", "COM1") and the device
// namespace "\\.\". Such a path is neither read nor replaced.
bool NamesADevice(const QString& path);

// The size of an open file.
std::optional<std::int64_t> FileSize(const Handle& handle);

// A new, empty file "`prefix`XXXXXX" (six random characters), readable by the owner only and
// locked by this process (where the file system has locks) until it is closed. The chosen path
// comes back in `path`.
Handle CreateLockedTemporaryFile(const QString& prefix, QString& path);

// Gives the file the mode, owner (where the system allows) and group of the file at `model`; a new
// file gets the mode a newly created file would get.
void TakeOverAccess(const Handle& handle, const QString& model);

// Copies what is left to read of `source` into `target` from their current places, by the
// system where it can: a clone of the blocks where the file system shares them, else a copy
// within the kernel; the bytes pass through this process only where neither is offered. False
// (errno set) when reading or writing fails.
bool CopyContent(const Handle& source, const Handle& target);

// Writes the file's data to the disk; false when the device reports a failure.
bool SyncFile(const Handle& handle);

// Writes the folder's entries (a rename in it) to the disk; false when the device reports a
// failure. File systems that cannot sync a folder count as success.
bool SyncFolder(const QString& folder);

// Atomically replaces `target` by `source`.
bool RenameOver(const QString& source, const QString& target);

bool RemoveFile(const QString& path);

// Removes the regular file at `path` when no process holds the lock CreateLockedTemporaryFile
// took on it (its writer is gone).
bool RemoveWhenUnlocked(const QString& path);

// The longest file name (in bytes) the folder accepts.
int LongestName(const QString& folder);

// Creates `path` with `bytes` unless it exists; false (errno EEXIST) when it does.
bool CreateExclusively(const QString& path, const QByteArray& bytes);

// Fills the standard streams the program was started without (closed stdin, stdout or stderr),
// so that no file the program opens later takes their numbers and receives what is meant for
// them: stdin and stderr with the null device, stdout with a pipe without a reader, so that
// every write to it fails. True when stdout was closed.
bool FillClosedStandardStreams();

// The program's command line as the system gave it, before any application object exists: the
// local 8-bit encoding here, the wide command line on Windows (where `argv` loses what the
// code page cannot hold).
QStringList ProgramArguments(int argc, char* argv[]);

// The standard output and error carry exactly the bytes the program writes, so that its output is
// the same on every platform (Windows' C runtime would write each "\n" as "\r\n").
void WriteStandardStreamsUnchanged();

// The error number of the write to a standard stream that just failed: errno, and on Windows EPIPE
// for a pipe without a reader, which the C runtime reports only as a vague failure.
int FailedStreamWriteError();

// A write to a pipe whose reader is gone fails with an error number (EPIPE) instead of ending
// the process, so that a command-line program reports it.
void ReportBrokenPipesAsWriteErrors();

// While it lives, what the process writes to its standard error goes nowhere: around a library
// that prints notices of its own there instead of returning them.
class SilencedStandardError {
public:
    SilencedStandardError();
    ~SilencedStandardError();
    SilencedStandardError(const SilencedStandardError&) = delete;
    SilencedStandardError& operator=(const SilencedStandardError&) = delete;

private:
    int saved_ = -1;  // the standard error to restore, -1 when nothing was redirected
};

// Whether a process with this id runs on this machine.
bool ProcessRuns(std::int64_t processId);
std::int64_t CurrentProcessId();
QString CurrentUserName();

}  // namespace velmora::fs
