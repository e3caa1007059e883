#pragma once

// What no regular file is, and a writer's hold on its temporary file, as each platform has them.

#include <QString>
#include <QtGlobal>
#include <vector>

#include "support/TemporaryFolder.h"

namespace velmora::testing {

struct SpecialFile {
    const char* what;
    QString path;
};

// Paths in (or beside) the folder that name no regular file: on POSIX a FIFO without a writer
// and a link to an endless device, on Windows the device names the system reserves in every
// folder and its device namespace. A reader must return at once and read nothing from them, a
// writer must not replace them.
std::vector<SpecialFile> MakeSpecialFiles(const TemporaryFolder& folder);

// A path that names a device, not a file: "/dev/zero" on POSIX, the device name "NUL" in `folder`
// on Windows.
QString DevicePath(const QString& folder);

// Holds the file as a writer at work holds its temporary file (the lock a crashed writer no
// longer holds), for the span of a scope.
class WriterHold {
public:
    explicit WriterHold(const QString& path);
    ~WriterHold();
    WriterHold(const WriterHold&) = delete;
    WriterHold& operator=(const WriterHold&) = delete;

    bool held() const { return handle_ != -1; }

private:
    qintptr handle_ = -1;  // the file descriptor, or the Windows handle
};

}  // namespace velmora::testing
