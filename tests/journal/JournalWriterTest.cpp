#include "journal/JournalWriter.h"

#include <QTest>
#include <future>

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

// A write done as soon as it starts, with the given outcome.
std::future<JournalWriter::Outcome> done(JournalWriter::Outcome outcome = std::nullopt)
{
    std::promise<JournalWriter::Outcome> promise;
    promise.set_value(std::move(outcome));
    return promise.get_future();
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
            return done();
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
                return done(diskFull ? std::optional<QString>(
                                           QStringLiteral("No space left on device"))
                                     : std::nullopt);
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

    // A slow disk: each write reaches it only when waited for. The ticks do not wait, and a
    // write under way holds the next back; a flush waits for it, then writes what changed
    // since, so the newest work reaches the disk last. A failure found on the way is
    // reported and written again.
    void writeUnderWay_holdsTheNextBack_andFlushWritesTheNewestLast_data()
    {
        QTest::addColumn<bool>("firstFails");
        QTest::newRow("the first write succeeds") << false;
        QTest::newRow("the first write fails") << true;
    }

    void writeUnderWay_holdsTheNextBack_andFlushWritesTheNewestLast()
    {
        QFETCH(bool, firstFails);
        int started = 0;
        QList<int> onDisk;
        QStringList lines;
        JournalWriter writer(
            [&] {
                const int write = ++started;
                return std::async(std::launch::deferred, [&onDisk, write, firstFails] {
                    if (write == 1 && firstFails)
                        return JournalWriter::Outcome(QStringLiteral("Input/output error"));
                    onDisk.append(write);
                    return JournalWriter::Outcome();
                });
            },
            [&](const QString& line) { lines.append(line); });

        run(writer, QStringLiteral("c t0 t2000 c t2100 t4100 t9000"));
        QCOMPARE(started, 1);
        QVERIFY(onDisk.isEmpty());

        QVERIFY(writer.flushNow());
        QCOMPARE(onDisk, firstFails ? QList<int>{2} : (QList<int>{1, 2}));
        QCOMPARE(lines.size(), firstFails ? 1 : 0);
        QVERIFY(writer.flushNow());
        QCOMPARE(started, 2);
    }
};

QTEST_GUILESS_MAIN(JournalWriterTest)
#include "JournalWriterTest.moc"
