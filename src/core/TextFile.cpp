#include "TextFile.h"

#include "CodePage.h"
#include "WriteFailure.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <unistd.h>

namespace core {

namespace {

// Why the file could not be opened for writing. Qt's reasons mislead here ("Existing file …
// is not writable" on a read-only file system as well), so ask the system what is in the way.
QString openFailure(const QString& path, int errorAtOpen)
{
    const QFileInfo file(path);
    if (file.isDir())
        return writeFailureReason(EISDIR);
    if (!QFileInfo(file.absolutePath()).isDir())
        return writeFailureReason(ENOENT, Refused::Folder);
    if (file.exists() && ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        return writeFailureReason(errno, Refused::File);
    if (::access(QFile::encodeName(file.absolutePath()).constData(), W_OK | X_OK) != 0)
        return writeFailureReason(errno, Refused::Folder);
    return writeFailureReason(errorAtOpen, Refused::Folder);
}

// Cancelling clears the error, so the reason is taken before.
QString cancelFor(QSaveFile& file, int systemError)
{
    file.cancelWriting();
    return writeFailureReason(systemError);
}

} // namespace

std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    // Qt keeps only the text of a system error; the number is taken right after each step.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return openFailure(path, errno);
    if (file.write(bytes) != bytes.size())
        return cancelFor(file, errno);
    // A small payload stays in Qt's buffer until commit(), and commit() renames even when its
    // own flush fails (Qt 6.4): a full disk would put an empty or cut file in place of the
    // earlier one. So the bytes go to the disk here, where a failure can still cancel.
    if (!file.flush())
        return cancelFor(file, errno);
    // And they reach the medium before the rename makes them the file: Qt's own sync ignores
    // its failure.
    if (::fsync(file.handle()) != 0)
        return cancelFor(file, errno);
    if (!file.commit())
        return writeFailureReason(errno, Refused::Folder);
    return std::nullopt;
}

std::optional<QString> writeWindows1251File(const QString& path, const QString& text)
{
    return writeFileAtomically(path, toWindows1251(text));
}

} // namespace core
