#include "WriteFailure.h"

#include <cerrno>
#include <cstring>

namespace core {

namespace {

QString shortReason(int systemError, Refused refused, const QString& general)
{
    switch (systemError) {
    case ENOSPC:
        return QStringLiteral("Няма свободно място на диска");
    case EDQUOT:
        return QStringLiteral("Изчерпано е мястото на диска, което ви е отредено");
    case EFBIG:
        return QStringLiteral("Файлът е твърде голям за диска");
    case EROFS:
        return QStringLiteral("Файловата система е само за четене");
    case EACCES:
    case EPERM:
        return refused == Refused::Folder ? QStringLiteral("Нямате права за запис в папката")
                                          : QStringLiteral("Файлът е защитен срещу запис");
    case EISDIR:
        return QStringLiteral("На мястото на файла има папка");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Папката не съществува");
    case ENAMETOOLONG:
        return QStringLiteral("Името на файла е твърде дълго");
    case EIO:
        return QStringLiteral("Грешка на диска при запис");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Отворени са твърде много файлове");
    case EBUSY:
        return QStringLiteral("Файлът се използва от друга програма");
    case EEXIST:
    case ENOTEMPTY:
        return QStringLiteral("Името вече е заето");
    default:
        return general;
    }
}

QString shortReadReason(int systemError)
{
    switch (systemError) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Файлът не съществува");
    case EACCES:
    case EPERM:
        return QStringLiteral("Нямате права да четете файла");
    case EISDIR:
        return QStringLiteral("Това е папка, а не файл");
    case EIO:
        return QStringLiteral("Грешка на диска при четене");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Отворени са твърде много файлове");
    default:
        return QStringLiteral("Файлът не може да бъде прочетен");
    }
}

QString withSystemWords(const QString& reason, int systemError)
{
    if (systemError == 0)
        return reason;
    return QStringLiteral("%1 (%2)").arg(reason,
                                         QString::fromLocal8Bit(std::strerror(systemError)));
}

} // namespace

QString writeFailureReason(int systemError, Refused refused)
{
    return withSystemWords(
        shortReason(systemError, refused, QStringLiteral("Файлът не може да бъде записан")),
        systemError);
}

QString moveFailureReason(int systemError)
{
    return withSystemWords(shortReason(systemError, Refused::Folder,
                                       QStringLiteral("Файлът не може да бъде преместен")),
                           systemError);
}

QString removeFailureReason(int systemError)
{
    return withSystemWords(
        shortReason(systemError, Refused::Folder, QStringLiteral("Файлът не може да бъде изтрит")),
        systemError);
}

QString readFailureReason(int systemError)
{
    return withSystemWords(shortReadReason(systemError), systemError);
}

} // namespace core
