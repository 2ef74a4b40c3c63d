#pragma once

#include <QString>
#include <optional>

namespace core {

// Writes the bytes to the file, replacing any file of that name only once all of them are on
// disk and synced. Returns the reason, in Bulgarian for the user, when they could not be
// written; then any earlier file of that name is left as it was.
std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& bytes);

// Writes the text as a Windows-1251 file, replacing any file of that name only once the
// whole text is on disk. Returns the reason when it could not be written; then any earlier
// file of that name is left as it was.
std::optional<QString> writeWindows1251File(const QString& path, const QString& text);

} // namespace core
