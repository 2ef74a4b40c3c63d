#include "TextFile.h"

#include "CodePage.h"

#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace ui {

namespace {

// Takes the reason before cancelling, which clears it.
QString cancelWith(QSaveFile& file, const QString& reason)
{
    file.cancelWriting();
    return reason;
}

} // namespace

std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size())
        return cancelWith(file, file.errorString());
    // A small payload stays in Qt's buffer until commit(), and commit() renames even when its
    // own flush fails (Qt 6.4): a full disk would put an empty or cut file in place of the
    // earlier one. So the bytes go to the disk here, where a failure can still cancel.
    if (!file.flush())
        return cancelWith(file, file.errorString());
    // And they reach the medium before the rename makes them the file: Qt's own sync ignores
    // its failure.
    if (::fsync(file.handle()) != 0)
        return cancelWith(file, QString::fromLocal8Bit(std::strerror(errno)));
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> writeWindows1251File(const QString& path, const QString& text)
{
    return writeFileAtomically(path, toWindows1251(text));
}

} // namespace ui
