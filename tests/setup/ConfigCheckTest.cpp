#include "setup/ConfigCheck.h"
#include "settings/LessonConfig.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using setup::ConfigRecords;

using Change = std::function<void(ConfigRecords&)>;
Q_DECLARE_METATYPE(Change)

namespace {

// What the lesson itself makes of the file: whether its reader applies it.
bool lessonApplies(const content::LessonContent& built, const QByteArray& file)
{
    QTemporaryDir folder;
    QFile written(folder.filePath(QStringLiteral("ZEB1.DFG")));
    if (!written.open(QIODevice::WriteOnly) || written.write(file) != file.size())
        qFatal("cannot write the file for the lesson");
    written.close();
    content::LessonContent lesson = built;
    return settings::LoadLessonConfig(lesson, folder.path()).result ==
           settings::ConfigResult::Applied;
}

bool anyRefused(const QList<setup::Problem>& problems)
{
    return std::any_of(problems.begin(), problems.end(),
                       [](const setup::Problem& problem) { return problem.lessonRefuses; });
}

} // namespace

// Checking a configuration file: every problem at its place, and the lesson's own verdict.
class ConfigCheckTest : public QObject
{
    Q_OBJECT

    const content::LessonContent lesson = content::builtInLesson();
    const setup::LessonFacts facts = setup::lessonFacts(lesson);

private slots:
    void cleanFile_hasNoProblems()
    {
        const QByteArray file = settings::writeConfigFile(facts.defaults);
        QVERIFY(setup::checkConfigFile(file, facts).isEmpty());
        QVERIFY(lessonApplies(lesson, file));
    }

    void problems_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("places");
        const auto row = [](const char* name, Change change,
                            std::initializer_list<const char*> places) {
            QStringList expected;
            for (const char* place : places)
                expected.append(QString::fromUtf8(place));
            QTest::newRow(name) << change << expected;
        };
        row("flag neither 0 nor 1", [](ConfigRecords& r) { r[0].Values[4] = 2; },
            {"запис 1, стойност 5 (флаг 5)"});
        row("flag 31 on", [](ConfigRecords& r) { r[0].Values[30] = 1; },
            {"запис 1, стойност 31 (флаг 31)"});
        row("negative taking part", [](ConfigRecords& r) { r[0].Count = -1; },
            {"запис 1, брой (задачи в урока)"});
        row("more taking part than stored", [](ConfigRecords& r) { r[0].Count = 21; },
            {"запис 1, брой (задачи в урока)"});
        row("negative offered", [](ConfigRecords& r) { r[1].Count = -1; },
            {"запис 2, брой (задачи в началото)"});
        row("offered above taking part", [](ConfigRecords& r) { r[1].Count = 21; },
            {"запис 2, брой (задачи в началото)"});
        row("offered as many as take part",
            [](ConfigRecords& r) {
                r[0].Count = 12;
                r[1].Count = 12;
            },
            {});
        row("none offered", [](ConfigRecords& r) { r[1].Count = 0; }, {});
        row("offered above stored",
            [](ConfigRecords& r) {
                r[0].Count = 25;
                r[1].Count = 21;
            },
            {"запис 1, брой (задачи в урока)", "запис 2, брой (задачи в началото)"});
        row("level 0", [](ConfigRecords& r) { r[1].Values[2] = 0; },
            {"запис 2, стойност 3 (задача 3 ниво)"});
        row("level 10", [](ConfigRecords& r) { r[1].Values[19] = 10; },
            {"запис 2, стойност 20 (задача 20 ниво)"});
        row("no time to a hint", [](ConfigRecords& r) { r[2].Values[19] = 0; },
            {"запис 3, стойност 20 (задача 20 подсказка)"});
        row("negative time limit", [](ConfigRecords& r) { r[3].Values[0] = -5; },
            {"запис 4, стойност 1 (задача 1 време)"});
        row("no date", [](ConfigRecords& r) { r[3].Count = 20091332; }, {"запис 4, брой (дата)"});
        row("viewing time below a second", [](ConfigRecords& r) { r[4].Values[1] = -4; },
            {"запис 5, стойност 2 (точка 2 четене)"});
        row("viewing time beyond the counter", [](ConfigRecords& r) { r[4].Values[2] = 32767; },
            {"запис 5, стойност 3 (точка 3 четене)"});
        row("other lesson's code",
            [](ConfigRecords& r) { settings::encodeConfigText(QStringLiteral("ZEB2"), r[3]); },
            {"запис 4, текст (код)"});
        row("code longer than its places", [](ConfigRecords& r) { r[3].Text[0] = 16; },
            {"запис 4, текст (код)"});
        row("values of tasks past the stored ones",
            [](ConfigRecords& r) {
                r[1].Values[20] = 5;
                r[1].Values[21] = 5;
                r[1].Values[39] = 5;
            },
            {"запис 2, стойности 21–22", "запис 2, стойност 40"});
        row("factor of a point past the plan", [](ConfigRecords& r) { r[4].Values[3] = 3; },
            {"запис 5, стойност 4"});
        row("count of the reading record", [](ConfigRecords& r) { r[4].Count = 1; },
            {"запис 5, брой"});
        row("text of the flags record", [](ConfigRecords& r) { r[0].Text[0] = 1; },
            {"запис 1, текст"});
        row("spare record", [](ConfigRecords& r) { r[5].Values[0] = 1; }, {"запис 6, стойност 1"});
        row("every problem, in file order",
            [](ConfigRecords& r) {
                r[5].Count = 9;
                r[4].Values[0] = -100;
                r[0].Values[39] = 3;
                r[0].Values[0] = 5;
            },
            {"запис 1, стойност 1 (флаг 1)", "запис 1, стойност 40 (флаг 40)",
             "запис 5, стойност 1 (точка 1 четене)", "запис 6, брой"});
    }

    // The places are the teacher's way into the file; a problem the lesson refuses the file
    // for is marked so exactly when the lesson's own reader refuses it.
    void problems()
    {
        QFETCH(Change, change);
        QFETCH(QStringList, places);
        ConfigRecords records = facts.defaults;
        change(records);
        const QByteArray file = settings::writeConfigFile(records);

        const QList<setup::Problem> problems = setup::checkConfigFile(file, facts);
        QStringList found;
        for (const setup::Problem& problem : problems) {
            found.append(problem.place);
            QVERIFY(!problem.reason.isEmpty());
        }
        QCOMPARE(found, places);
        QCOMPARE(anyRefused(problems), !lessonApplies(lesson, file));
    }

    void bytesPastTheCode()
    {
        QByteArray file = settings::writeConfigFile(facts.defaults);
        // A record ends with the last place of its text, far past the four letters of the code.
        file[settings::kLimitsRecord * settings::kRecordSize - 1] = 7;
        const QList<setup::Problem> problems = setup::checkConfigFile(file, facts);
        QCOMPARE(problems.size(), 1);
        QCOMPARE(problems[0].place, QStringLiteral("запис 4, текст"));
        QVERIFY(!problems[0].lessonRefuses);
        QVERIFY(lessonApplies(lesson, file));
    }

    void wrongSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("cut short") << 599;
        QTest::newRow("a byte too many") << 601;
    }

    void wrongSize()
    {
        QFETCH(int, size);
        const QByteArray file =
            settings::writeConfigFile(facts.defaults).leftJustified(size, '\0', true);
        const QList<setup::Problem> problems = setup::checkConfigFile(file, facts);
        QCOMPARE(problems.size(), 1);
        QVERIFY(problems[0].reason.contains(QString::number(size)));
        QVERIFY(problems[0].lessonRefuses);
        QVERIFY(!lessonApplies(lesson, file));
    }

    void viewingTimeLimits_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("factor");
        QTest::addColumn<QString>("allowed"); // the factors the problem names; empty when none
        QTest::newRow("one second") << 100 << -1 << QString();
        QTest::newRow("no time") << 100 << -2 << "от -1 до 32765";
        QTest::newRow("longest") << 100 << 32765 << QString();
        QTest::newRow("a second too long") << 100 << 32766 << "от -1 до 32765";
        QTest::newRow("empty text") << 0 << -32768 << QString();
        QTest::newRow("product beyond 32 bits") << 70000 << 32767 << "от 0 до 46";
        QTest::newRow("product below 32 bits") << 70000 << -32768 << "от 0 до 46";
    }

    void viewingTimeLimits()
    {
        QFETCH(int, length);
        QFETCH(int, factor);
        QFETCH(QString, allowed);
        content::LessonContent changed = lesson;
        changed.Podtochki[1] = QString(length, QLatin1Char('x'));
        const setup::LessonFacts changedFacts = setup::lessonFacts(changed);
        ConfigRecords records = changedFacts.defaults;
        records[4].Values[0] = static_cast<qint16>(factor);
        const QByteArray file = settings::writeConfigFile(records);

        const QList<setup::Problem> problems = setup::checkConfigFile(file, changedFacts);
        QCOMPARE(problems.isEmpty(), allowed.isEmpty());
        QCOMPARE(lessonApplies(changed, file), allowed.isEmpty());
        if (!allowed.isEmpty())
            QVERIFY2(problems[0].reason.contains(allowed), qPrintable(problems[0].reason));
    }
};

QTEST_GUILESS_MAIN(ConfigCheckTest)
#include "ConfigCheckTest.moc"
