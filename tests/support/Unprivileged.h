#pragma once

// Runs a check as a user without special rights: the superuser may write any file whatever its
// permissions say, so a test of a write-protected file must not run as the superuser.

#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace velmora::testing {

// The outcome of a check run unprivileged: its answer, or why it could not be run (the test is
// then skipped with that reason).
struct UnprivilegedRun {
    bool passed = false;
    std::optional<std::string> notRun;
};

// Runs `check` in this process when it runs without special rights; as the superuser, in a child
// process that gives them up for the user "nobody" (id 65534) first. `folder` is opened to that
// user (mode 0777) so that the check can write into it.
UnprivilegedRun RunUnprivileged(const QString& folder, const std::function<bool()>& check);

}  // namespace velmora::testing
