#pragma once

#include "ClassWork.h"
#include "ProgramJudge.h"
#include "ResultCache.h"

#include <QObject>
#include <QThreadPool>
#include <functional>

namespace collection {

// Checks every program of a class's work against its task's tests: verdicts already in the
// cache at once, the others in parallel, as many at a time as the machine has cores. It
// reports each verdict as it comes, and the end; the work is changed in the caller's thread
// only.
class ClassCheck : public QObject
{
    Q_OBJECT

public:
    ClassCheck(ProgramJudge& judge, ResultCache& cache, QObject* parent = nullptr);
    // Waits for the checks still running.
    ~ClassCheck() override;

    // Starts checking the work, which must stay alive until finished() is emitted.
    void start(ClassWork& work);
    // The programs to check, and how many have been checked so far; the cached ones count as
    // checked from the start.
    int total() const { return m_total; }
    int done() const { return m_done; }
    int fromCache() const { return m_fromCache; }

signals:
    void progress(int done, int total);
    void finished();

private:
    void judged(TaskWork* task, int number, const Verdict& verdict);

    ProgramJudge& m_judge;
    ResultCache& m_cache;
    QThreadPool m_pool;
    int m_total = 0;
    int m_done = 0;
    int m_fromCache = 0;
};

// How many programs a check had, and how many of their verdicts came from the cache.
struct CheckCounts
{
    int programs = 0;
    int fromCache = 0;
};

// Checks the work and waits until every program has its verdict, reporting progress as it
// goes; for the command line and the tests.
CheckCounts checkAndWait(ClassWork& work, ProgramJudge& judge, ResultCache& cache,
                         const std::function<void(int done, int total)>& progress = {});

} // namespace collection
