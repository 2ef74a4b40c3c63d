// The reader of the journal of the pupil's work, against any bytes in the journal's place.

#include "FuzzSupport.h"
#include "journal/JournalEncoder.h"
#include "journal/JournalFormat.h"
#include "journal/JournalStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

using fuzz::require;

// The journals' folder, made once for the whole run. The lesson folder need not exist: its
// name is all a journal holds of it, and the committed inputs name this one.
const journal::JournalStore& store()
{
    static const QTemporaryDir folder;
    static const journal::JournalStore store(QStringLiteral("ZEB1"),
                                             QStringLiteral("/home/ученик/урок"), folder.path());
    return store;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList folderEntries()
{
    return QDir(QFileInfo(store().path()).path())
        .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const journal::JournalStore& journal = store();
    {
        QFile file(journal.path());
        require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
                "the input is written in the journal's place");
    }
    const QStringList before = folderEntries();
    const journal::JournalReading reading = journal.read();
    require(fileBytes(journal.path()) == bytes && folderEntries() == before,
            "reading changes nothing on disk");

    if (reading.error != journal::JournalError::None) {
        // A refused journal is kept aside whole, for a teacher to read; nothing else changes.
        const journal::MovedAside moved = journal.keepAside();
        require(!moved.to.isEmpty(), "a refused journal can be kept aside", moved.failure);
        require(!QFileInfo::exists(journal.path()) && fileBytes(moved.to) == bytes,
                "a refused journal is kept aside byte for byte");
        require(folderEntries() == QStringList{QFileInfo(moved.to).fileName()},
                "keeping a journal aside changes nothing else");
        QFile::remove(moved.to);
        return 0;
    }

    // An accepted journal gives the same work back once written by this program.
    const journal::JournalRecord& record = reading.record;
    require(journal::fromJson(journal::toJson(record), journal.owner()).record == record,
            "an accepted journal survives write and read as text",
            QString::fromUtf8(journal::toJson(record)));
    require(journal::JournalEncoder().encode(record) == journal::toJson(record),
            "the text made answer by answer is the text made whole");
    require(!journal.write(record) && journal.read().record == record,
            "an accepted journal survives write and read on disk");
    QFile::remove(journal.path());
    return 0;
}
