/*
 * Looks at and reads filesystem entries with POSIX calls, so that links are not followed and pipes
 * are not waited on. entryAt classifies a path with lstat. readPlainFile checks that kind, opens
 * with O_NOFOLLOW and O_NONBLOCK, checks again with fstat on the open descriptor, and reads at
 * most the size seen then. renameToFreeName moves an entry only to an unoccupied name, with a
 * fallback for file systems that refuse renameat2's no-replace flag.
 */
#include "PlainFile.h"

#include "core/WriteFailure.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace journal {

namespace {

EntryKind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return EntryKind::RegularFile;
    if (S_ISDIR(mode))
        return EntryKind::Folder;
    if (S_ISLNK(mode))
        return EntryKind::Link;
    if (S_ISFIFO(mode))
        return EntryKind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return EntryKind::Device;
    if (S_ISSOCK(mode))
        return EntryKind::Socket;
    return EntryKind::Unknown;
}

// Closes the descriptor however the reading ends.
class Descriptor
{
public:
    // The object takes the descriptor over; a negative value from a failed open is held but never
    // closed.
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

EntryKind entryAt(const QString& path)
{
    struct stat status
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0)
        return kindOf(status.st_mode);
    // A missing entry and a path component that is not a folder both mean nothing stands there;
    // any other lstat failure is Unknown.
    return errno == ENOENT || errno == ENOTDIR ? EntryKind::Nothing : EntryKind::Unknown;
}

QString kindName(EntryKind kind)
{
    switch (kind) {
    case EntryKind::RegularFile:
        return QStringLiteral("файл");
    case EntryKind::Folder:
        return QStringLiteral("папка");
    case EntryKind::Link:
        return QStringLiteral("символна връзка");
    case EntryKind::Pipe:
        return QStringLiteral("именуван канал");
    case EntryKind::Device:
        return QStringLiteral("устройство");
    case EntryKind::Socket:
        return QStringLiteral("сокет");
    case EntryKind::Nothing:
    case EntryKind::Unknown:
        break;
    }
    return QStringLiteral("нещо непознато");
}

PlainRead readPlainFile(const QString& path, qint64 largest)
{
    using enum PlainRead::Result;
    switch (entryAt(path)) {
    case EntryKind::Nothing:
        return {Missing, {}};
    case EntryKind::Unknown:
        return {Unreadable, {}};
    case EntryKind::RegularFile:
        break;
    // This covers folders, links, pipes, devices and sockets.
    default:
        return {NotAFile, {}};
    }
    // The entry may have been replaced since it was looked at: a link is not followed, a pipe
    // not waited for, and the open file is looked at again.
    const Descriptor file(::open(QFile::encodeName(path).constData(),
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return {errno == ELOOP ? NotAFile : errno == ENOENT ? Missing : Unreadable, {}};
    struct stat status
    {
    };
    if (::fstat(file.get(), &status) != 0)
        return {Unreadable, {}};
    // This catches an entry swapped for a pipe or device between lstat and open; O_NONBLOCK has
    // already kept open from waiting on it.
    if (!S_ISREG(status.st_mode))
        return {NotAFile, {}};
    // The size is checked before the buffer is allocated, so an oversized file never claims that
    // memory.
    if (status.st_size > largest)
        return {TooLarge, {}};

    // No more than the size the file had when opened: one growing meanwhile cannot make the
    // reading endless.
    QByteArray bytes(static_cast<qsizetype>(status.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t got =
            ::read(file.get(), bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        // A read interrupted by a signal is simply tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {Unreadable, {}};
        // An early end of file means the file shrank after fstat.
        if (got == 0)
            break;
        done += got;
    }
    // Drops the unfilled tail left when the file shrank.
    bytes.truncate(done);
    return {Read, bytes};
}

std::optional<QString> renameToFreeName(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // With RENAME_NOREPLACE the kernel fails with EEXIST rather than replace an existing target.
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return std::nullopt;
    // EINVAL and ENOSYS mean the flag or the call is unsupported; any other error is real and is
    // reported.
    if (errno != EINVAL && errno != ENOSYS)
        return core::moveFailureReason(errno);
    // A file system that cannot refuse to replace by itself: the name was free a moment ago.
    if (entryAt(to) != EntryKind::Nothing)
        return core::moveFailureReason(EEXIST);
    if (::rename(source.constData(), target.constData()) != 0)
        return core::moveFailureReason(errno);
    return std::nullopt;
}

} // namespace journal
