#include "settings/LessonConfig.h"
#include "TestFiles.h"
#include "content/LessonContent.h"
#include "content/LessonTables.h"
#include "settings/SettingFlag.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

Q_DECLARE_METATYPE(settings::ConfigResult)

using testing_support::writeFile;

namespace {

using Records = settings::ConfigRecords;

const QString kFileName = QStringLiteral("ZEB1.DFG");

// Records the built-in lesson accepts: its code, every stored task taking part, one offered.
Records acceptedRecords()
{
    Records records;
    records[0].Count = content::kTaskCount;
    records[1].Count = 1;
    settings::encodeConfigText(QStringLiteral("ZEB1"), records[3]);
    return records;
}

// The tables a configuration file writes into.
QList<core::TextList> configuredTables(const content::LessonContent& lesson)
{
    return {lesson.Uslowie_L[0], lesson.Wremena[0], lesson.Wremena[1], lesson.Wremena[2],
            lesson.Wremena[4],   lesson.List_Ur[3], lesson.List_Un[4], lesson.Otgowori};
}

} // namespace

// Finding, checking and applying the lesson's configuration file.
class LessonConfigTest : public QObject
{
    Q_OBJECT

    const content::LessonContent builtIn = content::builtInLesson();
    content::LessonContent lesson;
    std::unique_ptr<QTemporaryDir> folder;

    bool write(const Records& records, const QString& name = kFileName)
    {
        return writeFile(folder->filePath(name), settings::writeConfigFile(records));
    }

    settings::ConfigOutcome load() { return settings::LoadLessonConfig(lesson, folder->path()); }

    // Writes the records as the lesson's file and loads it, which must succeed.
    bool apply(const Records& records)
    {
        return write(records) && load().result == settings::ConfigResult::Applied;
    }

private slots:
    void init()
    {
        lesson = builtIn;
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }

    void fileName() { QCOMPARE(settings::configFileName(lesson), kFileName); }

    void fileNotFoundOrWrongSize_changesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<settings::ConfigResult>("result");
        const QByteArray good = settings::writeConfigFile(acceptedRecords());
        QTest::newRow("no file") << QString() << good << settings::ConfigResult::Missing;
        QTest::newRow("other lesson's name")
            << QStringLiteral("ZEB2.DFG") << good << settings::ConfigResult::Missing;
        QTest::newRow("other extension")
            << QStringLiteral("ZEB1.DAT") << good << settings::ConfigResult::Missing;
        QTest::newRow("599 bytes")
            << kFileName << good.chopped(1) << settings::ConfigResult::WrongSize;
        QTest::newRow("601 bytes") << kFileName << good + '\0' << settings::ConfigResult::WrongSize;
        QTest::newRow("empty") << kFileName << QByteArray() << settings::ConfigResult::WrongSize;
    }

    void fileNotFoundOrWrongSize_changesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(settings::ConfigResult, result);
        if (!name.isEmpty())
            QVERIFY(writeFile(folder->filePath(name), bytes));
        const settings::ConfigOutcome outcome = load();
        QCOMPARE(outcome.result, result);
        QCOMPARE(outcome.offeredTasks, 0);
        QCOMPARE(configuredTables(lesson), configuredTables(builtIn));
    }

    void missingFolder()
    {
        const auto outcome =
            settings::LoadLessonConfig(lesson, folder->filePath(QStringLiteral("absent")));
        QCOMPARE(outcome.result, settings::ConfigResult::Missing);
    }

    void unreadableFile_isWrongSize()
    {
        QVERIFY(write(acceptedRecords()));
        QFile::setPermissions(folder->filePath(kFileName), QFileDevice::WriteOwner);
        if (QFile(folder->filePath(kFileName)).open(QIODevice::ReadOnly))
            QSKIP("file permissions do not bind this user");
        QCOMPARE(load().result, settings::ConfigResult::WrongSize);
        QCOMPARE(configuredTables(lesson), configuredTables(builtIn));
    }

    void nameInOtherLetterCase_isFound_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("lower case") << QStringLiteral("zeb1.dfg");
        QTest::newRow("mixed case") << QStringLiteral("Zeb1.Dfg");
    }

    void nameInOtherLetterCase_isFound()
    {
        QFETCH(QString, name);
        QVERIFY(write(acceptedRecords(), name));
        QCOMPARE(load().result, settings::ConfigResult::Applied);
    }

    void exactName_winsOverOtherLetterCase()
    {
        QVERIFY(write(acceptedRecords()));
        QVERIFY(writeFile(folder->filePath(QStringLiteral("zeb1.dfg")), QByteArray(599, '\0')));
        QCOMPARE(load().result, settings::ConfigResult::Applied);
    }

    void twoNamesInOtherLetterCase_areNotGuessedBetween()
    {
        QVERIFY(write(acceptedRecords(), QStringLiteral("zeb1.dfg")));
        QVERIFY(write(acceptedRecords(), QStringLiteral("Zeb1.dfg")));
        QCOMPARE(load().result, settings::ConfigResult::Missing);
    }

    void limits_data()
    {
        QTest::addColumn<int>("takingPart");
        QTest::addColumn<int>("offered");
        QTest::addColumn<int>("textLength");
        QTest::addColumn<int>("pointLength");
        QTest::addColumn<int>("factor");
        QTest::addColumn<settings::ConfigResult>("result");
        using settings::ConfigResult;
        QTest::newRow("all tasks offered") << 20 << 20 << 4 << 250 << 5 << ConfigResult::Applied;
        QTest::newRow("none offered") << 20 << 0 << 4 << 250 << 5 << ConfigResult::Applied;
        QTest::newRow("offered as many as take part")
            << 12 << 12 << 4 << 250 << 5 << ConfigResult::Applied;
        QTest::newRow("more taking part than stored")
            << 30 << 20 << 4 << 250 << 5 << ConfigResult::Applied;
        QTest::newRow("offered above taking part")
            << 12 << 13 << 4 << 250 << 5 << ConfigResult::OutOfLimits;
        QTest::newRow("offered above stored")
            << 30 << 21 << 4 << 250 << 5 << ConfigResult::OutOfLimits;
        QTest::newRow("negative offered") << 20 << -1 << 4 << 250 << 5 << ConfigResult::OutOfLimits;
        QTest::newRow("negative taking part")
            << -1 << 0 << 4 << 250 << 5 << ConfigResult::OutOfLimits;
        QTest::newRow("text longer than its places")
            << 20 << 1 << 16 << 250 << 5 << ConfigResult::OutOfLimits;
        QTest::newRow("longest viewing time")
            << 20 << 1 << 4 << 6553 << 500 << ConfigResult::Applied;
        QTest::newRow("viewing time beyond its counter")
            << 20 << 1 << 4 << 6553 << 501 << ConfigResult::OutOfLimits;
        QTest::newRow("reading product overflows")
            << 20 << 1 << 4 << 70000 << 32767 << ConfigResult::OutOfLimits;
        QTest::newRow("reading product underflows")
            << 20 << 1 << 4 << 70000 << -32768 << ConfigResult::OutOfLimits;
        QTest::newRow("one second to view") << 20 << 1 << 4 << 100 << -1 << ConfigResult::Applied;
        QTest::newRow("no time to view") << 20 << 1 << 4 << 100 << -2 << ConfigResult::OutOfLimits;
    }

    void limits()
    {
        QFETCH(int, takingPart);
        QFETCH(int, offered);
        QFETCH(int, textLength);
        QFETCH(int, pointLength);
        QFETCH(int, factor);
        QFETCH(settings::ConfigResult, result);
        Records records = acceptedRecords();
        records[0].Count = takingPart;
        records[1].Count = offered;
        records[3].Text[0] = static_cast<quint8>(textLength);
        records[4].Values[0] = static_cast<qint16>(factor);
        lesson.Podtochki[1] = QString(pointLength, QLatin1Char('x'));
        const QList<core::TextList> before = configuredTables(lesson);
        QVERIFY(write(records));

        const settings::ConfigOutcome outcome = load();
        QCOMPARE(outcome.result, result);
        if (result == settings::ConfigResult::Applied) {
            QCOMPARE(outcome.offeredTasks, offered);
            QCOMPARE(lesson.Uslowie_L[0].item(0), QString::number(offered));
        } else {
            QCOMPARE(outcome.offeredTasks, 0);
            QCOMPARE(configuredTables(lesson), before);
        }
    }

    void wrongLessonCode_showsOnlyTheCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("takingPart");
        QTest::addColumn<int>("offered");
        const int tasks = content::kTaskCount;
        QTest::newRow("other letter case") << QStringLiteral("zeb1") << tasks << 1;
        QTest::newRow("other lesson") << QStringLiteral("ZEB2") << tasks << 1;
        QTest::newRow("cyrillic look-alike") << QStringLiteral("ЗЕБ1") << tasks << 1;
        QTest::newRow("no code") << QString() << tasks << 1;
        // Another lesson's counts need not fit this one: the teacher hears of the wrong lesson.
        QTest::newRow("other lesson offering more tasks")
            << QStringLiteral("ZEB2") << tasks + 10 << tasks + 5;
        QTest::newRow("other lesson with a negative count") << QStringLiteral("ZEB2") << -1 << 0;
    }

    void wrongLessonCode_showsOnlyTheCode()
    {
        QFETCH(QString, code);
        QFETCH(int, takingPart);
        QFETCH(int, offered);
        Records records = acceptedRecords();
        records[0].Count = takingPart;
        records[1].Count = offered;
        QVERIFY(settings::encodeConfigText(code, records[3]));
        QVERIFY(write(records));

        const settings::ConfigOutcome outcome = load();
        QCOMPARE(outcome.result, settings::ConfigResult::WrongLessonCode);
        QCOMPARE(outcome.offeredTasks, 0);
        content::LessonContent expected = builtIn;
        expected.List_Ur[3].setItem(1, code);
        QCOMPARE(configuredTables(lesson), configuredTables(expected));
    }

    void flags_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("setting");
        QTest::newRow("odd") << 1 << 3 << QStringLiteral("1") << 1;
        QTest::newRow("even") << 2 << 2 << QStringLiteral("0") << 0;
        QTest::newRow("negative odd") << 3 << -3 << QStringLiteral("-1") << 0;
        QTest::newRow("lowest value") << 4 << -32768 << QStringLiteral("0") << 0;
        QTest::newRow("last flag") << 40 << 32767 << QStringLiteral("1") << 1;
    }

    void flags()
    {
        QFETCH(int, flag);
        QFETCH(int, value);
        QFETCH(QString, text);
        QFETCH(int, setting);
        Records records = acceptedRecords();
        records[0].Values[flag - 1] = static_cast<qint16>(value);
        QVERIFY(apply(records));

        QStringList flags(content::kFlagCount, QStringLiteral("0"));
        flags[flag - 1] = text;
        QCOMPARE(lesson.Otgowori.items(), QStringList{QStringLiteral("0 - ")} + flags);
        QCOMPARE(lesson.List_Un[4].items(), QStringList{QStringLiteral(" ")} + flags);
        QCOMPARE(settings::SettingFlag(lesson.Otgowori, flag), setting);
        QCOMPARE(settings::SettingFlag(lesson.List_Un[4], flag), setting);
    }

    void taskValues_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("level") << 2 << 4 << 7 << QStringLiteral("7");
        QTest::newRow("level above 9") << 2 << 4 << 13 << QStringLiteral("3");
        QTest::newRow("negative level") << 2 << 4 << -13 << QStringLiteral("-3");
        QTest::newRow("level 10") << 2 << 4 << 10 << QStringLiteral("0");
        QTest::newRow("hint time") << 3 << 0 << 45 << QStringLiteral("45");
        QTest::newRow("negative hint time") << 3 << 0 << -5 << QStringLiteral("-5");
        QTest::newRow("time limit") << 4 << 1 << 32767 << QStringLiteral("32767");
        QTest::newRow("lowest time limit") << 4 << 1 << -32768 << QStringLiteral("-32768");
    }

    // Only the tasks taking part get values: with 12 of them, task 12 does and task 13 does not.
    void taskValues()
    {
        QFETCH(int, record);
        QFETCH(int, table);
        QFETCH(int, value);
        QFETCH(QString, text);
        Records records = acceptedRecords();
        records[0].Count = 12;
        records[record - 1].Values[11] = static_cast<qint16>(value);
        records[record - 1].Values[12] = static_cast<qint16>(value);
        QVERIFY(apply(records));

        QCOMPARE(lesson.Wremena[table].item(12), text);
        QCOMPARE(lesson.Wremena[table].items().mid(13), builtIn.Wremena[table].items().mid(13));
    }

    void takingPart_trimsTheTaskIndex()
    {
        Records records = acceptedRecords();
        records[0].Count = 12;
        records[1].Count = 7;
        QVERIFY(write(records));
        QCOMPARE(load().offeredTasks, 7);
        QCOMPARE(lesson.Uslowie_L[0].items(),
                 QStringList{QStringLiteral("7")} + builtIn.Uslowie_L[0].items().mid(1, 12));
    }

    void serviceList_getsCodeVersionAndDate()
    {
        Records records = acceptedRecords();
        records[2].Count = 96;
        records[3].Count = 20091028;
        QVERIFY(apply(records));
        QCOMPARE(lesson.List_Ur[3].item(1), QStringLiteral("ZEB1"));
        QCOMPARE(lesson.List_Ur[3].item(3), QStringLiteral(" 96"));
        QCOMPARE(lesson.List_Ur[3].item(10), QStringLiteral(" 20091028"));
    }

    void viewingTimes_data()
    {
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("factor");
        QTest::addColumn<QString>("text");
        QTest::newRow("half second") << 1 << 250 << 5 << QStringLiteral("14.5");
        QTest::newRow("empty text") << 2 << 0 << 5 << QStringLiteral("2");
        QTest::newRow("hundredths") << 3 << 3 << 1 << QStringLiteral("2.03");
        QTest::newRow("one second") << 1 << 100 << -1 << QStringLiteral("1");
        QTest::newRow("round thousands, no exponent")
            << 2 << 19998 << 100 << QStringLiteral("20000");
        QTest::newRow("longest") << 3 << 6553 << 500 << QStringLiteral("32767");
    }

    void viewingTimes()
    {
        QFETCH(int, point);
        QFETCH(int, length);
        QFETCH(int, factor);
        QFETCH(QString, text);
        Records records = acceptedRecords();
        records[4].Values[point - 1] = static_cast<qint16>(factor);
        lesson.Podtochki[point] = QString(length, QLatin1Char('x'));
        QVERIFY(apply(records));

        QCOMPARE(lesson.Wremena[2].item(point), text);
        // Only the plan's points get a time.
        QCOMPARE(lesson.Wremena[2].items().mid(4), builtIn.Wremena[2].items().mid(4));
    }
};

QTEST_GUILESS_MAIN(LessonConfigTest)
#include "LessonConfigTest.moc"
