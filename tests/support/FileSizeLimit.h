#pragma once

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

// Runs the body in a child process that may write files of at most maxFileSize bytes, as on a
// nearly full disk: a write beyond that fails (the signal the system would send instead is
// ignored). Returns the body's result, or -1 when the child did not end by itself.
inline int runWithFileSizeLimit(rlim_t maxFileSize, const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{maxFileSize, maxFileSize};
        // _exit: the child must not run the test program's exit handlers or flush its output.
        ::_exit(::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? body() : 125);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace testing_support
