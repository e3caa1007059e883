#include <QtGlobal>

#ifdef Q_OS_WIN

#include <aclapi.h>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "storage/FileSystem.h"

namespace velmora::fs {

namespace {

// The longest name of a file in a folder (NTFS, exFAT, FAT with long names).
constexpr qsizetype kLongestName = 255;

// The system's error of the last failed call as an error number, so that FileIo's German
// reasons serve both platforms.
int errorNumberOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        return ENOENT;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    // Another program holds the file open without sharing it (an editor, a virus scanner).
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EBUSY;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILE_TOO_LARGE:
        return EFBIG;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        return EPIPE;
    default:
        return EIO;
    }
}

void takeLastError()
{
    errno = errorNumberOf(::GetLastError());
}

// The path as the wide-character API takes it: absolute, with backslashes, and with the "\\?\"
// prefix, which lifts the limit of 260 characters (the prefix also turns off the system's own
// clean-up of the path, so the path is cleaned first).
std::wstring native(const QString& path)
{
    QString absolute = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (absolute.startsWith(QLatin1String("\\\\?\\")) || absolute.startsWith(QLatin1String("\\\\.\\")))
        return absolute.toStdWString();
    if (absolute.startsWith(QLatin1String("\\\\")))
        absolute = QStringLiteral("\\\\?\\UNC\\") + absolute.mid(2);
    else
        absolute.prepend(QStringLiteral("\\\\?\\"));
    return absolute.toStdWString();
}

HANDLE systemHandle(const Handle& handle)
{
    return reinterpret_cast<HANDLE>(::_get_osfhandle(handle.get()));
}

// A C runtime descriptor owning the system handle, as the rest of the program (and QFile) uses.
Handle adopt(HANDLE file, int flags)
{
    if (file == INVALID_HANDLE_VALUE) {
        takeLastError();
        return Handle();
    }
    const int descriptor = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), flags | _O_BINARY);
    if (descriptor < 0) {
        ::CloseHandle(file);
        errno = EMFILE;
    }
    return Handle(descriptor);
}

// The basic facts of an open file; false when it is not a regular file on a disk.
bool isRegularFile(HANDLE file)
{
    if (::GetFileType(file) != FILE_TYPE_DISK)
        return false;
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(file, &information))
        return false;
    return (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

QString randomLetters(int count)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString letters;
    for (int i = 0; i < count; ++i)
        letters += QLatin1Char(kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters) - 1)]);
    return letters;
}

}  // namespace

// The names the system resolves to a device in every folder, with any extension ("NUL",
// "C:\Daten\con.txt", "COM1"), and the device namespace "\\.\": never a file.
bool NamesADevice(const QString& path)
{
    const QString clean = QDir::fromNativeSeparators(path);
    if (clean.startsWith(QLatin1String("//./")) ||
        clean.startsWith(QLatin1String("//?/GLOBALROOT"), Qt::CaseInsensitive))
        return true;
    QString base = clean.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    while (base.endsWith(QLatin1Char(' ')) || base.endsWith(QLatin1Char(':')))
        base.chop(1);
    static const QStringList kDevices = {
        QStringLiteral("CON"),    QStringLiteral("PRN"),     QStringLiteral("AUX"),   QStringLiteral("NUL"),
        QStringLiteral("CONIN$"), QStringLiteral("CONOUT$"), QStringLiteral("CLOCK$")};
    if (kDevices.contains(base))
        return true;
    return base.size() == 4 &&
           (base.startsWith(QLatin1String("COM")) || base.startsWith(QLatin1String("LPT"))) &&
           base[3] >= QLatin1Char('1') && base[3] <= QLatin1Char('9');
}

OpenForReading OpenRegularFile(const QString& path, Handle& handle)
{
    // A device is refused by its name before it is opened: opening one may already wait or act
    // (a printer port, the console).
    if (NamesADevice(path))
        return OpenForReading::NotARegularFile;
    // Others may go on reading, writing, renaming and deleting the file while it is read, as on
    // POSIX; a save of the same file is not held up by a reader.
    const HANDLE file = ::CreateFileW(native(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        errno = errorNumberOf(error);
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return OpenForReading::Missing;
        // A folder cannot be opened without backup semantics: it is there, but not a file.
        if (error == ERROR_ACCESS_DENIED && QFileInfo(path).isDir())
            return OpenForReading::NotARegularFile;
        return OpenForReading::Failed;
    }
    if (!isRegularFile(file)) {
        ::CloseHandle(file);
        return OpenForReading::NotARegularFile;
    }
    Handle opened = adopt(file, _O_RDONLY);
    if (!opened.isOpen())
        return OpenForReading::Failed;
    handle = std::move(opened);
    return OpenForReading::Opened;
}

bool IsLink(const QString& path)
{
    // A reparse point is a link when it is a symbolic link or a junction (a mount point); other
    // reparse points (cloud placeholders, deduplicated files) are the files themselves.
    const HANDLE file = ::CreateFileW(
        native(path).c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    FILE_ATTRIBUTE_TAG_INFO tag{};
    const bool link =
        ::GetFileInformationByHandleEx(file, FileAttributeTagInfo, &tag, sizeof tag) &&
        (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
        (tag.ReparseTag == IO_REPARSE_TAG_SYMLINK || tag.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT);
    ::CloseHandle(file);
    return link;
}

bool MayWrite(const QString& path)
{
    // The write protection of the file refuses every writer; its access list is asked by opening
    // the file for writing, which changes nothing. Others may hold it open meanwhile: a file
    // another program uses is still the user's to change, and the write reports that case itself.
    const std::wstring name = native(path);
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        takeLastError();
        return false;
    }
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        errno = EACCES;
        return false;
    }
    const HANDLE file =
        ::CreateFileW(name.c_str(), FILE_WRITE_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        errno = errorNumberOf(error);
        return error != ERROR_ACCESS_DENIED;
    }
    ::CloseHandle(file);
    return true;
}

std::optional<FileId> IdentityOf(const QString& path)
{
    // The volume's serial number and the file's index on it; links are followed (no
    // FILE_FLAG_OPEN_REPARSE_POINT), folders open with backup semantics.
    const HANDLE file = ::CreateFileW(native(path).c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        takeLastError();
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = ::GetFileInformationByHandle(file, &information);
    if (!known)
        takeLastError();
    ::CloseHandle(file);
    if (!known)
        return std::nullopt;
    return FileId{information.dwVolumeSerialNumber,
                  (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
}

std::optional<std::int64_t> FileSize(const Handle& handle)
{
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(systemHandle(handle), &size)) {
        takeLastError();
        return std::nullopt;
    }
    return static_cast<std::int64_t>(size.QuadPart);
}

Handle CreateLockedTemporaryFile(const QString& prefix, QString& path)
{
    // Opened without sharing: while the writer has it open nobody else can open it (to read it
    // half written, or to remove it: the lock RemoveWhenUnlocked() tests). The lock goes with the
    // handle, so the file of a crashed writer is found unlocked. WRITE_DAC lets TakeOverAccess()
    // give it the permissions of the file it replaces.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = prefix + randomLetters(6);
        const HANDLE file = ::CreateFileW(native(candidate).c_str(), GENERIC_READ | GENERIC_WRITE | WRITE_DAC,
                                          0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_FILE_EXISTS)
            continue;
        Handle handle = adopt(file, 0);
        if (handle.isOpen())
            path = candidate;
        return handle;
    }
    errno = EEXIST;
    return Handle();
}

void TakeOverAccess(const Handle& handle, const QString& model)
{
    // The new file starts with the permissions it inherits from the folder, as any new file
    // there. Replacing a file keeps its attributes and its own permission entries.
    const std::wstring modelPath = native(model);
    const DWORD attributes = ::GetFileAttributesW(modelPath.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return;
    const HANDLE file = systemHandle(handle);
    FILE_BASIC_INFO basic{};
    if (::GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic)) {
        // Not the write protection: a protected file is never replaced (the rename refuses it).
        const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                           FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        basic.FileAttributes = (attributes & kept) != 0 ? (attributes & kept) : FILE_ATTRIBUTE_NORMAL;
        ::SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic);
    }
    PACL access = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetNamedSecurityInfoW(modelPath.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                nullptr, &access, nullptr, &descriptor) == ERROR_SUCCESS) {
        ::SetSecurityInfo(file, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, access, nullptr);
        ::LocalFree(descriptor);
    }
}

bool CopyContent(const Handle& source, const Handle& target)
{
    // CopyFileEx works on names and makes its own target; the target here is the open temporary
    // file of an atomic write, locked until it replaces the file. The bytes go from handle to
    // handle, a large piece at a time.
    std::vector<char> buffer(1 << 20);
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(systemHandle(source), buffer.data(), static_cast<DWORD>(buffer.size()), &got,
                        nullptr)) {
            takeLastError();
            return false;
        }
        if (got == 0)
            return true;
        DWORD put = 0;
        if (!::WriteFile(systemHandle(target), buffer.data(), got, &put, nullptr) || put != got) {
            takeLastError();
            return false;
        }
    }
}

bool SyncFile(const Handle& handle)
{
    if (::FlushFileBuffers(systemHandle(handle)))
        return true;
    takeLastError();
    return false;
}

bool SyncFolder(const QString& folder)
{
    // Nothing to do: RenameOver() moves with MOVEFILE_WRITE_THROUGH, which returns only once the
    // new entry is on the disk, and Windows offers no sync of a folder's entries of its own.
    Q_UNUSED(folder);
    return true;
}

bool RenameOver(const QString& source, const QString& target)
{
    // A name longer than the file systems allow (255 UTF-16 units) is said as such; the systems
    // differ in the error they give for it (Wine: that the folder is missing).
    if (QFileInfo(target).fileName().size() > kLongestName) {
        errno = ENAMETOOLONG;
        return false;
    }
    if (::MoveFileExW(native(source).c_str(), native(target).c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    takeLastError();
    return false;
}

bool RemoveFile(const QString& path)
{
    if (::DeleteFileW(native(path).c_str()))
        return true;
    takeLastError();
    return false;
}

bool RemoveWhenUnlocked(const QString& path)
{
    // Opening without sharing fails while the writer holds the file; once open, the file is
    // deleted through this very handle, so no writer can take it in between. A link is not
    // followed: the link itself would be the file removed, and it is none of ours.
    const HANDLE file = ::CreateFileW(native(path).c_str(), GENERIC_READ | DELETE, 0, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        takeLastError();
        return false;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    const bool removed =
        isRegularFile(file) && ::GetFileInformationByHandle(file, &information) &&
        (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0 &&
        ::SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
    ::CloseHandle(file);
    return removed;
}

int LongestName(const QString& folder)
{
    wchar_t volume[MAX_PATH + 1] = {};
    DWORD longest = 0;
    if (::GetVolumePathNameW(native(folder).c_str(), volume, MAX_PATH + 1) &&
        ::GetVolumeInformationW(volume, nullptr, 0, nullptr, &longest, nullptr, nullptr, 0) && longest > 0)
        return static_cast<int>(longest);
    return 255;
}

bool CreateExclusively(const QString& path, const QByteArray& bytes)
{
    const HANDLE file =
        ::CreateFileW(native(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        takeLastError();
        return false;
    }
    DWORD written = 0;
    bool complete =
        ::WriteFile(file, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        written == static_cast<DWORD>(bytes.size()) && ::FlushFileBuffers(file);
    if (!complete)
        takeLastError();
    const int error = errno;
    complete = ::CloseHandle(file) && complete;
    if (!complete) {
        RemoveFile(path);
        errno = error;
    }
    return complete;
}

SilencedStandardError::SilencedStandardError()
{
    // The C runtime's descriptor 2 is what a library's fprintf(stderr) writes to; the runtime DLL
    // is shared by the program and the libraries, so redirecting it reaches them all.
    std::fflush(stderr);
    const int nowhere = ::_open("NUL", _O_WRONLY | _O_NOINHERIT);
    if (nowhere < 0)
        return;
    saved_ = ::_dup(2);
    if (saved_ >= 0 && ::_dup2(nowhere, 2) != 0) {
        ::_close(saved_);
        saved_ = -1;
    }
    ::_close(nowhere);
}

SilencedStandardError::~SilencedStandardError()
{
    if (saved_ < 0)
        return;
    std::fflush(stderr);
    ::_dup2(saved_, 2);
    ::_close(saved_);
}

QStringList ProgramArguments(int argc, char* argv[])
{
    // argv holds what the ANSI code page can; the wide command line holds every name.
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    QStringList arguments;
    if (!wide) {
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        return arguments;
    }
    for (int i = 0; i < count; ++i)
        arguments << QString::fromWCharArray(wide[i]);
    LocalFree(wide);
    return arguments;
}

bool FillClosedStandardStreams()
{
    // A program started without a standard stream has no handle behind the C runtime's
    // descriptor. The runtime keeps the numbers 0 to 2 for the standard streams, so no file the
    // program opens takes them; they are filled as on POSIX all the same, so that stdout fails
    // every write with the same error and stdin and stderr read and write nothing.
    const auto closed = [](int descriptor) {
        const intptr_t handle = ::_get_osfhandle(descriptor);
        return handle == -1 || handle == -2 || handle == 0;
    };
    const bool inputClosed = closed(0);
    const bool outputClosed = closed(1);
    const bool errorClosed = closed(2);
    const auto fill = [](int descriptor, int opened) {
        if (opened < 0)
            return;
        ::_dup2(opened, descriptor);  // also makes it the process's standard handle
        ::_close(opened);
    };
    if (inputClosed)
        fill(0, ::_open("NUL", _O_RDONLY | _O_BINARY));
    if (outputClosed) {
        // A pipe whose reader is gone at once: every write fails.
        HANDLE reader = nullptr;
        HANDLE writer = nullptr;
        if (::CreatePipe(&reader, &writer, nullptr, 0)) {
            ::CloseHandle(reader);
            const int descriptor =
                ::_open_osfhandle(reinterpret_cast<intptr_t>(writer), _O_WRONLY | _O_BINARY);
            if (descriptor < 0)
                ::CloseHandle(writer);
            fill(1, descriptor);
        }
    }
    if (errorClosed)
        fill(2, ::_open("NUL", _O_WRONLY | _O_BINARY));
    return outputClosed;
}

void WriteStandardStreamsUnchanged()
{
    std::fflush(stdout);
    std::fflush(stderr);
    ::_setmode(1, _O_BINARY);
    ::_setmode(2, _O_BINARY);
}

int FailedStreamWriteError()
{
    const DWORD error = ::GetLastError();
    return error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE ? EPIPE : errno;
}

void ReportBrokenPipesAsWriteErrors()
{
    // Nothing to change: Windows ends no process for writing to a pipe without a reader, the
    // write itself fails (ERROR_NO_DATA) and the program reports it.
}

bool ProcessRuns(std::int64_t processId)
{
    if (processId <= 0 || processId > std::int64_t(MAXDWORD))
        return false;
    const HANDLE process =
        ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, static_cast<DWORD>(processId));
    if (process == nullptr)
        return ::GetLastError() == ERROR_ACCESS_DENIED;  // there, but another user's
    // A process that ended stays openable while someone holds a handle to it: it runs only while
    // it is not yet signalled.
    const bool runs = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    ::CloseHandle(process);
    return runs;
}

std::int64_t CurrentProcessId()
{
    return ::GetCurrentProcessId();
}

QString CurrentUserName()
{
    wchar_t name[256 + 1] = {};
    DWORD length = 256 + 1;
    if (::GetUserNameW(name, &length) && length > 0)
        return QString::fromWCharArray(name, int(length) - 1);
    return qEnvironmentVariable("USERNAME");
}

}  // namespace velmora::fs

#endif
