#include "collection/ClassCheck.h"

#include <QAtomicInt>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using collection::Left;
using collection::Verdict;
using State = collection::Verdict::State;

namespace {

// A judge that passes a program by what it prints: "right" passes both tests, "wrong" one,
// "broken" does not compile. It counts its calls and how many ran at once.
class CountingJudge : public collection::ProgramJudge
{
public:
    explicit CountingJudge(QString identity = QStringLiteral("fake 1")) : m_identity(identity) {}

    Verdict judge(int, const QString& source) override
    {
        calls.fetchAndAddOrdered(1);
        const int now = running.fetchAndAddOrdered(1) + 1;
        for (int seen = mostAtOnce.loadAcquire(); now > seen && !mostAtOnce.testAndSetOrdered(seen, now);)
            seen = mostAtOnce.loadAcquire();
        QThread::msleep(20); // long enough for the others to start beside it
        running.fetchAndAddOrdered(-1);
        if (source.contains(QStringLiteral("broken")))
            return {State::NotCompiled, 0, 2};
        return {State::Ran, source.contains(QStringLiteral("right")) ? 2 : 1, 2};
    }
    QString identity() const override { return m_identity; }

    QAtomicInt calls;
    QAtomicInt running;
    QAtomicInt mostAtOnce;

private:
    QString m_identity;
};

// Four pupils with three programs each and an answer, which is not checked.
collection::ClassWork fourPupils()
{
    collection::ClassWork work;
    for (int p = 0; p < 4; ++p) {
        collection::PupilWork pupil;
        pupil.label = QStringLiteral("ученик ") + QString::number(p);
        for (const auto& [task, kind] : {std::pair(1, "right"), std::pair(2, "wrong"),
                                         std::pair(3, "broken")})
            pupil.tasks[task] = {Left::Program,
                                 QStringLiteral("int main() { /* %1 %2 */ }")
                                     .arg(QString::fromLatin1(kind))
                                     .arg(p),
                                 {}, {}};
        pupil.tasks[4] = {Left::Answer, QStringLiteral("отговор"), {}, {}};
        work.pupils.append(pupil);
    }
    return work;
}

QList<Verdict> verdicts(const collection::ClassWork& work)
{
    QList<Verdict> all;
    for (const collection::PupilWork& pupil : work.pupils)
        for (const auto& [task, taskWork] : pupil.tasks)
            all.append(taskWork.verdict);
    return all;
}

} // namespace

// Checking a class's programs: in parallel, each program once, verdicts kept by content so
// that a second collection over the same files checks nothing again.
class ClassCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void everyProgramJudged_answersNot()
    {
        QTemporaryDir folder;
        collection::ResultCache cache(folder.filePath(QStringLiteral("cache.json")));
        CountingJudge judge;
        collection::ClassWork work = fourPupils();
        QList<int> reported;
        const collection::CheckCounts counts = collection::checkAndWait(
            work, judge, cache, [&reported](int done, int) { reported.append(done); });
        QCOMPARE(counts.programs, 12);
        QCOMPARE(counts.fromCache, 0);
        QCOMPARE(judge.calls.loadAcquire(), 12);
        QCOMPARE(reported.last(), 12);
        QVERIFY(std::is_sorted(reported.begin(), reported.end()));
        const collection::PupilWork& pupil = work.pupils.at(0);
        QCOMPARE(pupil.tasks.at(1).verdict, (Verdict{State::Ran, 2, 2}));
        QCOMPARE(pupil.tasks.at(2).verdict, (Verdict{State::Ran, 1, 2}));
        QCOMPARE(pupil.tasks.at(3).verdict, (Verdict{State::NotCompiled, 0, 2}));
        QCOMPARE(pupil.tasks.at(4).verdict, Verdict{});
        // Never more at once than the machine has cores, and more than one where it can.
        QVERIFY(judge.mostAtOnce.loadAcquire() <= QThread::idealThreadCount());
        if (QThread::idealThreadCount() > 1)
            QVERIFY(judge.mostAtOnce.loadAcquire() > 1);
    }

    // The second run reads the cache file the first one saved, and checks nothing.
    void secondRun_checksNothingAgain()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("cache/proverki.json"));
        collection::ClassWork first = fourPupils();
        {
            collection::ResultCache cache(path);
            CountingJudge judge;
            collection::checkAndWait(first, judge, cache);
            QCOMPARE(cache.save(), std::nullopt);
        }
        collection::ResultCache cache(path);
        CountingJudge judge;
        collection::ClassWork second = fourPupils();
        const collection::CheckCounts counts = collection::checkAndWait(second, judge, cache);
        QCOMPARE(judge.calls.loadAcquire(), 0);
        QCOMPARE(counts.fromCache, 12);
        QCOMPARE(verdicts(second), verdicts(first));

        // A changed program, or other tests, are checked again.
        second.pupils[0].tasks[2].text += QStringLiteral(" right");
        CountingJudge otherTests(QStringLiteral("fake 2"));
        collection::checkAndWait(second, judge, cache);
        QCOMPARE(judge.calls.loadAcquire(), 1);
        QCOMPARE(second.pupils[0].tasks[2].verdict, (Verdict{State::Ran, 2, 2}));
        collection::checkAndWait(second, otherTests, cache);
        QCOMPARE(otherTests.calls.loadAcquire(), 12);
    }

    void damagedCacheFile_startsEmpty()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("proverki.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"abc\": {\"state\": 7}, не е JSON");
        file.close();
        collection::ResultCache cache(path);
        CountingJudge judge;
        collection::ClassWork work = fourPupils();
        collection::checkAndWait(work, judge, cache);
        QCOMPARE(judge.calls.loadAcquire(), 12);
    }

    void noPrograms_finishesAtOnce()
    {
        QTemporaryDir folder;
        collection::ResultCache cache(folder.filePath(QStringLiteral("cache.json")));
        CountingJudge judge;
        collection::ClassWork work;
        QCOMPARE(collection::checkAndWait(work, judge, cache).programs, 0);
    }
};

QTEST_GUILESS_MAIN(ClassCheckTest)
#include "ClassCheckTest.moc"
