#pragma once

#include <QFile>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace testing_support {

// Keeps a test from hanging on a named pipe: if the work it guards has not finished within a
// generous while, it opens the pipe for writing and closes it again, which lets a reader
// stuck in opening or reading it go on, and the test then fails on fired() instead of
// hanging for good. A reader that never waits is never noticed.
class PipeWatchdog
{
public:
    explicit PipeWatchdog(const QString& pipe) : m_pipe(QFile::encodeName(pipe))
    {
        m_thread = std::thread([this] { watch(); });
    }
    ~PipeWatchdog() { finish(); }
    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;

    // The guarded work is over; whether the watchdog had to step in.
    bool finish()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        if (m_thread.joinable())
            m_thread.join();
        return m_fired;
    }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::seconds(30), [this] { return m_done; }))
            return;
        // Succeeds only while someone has the pipe open for reading or waits to.
        const int fd = ::open(m_pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            m_fired = true;
            ::close(fd);
        }
    }

    QByteArray m_pipe;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    bool m_fired = false;
    std::thread m_thread;
};

} // namespace testing_support
