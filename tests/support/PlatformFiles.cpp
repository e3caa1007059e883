/*
 * Gives the tests paths that name no regular file and an exclusive hold on a file, with one branch
 * for Windows and one for POSIX that define the same three things. WriterHold keeps -1 when it
 * could not take the hold, so held() reports failure and the destructor releases only what was
 * taken.
 */
#include "support/PlatformFiles.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QFile>

namespace velmora::testing {

#ifdef Q_OS_WIN

std::vector<SpecialFile> MakeSpecialFiles(const TemporaryFolder& folder)
{
    return {{"NUL in the folder", folder.file(QStringLiteral("NUL"))},
            {"con.txt (the console)", folder.file(QStringLiteral("con.txt"))},
            {"a serial port", folder.file(QStringLiteral("COM1"))},
            {"the device namespace", QStringLiteral("\\\\.\\NUL")}};
}

QString DevicePath(const QString& folder)
{
    return folder + QStringLiteral("/NUL");
}

WriterHold::WriterHold(const QString& path)
{
    // No sharing: nobody else can open the file while it is held.
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A failed open stores -1, so held() is false and the destructor closes nothing.
    handle_ = reinterpret_cast<qintptr>(file);  // INVALID_HANDLE_VALUE is -1
}

WriterHold::~WriterHold()
{
    if (held())
        CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

#else

std::vector<SpecialFile> MakeSpecialFiles(const TemporaryFolder& folder)
{
    const QString fifo = folder.file(QStringLiteral("FIFO"));
    // Nothing opens the write end, so a blocking open for reading of this path would wait for a
    // writer.
    EXPECT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = folder.file(QStringLiteral("Null"));
    // Reads through this link never reach an end of file.
    EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    return {{"a FIFO without a writer", fifo}, {"a link to /dev/zero", zero}};
}

QString DevicePath(const QString&)
{
    return QStringLiteral("/dev/zero");
}

WriterHold::WriterHold(const QString& path)
{
    // O_CLOEXEC keeps the descriptor, and with it the lock, out of programs started from the test.
    const int descriptor = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    // LOCK_NB makes this fail at once when another descriptor already holds the lock; the
    // descriptor is then closed and handle_ stays -1.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor);
        return;
    }
    handle_ = descriptor;
}

WriterHold::~WriterHold()
{
    // Closing the descriptor also drops its flock lock.
    if (held())
        close(static_cast<int>(handle_));
}

#endif

}  // namespace velmora::testing
