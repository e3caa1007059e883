#include "support/FileAccess.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace velmora::testing {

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
    const gid_t other = status.st_gid == kOtherGroup ? 0 : kOtherGroup;
    const bool groupGiven = ::chown(native.constData(), static_cast<uid_t>(-1), other) == 0;
    EXPECT_TRUE(statusOf(path, status)) << native.constData();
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
    if (!access.ownGroup && status.st_gid != access.group)
        return ::testing::AssertionFailure() << copy.toStdString() << " belongs to group " << status.st_gid
                                             << " instead of " << access.group;
    return ::testing::AssertionSuccess();
}

}  // namespace velmora::testing
