// How long the lesson takes to start and what its 100 ms timers cost.
// Run: build/benchmarks/lesson-benchmarks (QT_QPA_PLATFORM=offscreen without a display).

#include "WindowAccess.h"
#include "content/LessonContent.h"
#include "core/Platform.h"
#include "lesson/LessonRun.h"
#include "lesson/LessonWindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using testing_support::controls;

namespace {

// Answers every message at once and ends nothing.
class SilentPlatform : public core::Platform
{
public:
    explicit SilentPlatform(QString directory) : m_directory(std::move(directory)) {}
    core::Button showMessage(const core::Message&) override { return core::Button::Ok; }
    core::DriveType driveTypeOf(const QString&) override { return core::DriveType::Fixed; }
    QString currentDirectory() override { return m_directory; }
    void endProcess() override {}

private:
    QString m_directory;
};

void builtInLesson(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(content::builtInLesson());
}
BENCHMARK(builtInLesson)->Unit(benchmark::kMillisecond);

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

// One write of the journal, from gathering the work to the file on disk.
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
BENCHMARK(journalWrite)->Unit(benchmark::kMillisecond);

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
