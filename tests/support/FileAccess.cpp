/*
 * Gives a test file restricted access and checks that a copy of it ends up with the same access.
 * MakePrivate changes the file, reads back what the system actually set and returns that as a
 * FileAccess; HasAccess later compares a copy against it. On Windows the access is one file
 * attribute; elsewhere it is the mode 0600 and, where the user may change it, a group other than
 * the file's own.
 */
#include "support/FileAccess.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>

#include <string>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmora::testing {

#ifdef Q_OS_WIN

namespace {

// A private file kept out of the search index, an attribute a copy takes over (not the hidden one:
// the tests list the files they made).
constexpr DWORD kPrivateAttributes = FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

std::wstring native(const QString& path)
{
    // A wide string with backslashes, as the W functions of the Windows API take it.
    return QDir::toNativeSeparators(path).toStdWString();
}

DWORD attributesOf(const QString& path)
{
    return ::GetFileAttributesW(native(path).c_str());
}

}  // namespace

FileAccess MakePrivate(const QString& path)
{
    EXPECT_TRUE(::SetFileAttributesW(native(path).c_str(), kPrivateAttributes)) << path.toStdString();
    // Only the chosen bit is kept, so the mode is that bit when the system set it and zero
    // otherwise; the third field is true because no group is compared on Windows.
    return {static_cast<unsigned>(attributesOf(path) & kPrivateAttributes), 0, true};
}

::testing::AssertionResult HasAccess(const QString& copy, const FileAccess& access)
{
    const DWORD attributes = attributesOf(copy);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return ::testing::AssertionFailure() << copy.toStdString() << " is missing";
    // Other attributes of the copy, such as the archive bit, are masked out and do not count.
    if ((attributes & kPrivateAttributes) != access.mode)
        return ::testing::AssertionFailure()
               << copy.toStdString() << " has the attributes " << std::hex
               << (attributes & kPrivateAttributes) << " instead of " << access.mode;
    return ::testing::AssertionSuccess();
}

#else

namespace {

// The group most machines have besides the superuser's ("users").
constexpr gid_t kOtherGroup = 100;

bool statusOf(const QString& path, struct stat& status)
{
    return ::stat(QFile::encodeName(path).constData(), &status) == 0;
}

}  // namespace

FileAccess MakePrivate(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    EXPECT_EQ(::chmod(native.constData(), 0600), 0) << native.constData();
    struct stat status {};
    EXPECT_TRUE(statusOf(path, status)) << native.constData();
    // Picks a group that differs from the current one: a file in group 100 goes to 0, any other
    // file goes to 100.
    const gid_t other = status.st_gid == kOtherGroup ? 0 : kOtherGroup;
    // The owner is left as it is (-1); when the change fails, for example for a user outside the
    // target group, the group is not checked later.
    const bool groupGiven = ::chown(native.constData(), static_cast<uid_t>(-1), other) == 0;
    EXPECT_TRUE(statusOf(path, status)) << native.constData();
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the file
    // type.
    return {status.st_mode & 07777, status.st_gid, !groupGiven};
}

::testing::AssertionResult HasAccess(const QString& copy, const FileAccess& access)
{
    struct stat status {};
    if (!statusOf(copy, status))
        return ::testing::AssertionFailure() << copy.toStdString() << " is missing";
    if ((status.st_mode & 07777) != access.mode)
        return ::testing::AssertionFailure() << copy.toStdString() << " has mode " << std::oct
                                             << (status.st_mode & 07777) << " instead of " << access.mode;
    // The group is compared only when MakePrivate managed to change it.
    if (!access.ownGroup && status.st_gid != access.group)
        return ::testing::AssertionFailure() << copy.toStdString() << " belongs to group " << status.st_gid
                                             << " instead of " << access.group;
    return ::testing::AssertionSuccess();
}

#endif

}  // namespace velmora::testing
