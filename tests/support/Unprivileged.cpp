/*
 * Runs a check without superuser rights: an ordinary process calls it directly, while the
 * superuser forks a child that switches to the nobody group and user before calling it. The
 * child's exit code carries the result back: 0 passed, 1 failed, 2 rights not given up, which
 * becomes a skip reason.
 */
#include "support/Unprivileged.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#endif

namespace velmora::testing {

#ifdef Q_OS_UNIX

namespace {

constexpr uid_t kNobody = 65534;

}  // namespace

UnprivilegedRun RunUnprivileged(const QString& folder, const std::function<bool()>& check)
{
    if (::geteuid() != 0)
        return {check(), std::nullopt};
    // Opened before the fork so that the child, once it is nobody, can still write into the
    // folder.
    if (::chmod(QFile::encodeName(folder).constData(), 0777) != 0)
        return {false, "the folder cannot be opened to the unprivileged user"};
    const pid_t child = ::fork();
    if (child < 0)
        return {false, "no child process for the unprivileged user"};
    if (child == 0) {
        // Groups first: once the user id is given up, nothing else may change.
        const gid_t group = kNobody;
        const bool dropped = ::setgroups(1, &group) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
        ::_exit(!dropped ? 2 : check() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return {false, "the unprivileged check did not end normally"};
    if (WEXITSTATUS(status) == 2)
        return {false, "the superuser's rights cannot be given up here"};
    return {WEXITSTATUS(status) == 0, std::nullopt};
}

#else

UnprivilegedRun RunUnprivileged(const QString&, const std::function<bool()>& check)
{
    return {check(), std::nullopt};
}

#endif

}  // namespace velmora::testing
