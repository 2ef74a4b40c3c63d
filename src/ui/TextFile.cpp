#include "TextFile.h"

#include "CodePage.h"

#include <QSaveFile>

namespace ui {

std::optional<QString> writeWindows1251File(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray bytes = toWindows1251(text);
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

} // namespace ui
