#pragma once

// A disk whose sync fails (EIO, as a dying USB stick or a network share reports it) for the span
// of a scope: the test program's own fdatasync and fsync stand in for the system's, so the real
// write path runs and meets the failure where it would meet it on such a disk.

namespace velmora::testing {

enum class FailingSyncOf { Files, Folders };

class FailingSync {
public:
    explicit FailingSync(FailingSyncOf what);
    ~FailingSync();
    FailingSync(const FailingSync&) = delete;
    FailingSync& operator=(const FailingSync&) = delete;
};

}  // namespace velmora::testing
