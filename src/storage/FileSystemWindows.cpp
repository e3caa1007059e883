#include <QtGlobal>

#ifdef Q_OS_WIN

#include <aclapi.h>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <string>

#include "storage/FileSystem.h"

namespace velmora::fs {

namespace {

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
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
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
