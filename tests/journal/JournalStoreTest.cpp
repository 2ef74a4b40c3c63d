#include "journal/JournalStore.h"
#include "JournalSample.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using journal::JournalError;
using journal::JournalRecord;
using journal::JournalStore;
using journal_testing::sampleRecord;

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

    // Each declined journal keeps a name of its own, and only the newest five stay.
    void keepAside_keepsEachOfTheNewestFive()
    {
        const JournalStore store(QStringLiteral("ZEB1"), m_lesson, m_journals);
        const QString other = m_journals + QStringLiteral("/ZEB2-0123456789abcdef.json.1.declined");
        for (int run = 1; run <= 7; ++run) {
            VERIFY_DONE(store.write(recordOf(store, QStringLiteral("отговор %1").arg(run))));
            VERIFY_DONE(store.keepAside());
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
