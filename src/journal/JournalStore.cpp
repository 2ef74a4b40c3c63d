#include "JournalStore.h"

#include "PlainFile.h"
#include "core/TextFile.h"
#include "core/WriteFailure.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <unistd.h>

namespace journal {

namespace {

// No pupil types this much; a bigger file is not a journal, and reading it whole could
// exhaust the memory.
constexpr qint64 kLargestJournal = 64 * 1024 * 1024;

// A teacher may want to read a declined journal, so each is kept; only the newest few, so
// that a pupil who declines again and again does not fill the folder.
constexpr qsizetype kDeclinedKept = 5;
const QString kDeclinedEnding = QStringLiteral(".declined");

// The folder with links and "..", so one folder reached two ways has one journal.
QString canonicalFolder(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir(folder).absolutePath() : canonical;
}

// The lesson code keeps the name recognisable; the hash tells folders apart.
QString journalFileName(const JournalOwner& owner)
{
    QString code;
    for (const QChar c : owner.lessonCode) {
        if (c.isLetterOrNumber() && c.unicode() < 0x80)
            code += c;
    }
    const QByteArray hash = QCryptographicHash::hash(
        (owner.lessonCode + QLatin1Char('\n') + owner.lessonFolder).toUtf8(),
        QCryptographicHash::Sha256);
    return code + QLatin1Char('-') + QString::fromLatin1(hash.toHex().left(16)) +
           QStringLiteral(".json");
}

// What was set aside from this path, each with its number, the newest (highest) first: files,
// and whatever else stood in the way (a folder, a link, a pipe), so that no number is taken
// twice. They are numbered rather than dated: a school computer's clock may be wrong or
// turned back.
QList<std::pair<qint64, QString>> declinedBeside(const QString& path)
{
    const QFileInfo entry(path);
    const QString start = entry.fileName() + QLatin1Char('.');
    const QDir folder = entry.dir();
    QList<std::pair<qint64, QString>> found;
    for (const QString& name :
         folder.entryList({start + QLatin1Char('*') + kDeclinedEnding},
                          QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        bool isNumber = false;
        const qint64 number =
            name.mid(start.size(), name.size() - start.size() - kDeclinedEnding.size())
                .toLongLong(&isNumber);
        if (isNumber)
            found.append({number, folder.filePath(name)});
    }
    std::sort(found.begin(), found.end(), std::greater<>());
    return found;
}

// Moves the entry at the path aside under the next number; only the newest few are kept.
MovedAside setAside(const QString& path)
{
    const QList<std::pair<qint64, QString>> older = declinedBeside(path);
    const qint64 number = older.isEmpty() ? 1 : older.first().first + 1;
    const QString to = path + QLatin1Char('.') + QString::number(number) + kDeclinedEnding;
    // Nothing is replaced: no earlier one can be lost here.
    if (const std::optional<QString> failure = renameToFreeName(path, to))
        return {path, QString(), *failure};
    // A link goes, not what it names; a folder stays, as does one that will not go now.
    for (qsizetype i = kDeclinedKept - 1; i < older.size(); ++i)
        ::unlink(QFile::encodeName(older[i].second).constData());
    return {path, to, QString()};
}

// What stands at the path when it is not of the kind expected there; nothing when all is well
// or nothing is there yet.
std::optional<EntryKind> oddEntry(const QString& path, EntryKind expected)
{
    const EntryKind kind = entryAt(path);
    if (kind == EntryKind::Nothing || kind == expected)
        return std::nullopt;
    return kind;
}

QString foundInPlace(Obstacle::Place place, EntryKind kind)
{
    return (place == Obstacle::Place::Folder ? QStringLiteral("на мястото на папката има %1")
                                             : QStringLiteral("на мястото на файла има %1"))
        .arg(kindName(kind));
}

} // namespace

JournalStore::JournalStore(const QString& lessonCode, const QString& lessonFolder,
                           const QString& journalFolder)
    : m_owner{lessonCode, canonicalFolder(lessonFolder)},
      m_path(QDir(journalFolder).filePath(journalFileName(m_owner)))
{
}

QString JournalStore::defaultJournalFolder()
{
    // Without a data folder the name would be relative, inside the lesson folder.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("journal"));
}

QStringList JournalStore::declinedPaths() const
{
    QStringList paths;
    for (const auto& [number, path] : declinedBeside(m_path))
        paths.append(path);
    return paths;
}

QString JournalStore::folder() const
{
    return QFileInfo(m_path).path();
}

std::optional<Obstacle> JournalStore::clearTheWay() const
{
    // The journal goes with a folder moved aside, so only one of the two can be in the way.
    if (const std::optional<EntryKind> odd = oddEntry(folder(), EntryKind::Folder))
        return Obstacle{Obstacle::Place::Folder, foundInPlace(Obstacle::Place::Folder, *odd),
                        setAside(folder())};
    if (const std::optional<EntryKind> odd = oddEntry(m_path, EntryKind::RegularFile))
        return Obstacle{Obstacle::Place::Journal, foundInPlace(Obstacle::Place::Journal, *odd),
                        setAside(m_path)};
    return std::nullopt;
}

std::optional<QString> JournalStore::write(const JournalRecord& record) const
{
    return writeText(toJson(record));
}

std::optional<QString> JournalStore::writeText(const QByteArray& text) const
{
    if (!QDir().mkpath(folder()))
        return QStringLiteral("папката %1 не може да бъде създадена")
            .arg(QDir::toNativeSeparators(folder()));
    // The atomic write would follow a link to wherever it points.
    if (const std::optional<EntryKind> odd = oddEntry(folder(), EntryKind::Folder))
        return foundInPlace(Obstacle::Place::Folder, *odd);
    if (const std::optional<EntryKind> odd = oddEntry(m_path, EntryKind::RegularFile))
        return foundInPlace(Obstacle::Place::Journal, *odd);
    return core::writeFileAtomically(m_path, text);
}

JournalReading JournalStore::read() const
{
    const PlainRead file = readPlainFile(m_path, kLargestJournal);
    switch (file.result) {
    case PlainRead::Result::Read:
        break;
    case PlainRead::Result::Missing:
        return {JournalError::Missing, {}};
    case PlainRead::Result::NotAFile:
        return {JournalError::NotAFile, {}};
    case PlainRead::Result::TooLarge:
        return {JournalError::TooLarge, {}};
    case PlainRead::Result::Unreadable:
        return {JournalError::Unreadable, {}};
    }
    return fromJson(file.bytes, m_owner);
}

std::optional<QString> JournalStore::remove() const
{
    if (::unlink(QFile::encodeName(m_path).constData()) == 0 || errno == ENOENT)
        return std::nullopt;
    return core::removeFailureReason(errno);
}

MovedAside JournalStore::keepAside() const
{
    return setAside(m_path);
}

} // namespace journal
