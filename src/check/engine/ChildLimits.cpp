#include "ChildLimits.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace check {

namespace {

// The unprivileged user a lesson that runs as root starts the pupil's processes as.
constexpr uid_t kNobody = 65534;

bool runsAsRoot()
{
    return ::geteuid() == 0;
}

uid_t childUser()
{
    return runsAsRoot() ? kNobody : ::geteuid();
}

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

// Leaves root for "nobody", or ends the child: it must not run with root's rights.
void leaveRoot()
{
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
        ::_exit(127);
}

} // namespace

void confineChild(QProcess& process, const ChildLimits& limits)
{
    const pid_t lesson = ::getpid();
    const bool asRoot = runsAsRoot();
    process.setChildProcessModifier([limits, lesson, asRoot] {
        ::setpgid(0, 0);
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
        if (limits.processes > 0) {
            const auto count = static_cast<rlim_t>(limits.processes);
            setLimit(RLIMIT_NPROC, count, count);
        }
        if (asRoot)
            leaveRoot();
#ifdef __linux__
        // A lesson that ends at once (its "Изход") must not leave a sleeping program behind.
        // Set after leaving root, which clears it.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != lesson)
            ::_exit(127);
#endif
        closeInheritedOnExec();
    });
}

bool handOver(const QString& path)
{
    if (!runsAsRoot())
        return true;
    if (::chown(QFile::encodeName(path).constData(), kNobody, kNobody) != 0)
        return false;
    // "nobody" must also pass through every folder above it.
    for (QDir folder = QFileInfo(path).absoluteDir(); !folder.isRoot(); folder.cdUp()) {
        const QFileInfo above(folder.path());
        if (above.ownerId() != kNobody && !above.permission(QFile::ExeOther))
            return false;
    }
    return true;
}

qint64 processCap(qint64 room)
{
    const uid_t user = childUser();
    qint64 running = 0;
    const QDir processes(QStringLiteral("/proc"));
    for (const QString& pid : processes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (pid.front().isDigit() && QFileInfo(processes.filePath(pid)).ownerId() == user)
            running += QDir(QStringLiteral("/proc/%1/task").arg(pid))
                           .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                           .size();
    }
    return running + room;
}

void killGroup(qint64 leader)
{
    if (leader > 0)
        ::kill(-static_cast<pid_t>(leader), SIGKILL);
}

} // namespace check
