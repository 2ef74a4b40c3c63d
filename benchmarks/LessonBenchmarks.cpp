// How long the lesson takes to start and what its 100 ms timers cost.
// Run: build/benchmarks/lesson-benchmarks (QT_QPA_PLATFORM=offscreen without a display).

#include "SilentPlatform.h"
#include "WindowAccess.h"
#include "content/LessonContent.h"
#include "content/LessonTables.h"
#include "journal/JournalWriter.h"
#include "lesson/LessonRun.h"
#include "lesson/LessonWindow.h"
#include "tasks/TasksWindow.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using testing_support::controls;

namespace {

void builtInLesson(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(content::builtInLesson());
}
BENCHMARK(builtInLesson)->Unit(benchmark::kMillisecond);

// Decoding one lesson picture: what showing a picture costs once it is no longer kept.
void decodePicture(benchmark::State& state)
{
    const QString source = content::builtInLesson().Grafika_G[1].source();
    for (auto _ : state)
        benchmark::DoNotOptimize(QImage(source));
}
BENCHMARK(decodePicture)->Unit(benchmark::kMillisecond);

// From nothing to a loaded lesson window with its tasks window, as the program starts.
void startUp(benchmark::State& state)
{
    QTemporaryDir folder;
    SilentPlatform platform(folder.path());
    for (auto _ : state) {
        lesson::LessonRun run(platform);
        benchmark::DoNotOptimize(&run.lessonWindow());
    }
}
BENCHMARK(startUp)->Unit(benchmark::kMillisecond);

// One tick of the lesson window's timer while a point is counted down: every tenth tick
// moves the time ribbon.
void lessonTimerTick(benchmark::State& state)
{
    QTemporaryDir folder;
    SilentPlatform platform(folder.path());
    lesson::LessonRun run(platform);
    lesson::LessonWindow& window = run.lessonWindow();
    controls(window).List_Ur[0]->select(0);
    testing_support::state(window).PointTime[0] = 1;
    for (auto _ : state) {
        testing_support::state(window).PointTime[1] = 1000; // never finishes
        window.Timer1_Timer();
    }
}
BENCHMARK(lessonTimerTick);

// One tick of the tasks window's timer, the whole handler: 0 while a task counts down before
// its hint; 1 once its hint has been given, which each tick finds due again; 2 for a task that
// has run out without a model program, whose hint and empty solution each tick shows again.
void tasksTimerTick(benchmark::State& state)
{
    using namespace content::table;
    QTemporaryDir folder;
    SilentPlatform platform(folder.path());
    lesson::LessonRun run(platform);
    content::LessonContent& lesson = run.content();
    lesson::LessonWindow& window = run.lessonWindow();
    tasks::TasksWindow& tasks = run.tasksWindow();
    lesson.List_Un[4].setItem(5, QStringLiteral("1")); // the hint comes by time
    tasks.offerTasks(15);
    window.mnu_Wyprosi_Click();
    ui::ListBox& taskList = *testing_support::controls(tasks).List_Un[1];
    if (state.range(0) == 1)
        lesson.Wremena[kHintTimes].setItem(6, QStringLiteral("0"));
    if (state.range(0) == 2) {
        lesson.Wremena[kTimeLimits].setItem(2, QStringLiteral("0"));
        taskList.select(1);
        tasks.Timer_n_Timer();  // time up: the solution is refused
        tasks.List_Un_Click(1); // shown again with its answer box locked
        tasks.Timer_n_Timer();  // the first tick shows the hint and the solution's picture
    } else {
        taskList.select(5); // 36000 s: it does not run out while measured
    }
    for (auto _ : state)
        tasks.Timer_n_Timer();
}
BENCHMARK(tasksTimerTick)->Arg(0)->Arg(1)->Arg(2);

// One tick of the lesson window's timer while the pupil's work keeps changing: the journal
// is written every two seconds of real time, and the ticks between only read the clock.
void lessonTimerTickWithJournal(benchmark::State& state)
{
    QTemporaryDir folder;
    QTemporaryDir journalFolder;
    SilentPlatform platform(folder.path());
    lesson::LessonRun run(platform, content::builtInLesson(), {journalFolder.path()});
    lesson::LessonWindow& window = run.lessonWindow();
    for (auto _ : state) {
        run.answersChanged();
        window.Timer1_Timer();
    }
}
BENCHMARK(lessonTimerTickWithJournal);

// One write of the journal, from gathering the work to the file on disk. "CPU" counts every
// thread of the process: the disk's part goes on beside the lesson.
void journalWrite(benchmark::State& state)
{
    QTemporaryDir folder;
    QTemporaryDir journalFolder;
    SilentPlatform platform(folder.path());
    lesson::LessonRun run(platform, content::builtInLesson(), {journalFolder.path()});
    run.lessonWindow();
    for (int task = 1; task <= 20; ++task)
        run.content().List_Un[3].setItem(task, QStringLiteral("int a[10];\r\n").repeated(20));
    for (auto _ : state) {
        run.workChanged();
        run.saveWorkNow();
    }
}
BENCHMARK(journalWrite)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// A clock moved on by hand, so that each tick the benchmark makes is one that writes.
class SteppedClock final : public tasks::MonotonicClock
{
public:
    qint64 nowMs() const override { return m_nowMs; }
    void step(qint64 ms) { m_nowMs += ms; }

private:
    qint64 m_nowMs = 0;
};

// A lesson run whose journal holds 20 answers of `lines` lines each: 20 lines is a typical
// answer, 2400 lines (about 100 KB) make a journal of about 2 MB.
struct JournalledRun
{
    explicit JournalledRun(int lines)
        : platform(folder.path()),
          run(platform, content::builtInLesson(), clock, {journalFolder.path()}), lines(lines)
    {
        run.lessonWindow();
        for (int task = 1; task <= 20; ++task)
            setAnswer(task, 0);
    }

    // The pupil changes one answer of the 20, as between two writes while typing.
    void changeOneAnswer(int64_t write)
    {
        setAnswer(static_cast<int>(write % 20) + 1, static_cast<int>(write % 7) + 1);
        run.workChanged();
    }

    void setAnswer(int task, int variant)
    {
        const QString line = QStringLiteral("    a[%1] = a[i] * 2; // удвоява\r\n").arg(variant);
        run.content().List_Un[3].setItem(task, line.repeated(lines));
    }

    QTemporaryDir folder;
    QTemporaryDir journalFolder;
    SilentPlatform platform;
    SteppedClock clock;
    lesson::LessonRun run;
    int lines;
};

// A write the timer's tick makes two seconds after a change: the time the GUI thread is
// held up by it, by answer length. The disk's part goes on beside the lesson and is waited
// for outside the measure, as the ticks two seconds apart would find it done; journalWriteNow
// has the whole cost of a write.
void journalWriteOnTick(benchmark::State& state)
{
    JournalledRun journalled(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        journalled.changeOneAnswer(state.iterations());
        journalled.run.timerTick(); // starts the wait
        journalled.clock.step(journal::JournalWriter::kIntervalMs);
        journalled.run.timerTick(); // starts the write
        state.PauseTiming();
        testing_support::finishJournalWrite(journalled.run);
        state.ResumeTiming();
    }
}
BENCHMARK(journalWriteOnTick)->Arg(20)->Arg(2400)->Unit(benchmark::kMillisecond);

// A write asked for at once, before a check or at the end: it returns once on disk. "CPU"
// counts every thread of the process.
void journalWriteNow(benchmark::State& state)
{
    JournalledRun journalled(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        journalled.changeOneAnswer(state.iterations());
        journalled.run.saveWorkNow();
    }
}
BENCHMARK(journalWriteNow)->Arg(20)->Arg(2400)->MeasureProcessCPUTime()->Unit(
    benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
