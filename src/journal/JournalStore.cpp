#include "JournalStore.h"

#include "core/TextFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <functional>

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

// The journals set aside from this journal, each with its number, the newest (highest) first.
// They are numbered rather than dated: a school computer's clock may be wrong or turned back.
QList<std::pair<qint64, QString>> declinedBeside(const QString& journalPath)
{
    const QFileInfo journal(journalPath);
    const QString start = journal.fileName() + QLatin1Char('.');
    const QDir folder = journal.dir();
    QList<std::pair<qint64, QString>> found;
    for (const QString& name :
         folder.entryList({start + QLatin1Char('*') + kDeclinedEnding}, QDir::Files)) {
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

std::optional<QString> JournalStore::write(const JournalRecord& record) const
{
    const QString folder = QFileInfo(m_path).path();
    if (!QDir().mkpath(folder))
        return QStringLiteral("папката %1 не може да бъде създадена")
            .arg(QDir::toNativeSeparators(folder));
    return core::writeFileAtomically(m_path, toJson(record));
}

JournalReading JournalStore::read() const
{
    QFile file(m_path);
    if (!file.exists())
        return {JournalError::Missing, {}};
    if (!file.open(QIODevice::ReadOnly))
        return {JournalError::Unreadable, {}};
    if (file.size() > kLargestJournal)
        return {JournalError::Damaged, {}};
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {JournalError::Unreadable, {}};
    return fromJson(text, m_owner);
}

std::optional<QString> JournalStore::remove() const
{
    QFile file(m_path);
    if (!file.exists() || file.remove())
        return std::nullopt;
    return file.errorString();
}

std::optional<QString> JournalStore::keepAside() const
{
    const QList<std::pair<qint64, QString>> older = declinedBeside(m_path);
    const qint64 number = older.isEmpty() ? 1 : older.first().first + 1;
    QFile file(m_path);
    // A rename never replaces a file: no earlier declined journal can be lost here.
    if (!file.rename(m_path + QLatin1Char('.') + QString::number(number) + kDeclinedEnding))
        return file.errorString();
    // One that will not go now is tried again the next time.
    for (qsizetype i = kDeclinedKept - 1; i < older.size(); ++i)
        QFile::remove(older[i].second);
    return std::nullopt;
}

} // namespace journal
