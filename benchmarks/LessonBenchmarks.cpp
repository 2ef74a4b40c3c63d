// How long the lesson takes to start and what its 100 ms timers cost.
// Run: build/benchmarks/lesson-benchmarks (QT_QPA_PLATFORM=offscreen without a display).

#include "SilentPlatform.h"
#include "WindowAccess.h"
#include "content/LessonContent.h"
#include "lesson/LessonRun.h"
#include "lesson/LessonWindow.h"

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
