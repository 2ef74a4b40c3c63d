#include "journal/JournalStore.h"
#include "JournalSample.h"
#include "PipeWatchdog.h"
#include "TestFiles.h"
#include "journal/PlainFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using journal::entryAt;
using journal::EntryKind;
using journal::JournalError;
using journal::JournalRecord;
using journal::JournalStore;
using journal_testing::sampleRecord;
Q_DECLARE_METATYPE(journal::EntryKind)

namespace {

// The sample record as the store's lesson writes it.
JournalRecord recordOf(const JournalStore& store, const QString& answer)
{
    JournalRecord record = sampleRecord();
    record.lessonCode = store.owner().lessonCode;
    record.lessonFolder = store.owner().lessonFolder;
    record.answers[2] = answer;
    return record;
}

// What a test puts in the place of the journal or of its folder.
enum class Oddity { Pipe, LinkToZeroDevice, LinkToOtherFile, DanglingLink, Folder, File };

// Makes the odd thing at the path; `other` is a file of the user a link may name.
bool make(Oddity oddity, const QString& path, const QString& other)
{
    switch (oddity) {
    case Oddity::Pipe:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Oddity::LinkToZeroDevice:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case Oddity::LinkToOtherFile:
        return QFile::link(other, path);
    case Oddity::DanglingLink:
        return QFile::link(other + QStringLiteral(".нищо"), path);
    case Oddity::Folder:
        return QDir().mkpath(path + QStringLiteral("/вътре"));
    case Oddity::File:
        return testing_support::writeFile(path, "не е папка");
    }
    return false;
}

} // namespace

class JournalStoreTest : public QObject
{
    Q_OBJECT

private slots:
    // Every test in a folder of its own: a lesson folder and a journal folder.
    void init()
    {
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("урок/подпапка")));
        m_lesson = m_dir->filePath(QStringLiteral("урок"));
        m_journals = m_dir->filePath(QStringLiteral("данни/journal"));
    }

    void path_isOnePerLessonAndFolder()
    {
        const JournalStore store(QStringLiteral("ZEB1"), m_lesson, m_journals);
        QCOMPARE(QFileInfo(store.path()).path(), m_journals);
        QVERIFY(store.path().endsWith(QStringLiteral(".json")));
        QVERIFY(QFileInfo(store.path()).fileName().startsWith(QStringLiteral("ZEB1-")));

        QVERIFY(QFile::link(m_lesson, m_dir->filePath(QStringLiteral("връзка"))));
        const QStringList sameFolder = {m_lesson + QStringLiteral("/подпапка/.."),
                                        m_dir->filePath(QStringLiteral("връзка"))};
        for (const QString& folder : sameFolder)
            QCOMPARE(JournalStore(QStringLiteral("ZEB1"), folder, m_journals).path(), store.path());
        QCOMPARE(store.owner().lessonFolder, QFileInfo(m_lesson).canonicalFilePath());

        QVERIFY(JournalStore(QStringLiteral("ZEB2"), m_lesson, m_journals).path() != store.path());
        QVERIFY(
            JournalStore(QStringLiteral("ZEB1"), m_lesson + QStringLiteral("/подпапка"), m_journals)
                .path() != store.path());
    }

    void writeThenRead_givesTheRecordBack()
    {
        const JournalStore store(QStringLiteral("ZEB1"), m_lesson, m_journals);
        QCOMPARE(store.read().error, JournalError::Missing);
        const JournalRecord first = recordOf(store, QStringLiteral("първи отговор"));
        const JournalRecord second = recordOf(store, QStringLiteral("втори отговор"));
        VERIFY_DONE(store.write(first));
        VERIFY_DONE(store.write(second));
        const journal::JournalReading reading = store.read();
        QCOMPARE(reading.error, JournalError::None);
        QVERIFY(reading.record == second);
        QCOMPARE(QDir(m_lesson).entryList(QDir::Files), QStringList());
    }

    void readByAnotherLesson_isRefused()
    {
        const JournalStore store(QStringLiteral("ZEB1"), m_lesson, m_journals);
        VERIFY_DONE(store.write(recordOf(store, QStringLiteral("отговор"))));
        // A journal copied over another lesson's, as a teacher might.
        const JournalStore other(QStringLiteral("ZEB2"), m_lesson, m_journals);
        QVERIFY(QFile::copy(store.path(), other.path()));
        QCOMPARE(other.read().error, JournalError::OtherLesson);
    }

    void write_whereItCannotGo_returnsTheReason_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<bool>("blockerIsFolder");
        QTest::newRow("journal folder is a file") << QStringLiteral("данни") << false;
        QTest::newRow("journal name taken by a folder") << QString() << true;
    }

    void write_whereItCannotGo_returnsTheReason()
    {
        QFETCH(QString, blocker);
        QFETCH(bool, blockerIsFolder);
        const JournalStore store(QStringLiteral("ZEB1"), m_lesson, m_journals);
        const QString path = blocker.isEmpty() ? store.path() : m_dir->filePath(blocker);
        if (blockerIsFolder)
            QVERIFY(QDir().mkpath(path));
        else
            QVERIFY(QFile(path).open(QIODevice::WriteOnly));

        const std::optional<QString> failure =
            store.write(recordOf(store, QStringLiteral("отговор")));
        QVERIFY(failure);
        QVERIFY(!failure->isEmpty());
    }

    void write_intoReadOnlyFolder_keepsTheJournalBefore()
    {
        const JournalStore store(QStringLiteral("ZEB1"), m_lesson, m_journals);
        const JournalRecord before = recordOf(store, QStringLiteral("отговор преди"));
        VERIFY_DONE(store.write(before));
        QFile::Permissions writable = QFile::permissions(m_journals);
        QVERIFY(QFile::setPermissions(m_journals, QFile::ReadOwner | QFile::ExeOwner));
        if (QFile(m_journals + QStringLiteral("/проба")).open(QIODevice::WriteOnly)) {
            QFile::setPermissions(m_journals, writable);
            QSKIP("This user may write into a read-only folder (root).");
        }

        const std::optional<QString> failure = store.write(recordOf(store, QStringLiteral("след")));
        const journal::JournalReading reading = store.read();
        QFile::setPermissions(m_journals, writable);
        QVERIFY(failure);
        QVERIFY(reading.record == before);
    }

    void remove_leavesNoJournal()
    {
        const JournalStore store(QStringLiteral("ZEB1"), m_lesson, m_journals);
        VERIFY_DONE(store.remove());
        VERIFY_DONE(store.write(recordOf(store, QStringLiteral("отговор"))));
        VERIFY_DONE(store.remove());
        QCOMPARE(store.read().error, JournalError::Missing);
    }

    // Whatever stands in the journal's place without being a regular file is never opened,
    // read or written through: it is moved aside, and the journal is written afresh.
    void oddEntryAtTheJournal_isMovedAsideUntouched_data()
    {
        QTest::addColumn<Oddity>("oddity");
        QTest::addColumn<EntryKind>("kind");
        QTest::addColumn<QString>("found");
        QTest::newRow("pipe") << Oddity::Pipe << EntryKind::Pipe
                              << QStringLiteral("на мястото на файла има именуван канал");
        const QString link = QStringLiteral("на мястото на файла има символна връзка");
        QTest::newRow("link to /dev/zero") << Oddity::LinkToZeroDevice << EntryKind::Link << link;
        QTest::newRow("link to another file") << Oddity::LinkToOtherFile << EntryKind::Link << link;
        QTest::newRow("dangling link") << Oddity::DanglingLink << EntryKind::Link << link;
        QTest::newRow("folder") << Oddity::Folder << EntryKind::Folder
                                << QStringLiteral("на мястото на файла има папка");
    }

    void oddEntryAtTheJournal_isMovedAsideUntouched()
    {
        QFETCH(Oddity, oddity);
        QFETCH(EntryKind, kind);
        QFETCH(QString, found);
        const JournalStore store(QStringLiteral("ZEB1"), m_lesson, m_journals);
        const QString other = m_dir->filePath(QStringLiteral("друг файл.txt"));
        QVERIFY(testing_support::writeFile(other, "чужд текст"));
        QVERIFY(QDir().mkpath(m_journals));
        QVERIFY(make(oddity, store.path(), other));

        testing_support::PipeWatchdog watchdog(store.path());
        QCOMPARE(store.read().error, JournalError::NotAFile);
        // Not even a write goes through it while it is there.
        QVERIFY(store.write(recordOf(store, QStringLiteral("отговор"))));
        QVERIFY2(!watchdog.finish(), "reading the journal waited on the pipe");

        const std::optional<journal::Obstacle> obstacle = store.clearTheWay();
        QVERIFY(obstacle);
        QCOMPARE(obstacle->place, journal::Obstacle::Place::Journal);
        QCOMPARE(obstacle->found, found);
        QCOMPARE(obstacle->moved.from, store.path());
        QCOMPARE(obstacle->moved.to, store.path() + QStringLiteral(".1.declined"));
        QCOMPARE(entryAt(obstacle->moved.to), kind);
        QVERIFY(!store.clearTheWay());

        const JournalRecord record = recordOf(store, QStringLiteral("отговор"));
        VERIFY_DONE(store.write(record));
        QVERIFY(store.read().record == record);
        QCOMPARE(testing_support::readFile(other), QByteArray("чужд текст"));
        // The next one set aside takes the next number, whatever kind of thing took the first.
        QCOMPARE(store.keepAside().to, store.path() + QStringLiteral(".2.declined"));
        QCOMPARE(entryAt(obstacle->moved.to), kind);
    }

    void oddEntryAtTheJournalFolder_isMovedAsideUntouched_data()
    {
        QTest::addColumn<Oddity>("oddity");
        QTest::addColumn<QString>("found");
        QTest::newRow("link to another folder")
            << Oddity::LinkToOtherFile
            << QStringLiteral("на мястото на папката има символна връзка");
        QTest::newRow("file") << Oddity::File << QStringLiteral("на мястото на папката има файл");
        QTest::newRow("pipe") << Oddity::Pipe
                              << QStringLiteral("на мястото на папката има именуван канал");
    }

    void oddEntryAtTheJournalFolder_isMovedAsideUntouched()
    {
        QFETCH(Oddity, oddity);
        QFETCH(QString, found);
        const JournalStore store(QStringLiteral("ZEB1"), m_lesson, m_journals);
        // A folder of the user's with a file of the journal's name in it.
        const QString other = m_dir->filePath(QStringLiteral("чужда папка"));
        QVERIFY(QDir().mkpath(other));
        const QString otherFile = QDir(other).filePath(QFileInfo(store.path()).fileName());
        QVERIFY(testing_support::writeFile(otherFile, "чужд текст"));
        QVERIFY(QDir().mkpath(QFileInfo(m_journals).path()));
        QVERIFY(make(oddity, m_journals, other));

        QVERIFY(store.write(recordOf(store, QStringLiteral("отговор"))));
        const std::optional<journal::Obstacle> obstacle = store.clearTheWay();
        QVERIFY(obstacle);
        QCOMPARE(obstacle->place, journal::Obstacle::Place::Folder);
        QCOMPARE(obstacle->found, found);
        QCOMPARE(obstacle->moved.to, m_journals + QStringLiteral(".1.declined"));

        VERIFY_DONE(store.write(recordOf(store, QStringLiteral("отговор"))));
        QCOMPARE(entryAt(m_journals), EntryKind::Folder);
        QCOMPARE(store.read().error, JournalError::None);
        QCOMPARE(testing_support::readFile(otherFile), QByteArray("чужд текст"));
    }

    // No pupil types this much; the file is not read, and a sparse one costs no disk.
    void read_ofAFarTooLargeFile_refusesIt()
    {
        const JournalStore store(QStringLiteral("ZEB1"), m_lesson, m_journals);
        VERIFY_DONE(store.write(recordOf(store, QStringLiteral("отговор"))));
        QFile file(store.path());
        QVERIFY(file.resize(65 * 1024 * 1024));
        QCOMPARE(store.read().error, JournalError::TooLarge);
    }

    void remove_ofAFolderInItsPlace_saysWhyInBulgarian()
    {
        const JournalStore store(QStringLiteral("ZEB1"), m_lesson, m_journals);
        QVERIFY(QDir().mkpath(store.path()));
        const std::optional<QString> failure = store.remove();
        QVERIFY(failure);
        QVERIFY2(failure->startsWith(QStringLiteral("На мястото на файла има папка")),
                 qPrintable(*failure));
    }

    // Each declined journal keeps a name of its own, and only the newest five stay.
    void keepAside_keepsEachOfTheNewestFive()
    {
        const JournalStore store(QStringLiteral("ZEB1"), m_lesson, m_journals);
        const QString other = m_journals + QStringLiteral("/ZEB2-0123456789abcdef.json.1.declined");
        for (int run = 1; run <= 7; ++run) {
            VERIFY_DONE(store.write(recordOf(store, QStringLiteral("отговор %1").arg(run))));
            QCOMPARE(store.keepAside().failure, QString());
            if (run == 1)
                QVERIFY(QFile::copy(store.declinedPaths().value(0), other));
        }

        QCOMPARE(store.read().error, JournalError::Missing);
        const QStringList declined = store.declinedPaths();
        QCOMPARE(declined.size(), 5);
        for (int i = 0; i < declined.size(); ++i) {
            QVERIFY(declined[i].endsWith(QStringLiteral(".declined")));
            QFile file(declined[i]);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(journal::fromJson(file.readAll(), store.owner()).record.answers.at(2),
                     QStringLiteral("отговор %1").arg(7 - i));
        }
        // Another lesson's declined journal is not this one's to remove.
        QCOMPARE(QDir(m_journals).entryList(QDir::Files).size(), 6);
        QVERIFY(QFile::exists(other));
    }

private:
    std::optional<QTemporaryDir> m_dir;
    QString m_lesson;
    QString m_journals;
};

QTEST_GUILESS_MAIN(JournalStoreTest)
#include "JournalStoreTest.moc"
