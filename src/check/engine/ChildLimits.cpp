#include "ChildLimits.h"

#include <QProcess>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace check {

namespace {

// Everything below runs in the child between fork and exec, so it may only make system calls:
// no allocation, no locks.

void setLimit(int resource, rlim_t soft, rlim_t hard)
{
    const rlimit limit{soft, hard};
    ::setrlimit(resource, &limit);
}

// Marks every descriptor above the standard three close-on-exec rather than closing it:
// QProcess keeps one open to learn whether exec failed, and it is close-on-exec already.
void closeInheritedOnExec()
{
#ifdef CLOSE_RANGE_CLOEXEC
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
#endif
    rlimit open{};
    ::getrlimit(RLIMIT_NOFILE, &open);
    const rlim_t last = open.rlim_cur < 65536 ? open.rlim_cur : 65536;
    for (rlim_t fd = 3; fd < last; ++fd)
        ::fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
}

} // namespace

void confineChild(QProcess& process, const ChildLimits& limits)
{
    const pid_t lesson = ::getpid();
    process.setChildProcessModifier([limits, lesson] {
        ::setpgid(0, 0);
#ifdef __linux__
        // A lesson that ends at once (its "Изход") must not leave a sleeping program behind.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != lesson)
            ::_exit(127);
#endif
        if (limits.cpuSeconds > 0) {
            // The soft limit sends SIGXCPU; a program that catches it gets SIGKILL a second later.
            const auto seconds = static_cast<rlim_t>(limits.cpuSeconds);
            setLimit(RLIMIT_CPU, seconds, seconds + 1);
        }
        if (limits.memoryBytes > 0) {
            const auto bytes = static_cast<rlim_t>(limits.memoryBytes);
            setLimit(RLIMIT_AS, bytes, bytes);
        }
        if (limits.fileBytes > 0) {
            const auto bytes = static_cast<rlim_t>(limits.fileBytes);
            setLimit(RLIMIT_FSIZE, bytes, bytes);
        }
        closeInheritedOnExec();
    });
}

void killGroup(qint64 leader)
{
    if (leader > 0)
        ::kill(-static_cast<pid_t>(leader), SIGKILL);
}

} // namespace check
