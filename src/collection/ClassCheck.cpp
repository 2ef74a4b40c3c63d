/*
 * Runs the judge over every program of a class's work, taking verdicts from the result cache where
 * the judge's identity matches and handing the rest to a thread pool. Each worker judges a copy of
 * the source and posts the verdict back to the check's own thread. There judged stores it in the
 * task and in the cache and counts it, and finished follows the last one. checkAndWait drives all
 * this with a local event loop.
 */
#include "ClassCheck.h"

#include <QEventLoop>
#include <QRunnable>

namespace collection {

ClassCheck::ClassCheck(ProgramJudge& judge, ResultCache& cache, QObject* parent)
    : QObject(parent), m_judge(judge), m_cache(cache)
{
    m_pool.setMaxThreadCount(QThread::idealThreadCount());
}

ClassCheck::~ClassCheck()
{
    // Jobs not yet started are dropped and running ones are awaited, since each job holds this and
    // calls the judge.
    m_pool.clear();
    m_pool.waitForDone();
}

void ClassCheck::start(ClassWork& work)
{
    const QString identity = m_judge.identity();
    QList<std::pair<TaskWork*, int>> queue;
    for (PupilWork& pupil : work.pupils) {
        for (auto& [number, task] : pupil.tasks) {
            if (task.left != Left::Program)
                continue;
            ++m_total;
            if (const std::optional<Verdict> cached = m_cache.find(number, task.text, identity)) {
                task.verdict = *cached;
                ++m_done;
                ++m_fromCache;
            } else {
                queue.append({&task, number});
            }
        }
    }
    emit progress(m_done, m_total);
    // The signal is posted, not emitted, because checkAndWait enters its loop only after start
    // returns, and a quit made before exec would be lost.
    if (queue.isEmpty()) {
        // Reported once the caller is ready to hear it, as when programs are checked.
        QMetaObject::invokeMethod(this, &ClassCheck::finished, Qt::QueuedConnection);
        return;
    }
    for (const auto& [queuedTask, queuedNumber] : queue) {
        // The text is copied here so the worker never touches the TaskWork, which changes only in
        // this thread.
        const QString source = queuedTask->text;
        // Named captures: clang before 16 cannot capture a structured binding.
        m_pool.start([this, task = queuedTask, number = queuedNumber, source] {
            const Verdict verdict = m_judge.judge(number, source);
            QMetaObject::invokeMethod(
                this, [this, task, number, verdict] { judged(task, number, verdict); },
                Qt::QueuedConnection);
        });
    }
}

void ClassCheck::judged(TaskWork* task, int number, const Verdict& verdict)
{
    task->verdict = verdict;
    m_cache.keep(number, task->text, m_judge.identity(), verdict);
    ++m_done;
    emit progress(m_done, m_total);
    if (m_done == m_total)
        emit finished();
}

CheckCounts checkAndWait(ClassWork& work, ProgramJudge& judge, ResultCache& cache,
                         const std::function<void(int done, int total)>& progress)
{
    ClassCheck check(judge, cache);
    QEventLoop loop;
    QObject::connect(&check, &ClassCheck::finished, &loop, &QEventLoop::quit);
    if (progress)
        QObject::connect(&check, &ClassCheck::progress, progress);
    check.start(work);
    loop.exec();
    return {check.total(), check.fromCache()};
}

} // namespace collection
