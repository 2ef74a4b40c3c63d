#include "pupilwork/Pupil.h"
#include "pupilwork/WorkFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using pupilwork::Pupil;
using pupilwork::WorkFolder;

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Whose work a run is and where it goes: the pupil's line in the record, the pupil's folder
// name, and the numbered names that keep an earlier run's files.
class PupilWorkTest : public QObject
{
    Q_OBJECT

private slots:
    void folderName_keepsLettersDigitsAndBlanks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << QStringLiteral("Иван Петров") << QStringLiteral("10а")
                               << QStringLiteral("Иван Петров 10а");
        QTest::newRow("a way out of the lesson folder")
            << QStringLiteral("../../.config/x") << QStringLiteral("10/а")
            << QStringLiteral("config x 10 а");
        QTest::newRow("drive and backslashes") << QStringLiteral("C:\\Windows") << QString()
                                               << QStringLiteral("C Windows");
        QTest::newRow("dots and blanks only") << QStringLiteral(" . .. ") << QStringLiteral("!")
                                              << QStringLiteral("Ученик");
        QTest::newRow("tabs, line breaks, control characters")
            << QStringLiteral("Ана\tМария\r\nИ\u0007") << QStringLiteral("9б")
            << QStringLiteral("Ана Мария И 9б");
        QTest::newRow("a character outside the basic plane")
            << QStringLiteral("Ели \U0001F600") << QStringLiteral("8в") << QStringLiteral("Ели 8в");
        QTest::newRow("very long") << QString(100, QChar(u'я')) << QStringLiteral("10а")
                                   << QString(64, QChar(u'я'));
    }

    void folderName_keepsLettersDigitsAndBlanks()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, folder);
        QCOMPARE(pupilwork::folderName({name, className, {}, {}}), folder);
    }

    void recordLine_readsBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << QStringLiteral("Иван Петров")
                               << QStringLiteral("Ученик: Иван Петров, 10а; компютър: pc07; "
                                                 "начало: 2026-12-13 09:05");
        QTest::newRow("a comma in the name")
            << QStringLiteral("Петров, Иван")
            << QStringLiteral("Ученик: Петров, Иван, 10а; компютър: pc07; начало: 2026-12-13 09:05");
    }

    void recordLine_readsBack()
    {
        QFETCH(QString, name);
        QFETCH(QString, line);
        const Pupil pupil{name, QStringLiteral("10а"), QStringLiteral("pc07"),
                          QDateTime(QDate(2026, 12, 13), QTime(9, 5))};
        QCOMPARE(pupilwork::recordLine(pupil), line);
        QCOMPARE(pupilwork::readRecordLine(line), std::optional<Pupil>(pupil));
    }

    void recordLine_otherLinesAreNoPupil_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("the record's heading")
            << QStringLiteral("Има въведен текст по следните задачи:");
        QTest::newRow("no start") << QStringLiteral("Ученик: Иван, 10а; компютър: pc07; начало: ");
        QTest::newRow("impossible date")
            << QStringLiteral("Ученик: Иван, 10а; компютър: pc07; начало: 2026-13-45 09:05");
    }

    void recordLine_otherLinesAreNoPupil()
    {
        QFETCH(QString, line);
        QCOMPARE(pupilwork::readRecordLine(line), std::nullopt);
    }

    void numberedName_splits_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("bareName");
        QTest::addColumn<int>("run");
        QTest::newRow("bare") << QStringLiteral("ZEB1_07.TXT") << QStringLiteral("ZEB1_07.TXT") << 1;
        QTest::newRow("second run") << QStringLiteral("ZEB1_07-2.TXT")
                                    << QStringLiteral("ZEB1_07.TXT") << 2;
        QTest::newRow("record, twelfth run") << QStringLiteral("OTGOWORI-12.TXT")
                                             << QStringLiteral("OTGOWORI.TXT") << 12;
        QTest::newRow("not a run number") << QStringLiteral("ZEB1_07-0.TXT")
                                          << QStringLiteral("ZEB1_07-0.TXT") << 1;
    }

    void numberedName_splits()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, bareName);
        QFETCH(int, run);
        const pupilwork::NumberedName split = pupilwork::splitNumberedName(fileName);
        QCOMPARE(split.bareName, bareName);
        QCOMPARE(split.run, run);
    }

    // The lesson folder itself: every run writes the bare names, as the lesson always has.
    void lessonFolder_alwaysTheBareName()
    {
        QTemporaryDir lesson;
        const QString bare = lesson.filePath(QStringLiteral("ZEB1_07.TXT"));
        writeBytes(bare, "earlier");
        WorkFolder folder(lesson.path());
        QCOMPARE(folder.target(QStringLiteral("ZEB1_07.TXT")).path, bare);
        QVERIFY(!QDir(lesson.path()).exists(QStringLiteral("Ученик")));
    }

    // A pupil's folder: made on first use; a later run writes beside the earlier run's file,
    // and within a run one name stays one file.
    void pupilFolder_keepsEarlierRuns()
    {
        QTemporaryDir lesson;
        const QDir pupil(lesson.filePath(QStringLiteral("Иван Петров 10а")));
        const auto path = [&pupil](const char* name) { return pupil.filePath(QString::fromUtf8(name)); };

        WorkFolder first(lesson.path(), QStringLiteral("Иван Петров 10а"));
        const WorkFolder::Target target = first.target(QStringLiteral("ZEB1_07.TXT"));
        QCOMPARE(target.failure, std::nullopt);
        QCOMPARE(target.path, path("ZEB1_07.TXT"));
        QVERIFY(pupil.exists());
        writeBytes(target.path, "first run");
        QCOMPARE(first.target(QStringLiteral("ZEB1_07.TXT")).path, path("ZEB1_07.TXT"));

        WorkFolder second(lesson.path(), QStringLiteral("Иван Петров 10а"));
        QCOMPARE(second.target(QStringLiteral("ZEB1_07.TXT")).path, path("ZEB1_07-2.TXT"));
        writeBytes(path("ZEB1_07-2.TXT"), "second run");
        QCOMPARE(second.target(QStringLiteral("ZEB1_07.TXT")).path, path("ZEB1_07-2.TXT"));
        QCOMPARE(second.target(QStringLiteral("ZEB1_08.TXT")).path, path("ZEB1_08.TXT"));

        WorkFolder third(lesson.path(), QStringLiteral("Иван Петров 10а"));
        QCOMPARE(third.target(QStringLiteral("ZEB1_07.TXT")).path, path("ZEB1_07-3.TXT"));
    }

    void pupilFolder_thatCannotBeMade_saysSo()
    {
        QTemporaryDir lesson;
        // A file where the pupil's folder should be.
        writeBytes(lesson.filePath(QStringLiteral("Ана 9б")), "not a folder");
        WorkFolder folder(lesson.path(), QStringLiteral("Ана 9б"));
        QVERIFY(folder.target(QStringLiteral("OTGOWORI.TXT")).failure.has_value());
    }
};

QTEST_GUILESS_MAIN(PupilWorkTest)
#include "PupilWorkTest.moc"
