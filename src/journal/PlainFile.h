#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace journal {

// What stands at a path, seen without following a link.
enum class EntryKind { Nothing, Unknown, RegularFile, Folder, Link, Pipe, Device, Socket };

EntryKind entryAt(const QString& path);

// The kind in a Bulgarian word or two, as in "на мястото на файла има папка".
QString kindName(EntryKind kind);

// A regular file's bytes, read without following a link and without waiting for anyone:
// the kind is looked at before the file is opened and again on the open file.
struct PlainRead
{
    enum class Result { Read, Missing, NotAFile, TooLarge, Unreadable };
    Result result;
    QByteArray bytes;
};

PlainRead readPlainFile(const QString& path, qint64 largest);

// Gives the entry at `from` the name `to`, which must be free: nothing there is replaced.
// The reason, in Bulgarian, when it could not.
std::optional<QString> renameToFreeName(const QString& from, const QString& to);

} // namespace journal
