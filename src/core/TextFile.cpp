#include "TextFile.h"

#include "CodePage.h"

#include <QSaveFile>

namespace core {

std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        // commit() would clear the error, so take it now.
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> writeWindows1251File(const QString& path, const QString& text)
{
    return writeFileAtomically(path, toWindows1251(text));
}

} // namespace core
