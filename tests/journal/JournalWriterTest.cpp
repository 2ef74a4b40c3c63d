#include "journal/JournalWriter.h"

#include <QTest>

using journal::JournalWriter;

namespace {

// Drives a writer through steps: "c" a change, "t2000" a tick at 2000 ms, "f" a flush.
void run(JournalWriter& writer, const QString& steps)
{
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == QStringLiteral("c"))
            writer.markChanged();
        else if (step == QStringLiteral("f"))
            writer.flushNow();
        else
            writer.tick(step.mid(1).toLongLong());
    }
}

} // namespace

class JournalWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void policy_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("writes");
        QTest::newRow("nothing changed, however long") << "t0 t2000 t60000 f" << 0;
        QTest::newRow("a change waits two seconds") << "c t0 t100 t1999" << 0;
        QTest::newRow("a change is written after two seconds") << "c t0 t1999 t2000" << 1;
        QTest::newRow("a written change is not written again") << "c t0 t2000 t4000 t9000 f" << 1;
        QTest::newRow("flush writes at once") << "c f" << 1;
        QTest::newRow("flush restarts the wait") << "c t0 f c t1000 t2000 t2999 t3000" << 2;
        QTest::newRow("steady typing: one write every two seconds")
            << "c t0 c t500 c t1000 c t1500 c t2000 c t2500 c t3000 c t3500 c t4000" << 1;
        QTest::newRow("steady typing, longer")
            << "c t0 c t1000 c t2000 c t3000 c t4000 c t5000 c t6000" << 2;
        QTest::newRow("a late first tick counts from itself") << "c t50000 t51999 t52000" << 1;
    }

    void policy()
    {
        QFETCH(QString, steps);
        QFETCH(int, writes);
        int written = 0;
        JournalWriter writer([&] {
            ++written;
            return std::optional<QString>();
        });
        run(writer, steps);
        QCOMPARE(written, writes);
    }

    void failingWrites_reportedOnceTriedAgainLater()
    {
        bool diskFull = true;
        int attempts = 0;
        QStringList lines;
        JournalWriter writer(
            [&] {
                ++attempts;
                return diskFull ? std::optional<QString>(QStringLiteral("No space left on device"))
                                : std::nullopt;
            },
            [&](const QString& line) { lines.append(line); });

        run(writer, QStringLiteral("c t0 t2000 t2100 t3000 t4100 t4200"));
        QCOMPARE(attempts, 2);
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines[0].contains(QStringLiteral("No space left on device")));

        diskFull = false;
        run(writer, QStringLiteral("f t10000 t20000"));
        QCOMPARE(attempts, 3);

        diskFull = true;
        run(writer, QStringLiteral("c f"));
        QCOMPARE(lines.size(), 2);
    }
};

QTEST_GUILESS_MAIN(JournalWriterTest)
#include "JournalWriterTest.moc"
