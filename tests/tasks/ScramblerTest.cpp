#include "tasks/Scrambler.h"
#include "LessonFixture.h"

#include <QTest>

using testing_support::ConfigFileBuilder;
using testing_support::LessonFixture;

// Scrambled hint and solution lines, and the tasks window's unscrambling by flag 31.
class ScramblerTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::newRow("empty") << QString();
        QTest::newRow("hint") << QStringLiteral("Използвайте цикъл \"for\"");
        QTest::newRow("program line") << QStringLiteral("    s = s + a[i]; // sumirane");
    }

    void roundTrip()
    {
        QFETCH(QString, plain);
        const QString stored = tasks::scramble(plain);
        QCOMPARE(stored.size(), plain.size() + 1);
        if (!plain.isEmpty())
            QVERIFY(stored.mid(1) != plain);
        QCOMPARE(tasks::unscramble(stored), plain);
    }

    void decrypt_followsFlag31_data()
    {
        QTest::addColumn<int>("flag31");
        QTest::newRow("flag 31 off: as stored") << 0;
        QTest::newRow("flag 31 on: unscrambled") << 1;
    }

    void decrypt_followsFlag31()
    {
        QFETCH(int, flag31);
        LessonFixture fixture;
        const ConfigFileBuilder config = ConfigFileBuilder().flag(31, flag31);
        fixture.start(&config);
        const QString plain = QStringLiteral("Задача за масив");
        const QString stored = flag31 ? tasks::scramble(plain) : plain;
        QCOMPARE(fixture.tasks().Fn_Decrypt(stored), plain);
    }
};

QTEST_MAIN(ScramblerTest)
#include "ScramblerTest.moc"
