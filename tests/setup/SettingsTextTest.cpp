#include "setup/SettingsText.h"

#include <QFile>
#include <QTest>

using setup::ConfigRecords;
using setup::Kind;

Q_DECLARE_METATYPE(ConfigRecords)

namespace {

const setup::LessonFacts& facts()
{
    static const setup::LessonFacts facts = setup::lessonFacts(content::builtInLesson());
    return facts;
}

qint32 valueOf(const ConfigRecords& records, Kind kind, int number = 0)
{
    return setup::numericValue(records, {kind, number});
}

// Records with a different value in nearly every setting, all of them ones the lesson takes.
ConfigRecords variedRecords()
{
    ConfigRecords records = facts().defaults;
    for (int n = 1; n <= settings::kValueCount; ++n)
        records[0].Values[n - 1] = n % 3 == 0 && n != 31 ? 1 : 0;
    records[0].Count = 12;
    records[1].Count = 7;
    for (int task = 1; task <= facts().tasks; ++task) {
        records[1].Values[task - 1] = static_cast<qint16>(task % 9 + 1);
        records[2].Values[task - 1] = static_cast<qint16>(10 + task);
        records[3].Values[task - 1] = static_cast<qint16>(100 * task);
    }
    records[2].Count = 123;
    records[3].Count = 20240229;
    records[4].Values[0] = 1;
    records[4].Values[1] = 5;
    records[4].Values[2] = 10;
    return records;
}

// Records at the ends of what the file holds, most of them values the lesson refuses.
ConfigRecords extremeRecords()
{
    ConfigRecords records = facts().defaults;
    for (int n = 1; n <= settings::kValueCount; ++n)
        records[0].Values[n - 1] =
            n % 2 ? std::numeric_limits<qint16>::min() : std::numeric_limits<qint16>::max();
    records[0].Count = std::numeric_limits<qint32>::max();
    records[1].Count = std::numeric_limits<qint32>::min();
    records[2].Count = -5;
    records[3].Count = 20091399;
    records[3].Values[0] = -1;
    records[4].Values[2] = std::numeric_limits<qint16>::min();
    settings::encodeConfigText(QStringLiteral("Урок 7"), records[3]);
    return records;
}

} // namespace

// The settings text: writing it from records, reading it back, and its problems by line.
class SettingsTextTest : public QObject
{
    Q_OBJECT

private slots:
    void recordsRoundTrip_data()
    {
        QTest::addColumn<ConfigRecords>("records");
        QTest::newRow("defaults") << facts().defaults;
        QTest::newRow("varied") << variedRecords();
        QTest::newRow("ends of the file's numbers") << extremeRecords();
        // A real calendar day of the year 68780: the text has four digits for a year.
        ConfigRecords farFuture = facts().defaults;
        farFuture[3].Count = 687800320;
        QTest::newRow("a date past the year 9999") << farFuture;
    }

    // Text to file to text gives the same text, and file to text to file the same bytes,
    // whatever the values: reading shows a file exactly as it is.
    void recordsRoundTrip()
    {
        QFETCH(ConfigRecords, records);
        const QByteArray file = settings::writeConfigFile(records);
        const QString text = setup::formatSettingsText(settings::readConfigFile(file), facts());
        const setup::ParsedSettings parsed = setup::parseSettingsText(text.toUtf8(), facts());

        QCOMPARE(settings::writeConfigFile(parsed.records), file);
        QCOMPARE(setup::formatSettingsText(parsed.records, facts()), text);
        // Only the values are at fault, never the text that carries them.
        QCOMPARE(parsed.problems.size(), setup::checkSettings(records, facts()).size());
    }

    void sampleText_isCompleteAndClean()
    {
        QFile file(QStringLiteral(SAMPLE_SETTINGS));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        const setup::ParsedSettings parsed = setup::parseSettingsText(text, facts());
        QVERIFY(parsed.problems.isEmpty());
        QCOMPARE(setup::formatSettingsText(parsed.records, facts()).toUtf8(), text);

        const ConfigRecords& records = parsed.records;
        for (int n = 1; n <= settings::kValueCount; ++n)
            QCOMPARE(valueOf(records, Kind::Flag, n), n == 1 || (n >= 3 && n <= 27) ? 1 : 0);
        // Every task taking part has a statement, and "+ 3 задачи" adds real tasks.
        QCOMPARE(valueOf(records, Kind::TakingPart), facts().tasksWithSheet);
        QCOMPARE(valueOf(records, Kind::Offered), facts().tasksWithSheet - 3);
        QCOMPARE(setup::valueText(records, {Kind::Version}), QStringLiteral("0.96"));
        QCOMPARE(setup::valueText(records, {Kind::Date}), QStringLiteral("2009-10-28"));
        // Classroom times: 10 to 15 minutes on level 1 and 15 to 20 on level 2 (ten times the
        // values), the hint after about a third of the time.
        for (int task = 1; task <= facts().tasks; ++task) {
            const int level = valueOf(records, Kind::Level, task);
            QCOMPARE(level, valueOf(facts().defaults, Kind::Level, task));
            const int scale = level == 2 ? 10 : 1;
            const int limit = valueOf(records, Kind::TimeLimit, task) * scale;
            const int hint = valueOf(records, Kind::HintTime, task) * scale;
            QVERIFY2(limit >= (level == 2 ? 900 : 600) && limit <= (level == 2 ? 1200 : 900),
                     qPrintable(QString::number(task)));
            QVERIFY2(hint * 4 >= limit && hint * 5 <= limit * 2, qPrintable(QString::number(task)));
        }
        // A pupil reads about 150 words a minute, and a word with its blank takes about six
        // characters: each point is viewed as long as 130 to 170 words a minute take.
        for (int point = 1; point <= facts().pointLengths.size(); ++point) {
            const double length = static_cast<double>(facts().pointLengths[point - 1]);
            const double seconds =
                length * valueOf(records, Kind::ReadingFactor, point) / 100 + 2;
            const double wordsPerMinute = length / 6 / seconds * 60;
            QVERIFY2(wordsPerMinute >= 130 && wordsPerMinute <= 170,
                     qPrintable(QString::number(wordsPerMinute)));
        }
    }

    // A text reads the same whatever its line ends: one that starts with a comment once read
    // as one long comment when its lines ended in CR alone.
    void lineEnds_readAlike_data()
    {
        QTest::addColumn<QByteArray>("text");
        QFile file(QStringLiteral(SAMPLE_SETTINGS));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTest::newRow("sample text") << file.readAll();
        QTest::newRow("problems after a comment")
            << QByteArray("# начало\nфлаг 4 = 1\n\nфлак 10 = 1\nзадача 3 ниво = 0\nфлаг 4 = 0\n");
    }

    void lineEnds_readAlike()
    {
        QFETCH(QByteArray, text);
        const auto reading = [](const QByteArray& text) {
            const setup::ParsedSettings parsed = setup::parseSettingsText(text, facts());
            QStringList problems;
            for (const setup::Problem& problem : parsed.problems)
                problems += setup::describe(problem);
            return std::make_pair(settings::writeConfigFile(parsed.records), problems);
        };
        const auto withLf = reading(text);
        QCOMPARE(reading(QByteArray(text).replace("\n", "\r\n")), withLf);
        QCOMPARE(reading(QByteArray(text).replace('\n', '\r')), withLf);
        QVERIFY(withLf.first != settings::writeConfigFile(facts().defaults));
    }

    void valuesRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("value");
        QTest::newRow("version") << QByteArray("версия = 0.96") << "версия" << 96;
        QTest::newRow("whole version") << QByteArray("версия = 1") << "версия" << 100;
        QTest::newRow("version with comma") << QByteArray("версия = 2,5") << "версия" << 250;
        QTest::newRow("negative version") << QByteArray("версия = -0.05") << "версия" << -5;
        QTest::newRow("date") << QByteArray("дата = 2012-03-04") << "дата" << 20120304;
        QTest::newRow("date as number") << QByteArray("дата = 20091028") << "дата" << 20091028;
        QTest::newRow("date with slashes") << QByteArray("дата = 2009/10/28") << "дата" << 20091028;
        QTest::newRow("date day first") << QByteArray("дата = 28.10.2009") << "дата" << 20091028;
        QTest::newRow("blanks and capitals")
            << QByteArray("  Флаг   10   =   1  ") << "флаг 10" << 1;
        QTest::newRow("leading zero and plus")
            << QByteArray("задача 07 време = +30") << "задача 7 време" << 30;
        QTest::newRow("byte order mark and CR LF")
            << QByteArray("\xEF\xBB\xBF# начало\r\nфлаг 4 = 1\r\n") << "флаг 4" << 1;
        QTest::newRow("CR alone") << QByteArray("# начало\rфлаг 4 = 1\r") << "флаг 4" << 1;
        QTest::newRow("no final line end")
            << QByteArray("точка 2 четене = 4") << "точка 2 четене" << 4;
        QTest::newRow("missing keys keep defaults")
            << QByteArray("# само коментар\n\n") << "задачи в началото" << 15;
    }

    void valuesRead()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, key);
        QFETCH(int, value);
        const setup::ParsedSettings parsed = setup::parseSettingsText(text, facts());
        QVERIFY(parsed.problems.isEmpty());
        const std::optional<setup::Setting> setting = setup::findSetting(key, facts()).setting;
        QVERIFY(setting);
        QCOMPARE(setup::numericValue(parsed.records, *setting), value);
    }

    void problems_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<int>>("lines"); // 0 for a setting missing from the text
        QTest::addColumn<QString>("firstSays");
        QTest::newRow("typo in a key")
            << QByteArray("флаг 1 = 1\nфлак 10 = 1\n") << QList<int>{2} << "може би „флаг 10“";
        QTest::newRow("latin letter in a key")
            << QByteArray("флaг 7 = 1") << QList<int>{1} << "латински";
        QTest::newRow("a paragraph for a key")
            << (QByteArray("флаг ").repeated(100) + "= 1") << QList<int>{1}
            << QStringLiteral("непознат ключ „%1…“")
                   .arg(QStringLiteral("флаг ").repeated(8).left(39));
        QTest::newRow("no such flag") << QByteArray("флаг 41 = 1") << QList<int>{1} << "от 1 до 40";
        QTest::newRow("no such task")
            << QByteArray("задача 21 ниво = 1") << QList<int>{1} << "от 1 до 20";
        QTest::newRow("no such point")
            << QByteArray("точка 4 четене = 1") << QList<int>{1} << "от 1 до 3";
        QTest::newRow("no equals sign") << QByteArray("флаг 10 1") << QList<int>{1} << "„=“";
        QTest::newRow("no key") << QByteArray("= 1") << QList<int>{1} << "липсва ключ";
        QTest::newRow("no value") << QByteArray("флаг 10 =") << QList<int>{1} << "липсва стойност";
        QTest::newRow("not a number")
            << QByteArray("задача 2 време = 10 мин") << QList<int>{1} << "не е цяло число";
        QTest::newRow("beyond 16 bits")
            << QByteArray("задача 2 време = 40000") << QList<int>{1} << "от -32768 до 32767";
        QTest::newRow("beyond 32 bits") << QByteArray("задачи в урока = 99999999999999999999")
                                        << QList<int>{1} << "не се побира";
        QTest::newRow("set twice")
            << QByteArray("флаг 4 = 1\n# отново\nФЛАГ  4 = 0\n") << QList<int>{3} << "ред 1";
        QTest::newRow("no such date")
            << QByteArray("дата = 2009-02-30") << QList<int>{1} << "не е дата";
        QTest::newRow("number that is no date")
            << QByteArray("дата = 2009") << QList<int>{1} << "не е дата";
        QTest::newRow("version with letters")
            << QByteArray("версия = v1") << QList<int>{1} << "0.96";
        QTest::newRow("code too long")
            << QByteArray("код = Едномерен масив 1") << QList<int>{1} << "най-много 15";
        QTest::newRow("code outside the code page")
            << QByteArray("код = ZEBѝ") << QList<int>{1} << "Windows-1251";
        QTest::newRow("other lesson's code")
            << QByteArray("код = ZEB2") << QList<int>{1} << "урокът не приема";
        QTest::newRow("not UTF-8") << QByteArray("флаг 1 = 1\n\xC3(\n") << QList<int>{2} << "UTF-8";
        QTest::newRow("flag neither 0 nor 1")
            << QByteArray("флаг 3 = 2") << QList<int>{1} << "0 (изключен)";
        QTest::newRow("flag 31 on") << QByteArray("флаг 31 = 1") << QList<int>{1} << "шифровани";
        QTest::newRow("level 0") << QByteArray("задача 3 ниво = 0") << QList<int>{1} << "от 1 до 9";
        QTest::newRow("level 10") << QByteArray("задача 3 ниво = 10") << QList<int>{1}
                                  << "от 1 до 9";
        QTest::newRow("no time to a hint")
            << QByteArray("задача 5 подсказка = 0") << QList<int>{1} << "поне 1 секунда";
        QTest::newRow("negative time limit")
            << QByteArray("задача 5 време = -3") << QList<int>{1} << "поне 1 секунда";
        QTest::newRow("more tasks than stored")
            << QByteArray("задачи в урока = 21") << QList<int>{1} << "само 20";
        QTest::newRow("negative tasks") << QByteArray("задачи в урока = -1\nзадачи в началото = 0")
                                        << QList<int>{1} << "отрицателен";
        QTest::newRow("default offered above taking part")
            << QByteArray("задачи в урока = 10") << QList<int>{0} << "подразбира се 15";
        QTest::newRow("offered above taking part")
            << QByteArray("задачи в урока = 10\nзадачи в началото = 11") << QList<int>{2}
            << "участват само 10";
        QTest::newRow("viewing time too long")
            << QByteArray("точка 1 четене = 2000") << QList<int>{1} << "32767";
        QTest::newRow("viewing time below a second")
            << QByteArray("точка 1 четене = -1") << QList<int>{1} << "от 0 до";
        QTest::newRow("every problem, by line")
            << QByteArray("задачи в урока = 10\nфлак 1 = 1\nзадача 3 ниво = 0\nдата = x\n")
            << QList<int>{2, 3, 4, 0} << "ред 2";
    }

    void nearKeyOffered_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("offered"); // empty when no key is near enough
        QTest::newRow("a letter changed") << QStringLiteral("флак 10") << QStringLiteral("флаг 10");
        QTest::newRow("letters swapped")
            << QStringLiteral("задача 3 нвио") << QStringLiteral("задача 3 ниво");
        QTest::newRow("a word left out")
            << QStringLiteral("задачи урока") << QStringLiteral("задачи в урока");
        QTest::newRow("a letter added to a short key")
            << QStringLiteral("кодд") << QStringLiteral("код");
        QTest::newRow("no number where one belongs")
            << QStringLiteral("точка четене") << QStringLiteral("точка N четене");
        QTest::newRow("nothing alike") << QStringLiteral("продължителност") << QString();
        // A key longer than a machine word is compared a word of its characters at a time.
        const QString digits = QStringLiteral("1234567890").repeated(7);
        QTest::newRow("long key, changed at its end")
            << QStringLiteral("задача %1 нива").arg(digits)
            << QStringLiteral("задача %1 ниво").arg(digits);
        QTest::newRow("long key, changed at its start")
            << QStringLiteral("зодача %1 време").arg(digits)
            << QStringLiteral("задача %1 време").arg(digits);
        QTest::newRow("long key, letters swapped at its start")
            << QStringLiteral("лфаг %1").arg(digits) << QStringLiteral("флаг %1").arg(digits);
        QTest::newRow("long key, changed at both ends")
            << QStringLiteral("очка %1 четенее").arg(digits)
            << QStringLiteral("точка %1 четене").arg(digits);
        QTest::newRow("long key, too far")
            << QStringLiteral("флаг %1%2").arg(digits, QStringLiteral("ж").repeated(36))
            << QString();
    }

    void nearKeyOffered()
    {
        QFETCH(QString, typed);
        QFETCH(QString, offered);
        const setup::KeyLookup found = setup::findSetting(typed, facts());
        QVERIFY(!found.setting);
        const QString suggestion = QStringLiteral("може би „%1“?").arg(offered);
        if (offered.isEmpty())
            QVERIFY2(!found.problem.contains(QStringLiteral("може би")), qPrintable(found.problem));
        else
            QVERIFY2(found.problem.endsWith(suggestion), qPrintable(found.problem));
    }

    void problems()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<int>, lines);
        QFETCH(QString, firstSays);
        const QList<setup::Problem> problems = setup::parseSettingsText(text, facts()).problems;
        QList<int> found;
        for (const setup::Problem& problem : problems)
            found.append(problem.line);
        QCOMPARE(found, lines);
        const QString first = setup::describe(problems.first());
        QVERIFY2(first.contains(firstSays), qPrintable(first));
        if (lines.first() > 0)
            QVERIFY2(first.startsWith(QStringLiteral("ред %1").arg(lines.first())),
                     qPrintable(first));
    }
};

QTEST_GUILESS_MAIN(SettingsTextTest)
#include "SettingsTextTest.moc"
