// The file descriptor behind fs::Handle, alike on every platform (on Windows a descriptor of the
// C runtime that owns the system's handle).

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

#include "storage/FileSystem.h"

namespace velmora::fs {

namespace {

int closeDescriptor(int descriptor)
{
#ifdef Q_OS_WIN
    return ::_close(descriptor);
#else
    return ::close(descriptor);
#endif
}

}  // namespace

Handle& Handle::operator=(Handle&& other) noexcept
{
    if (this != &other) {
        close();
        descriptor_ = other.release();
    }
    return *this;
}

Handle::~Handle()
{
    close();
}

int Handle::release()
{
    const int descriptor = descriptor_;
    descriptor_ = -1;
    return descriptor;
}

bool Handle::close()
{
    if (descriptor_ < 0)
        return true;
    // The descriptor is gone after closing whatever that reports; it is never closed twice.
    return closeDescriptor(release()) == 0;
}

}  // namespace velmora::fs
