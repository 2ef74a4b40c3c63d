#include "JournalStore.h"

#include "core/TextFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace journal {

namespace {

// No pupil types this much; a bigger file is not a journal, and reading it whole could
// exhaust the memory.
constexpr qint64 kLargestJournal = 64 * 1024 * 1024;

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

QString JournalStore::declinedPath() const
{
    return m_path + QStringLiteral(".declined");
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
    QFile older(declinedPath());
    if (older.exists() && !older.remove())
        return older.errorString();
    QFile file(m_path);
    if (!file.rename(declinedPath()))
        return file.errorString();
    return std::nullopt;
}

} // namespace journal
