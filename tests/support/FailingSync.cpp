#include "support/FailingSync.h"

#include <QtGlobal>

// The program's sync calls are POSIX's here; Windows has no such stand-in.
#ifdef Q_OS_UNIX

#include <dlfcn.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<bool> failFiles{false};
std::atomic<bool> failFolders{false};

using SyncCall = int (*)(int);

SyncCall systemCall(const char* name)
{
    return reinterpret_cast<SyncCall>(dlsym(RTLD_NEXT, name));
}

bool isFolder(int descriptor)
{
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

int failingOr(int descriptor, SyncCall real)
{
    const bool fail = isFolder(descriptor) ? failFolders.load() : failFiles.load();
    if (fail) {
        errno = EIO;
        return -1;
    }
    return real(descriptor);
}

}  // namespace

// The program's calls resolve to these definitions of the test executable.
extern "C" int fdatasync(int descriptor)
{
    static const SyncCall real = systemCall("fdatasync");
    return failingOr(descriptor, real);
}

extern "C" int fsync(int descriptor)
{
    static const SyncCall real = systemCall("fsync");
    return failingOr(descriptor, real);
}

namespace velmora::testing {

FailingSync::FailingSync(FailingSyncOf what)
{
    (what == FailingSyncOf::Files ? failFiles : failFolders) = true;
}

FailingSync::~FailingSync()
{
    failFiles = false;
    failFolders = false;
}

}  // namespace velmora::testing

#endif
