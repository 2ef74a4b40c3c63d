// What one tick of the tasks window's clock costs: the tick runs ten times a second.

#include "content/LessonTables.h"
#include "tasks/TaskClock.h"

#include <benchmark/benchmark.h>

namespace {

// A tick of a level-2 task counting down on the system's monotonic clock; with argument 1
// its hint has been given, so every tick also finds the hint due.
void taskClockTick(benchmark::State& state)
{
    tasks::ElapsedTimerClock clock;
    tasks::TimeTables tables = content::timeAndKindTables();
    if (state.range(0) == 1)
        tables[content::table::kHintTimes].setItem(6, QStringLiteral("0"));
    tasks::TaskClock taskClock(tables, clock);
    taskClock.start(6); // 36000 s: it does not run out while measured
    const tasks::TickInput input{.hintByTime = true};
    for (auto _ : state)
        benchmark::DoNotOptimize(taskClock.tick(input));
}
BENCHMARK(taskClockTick)->Arg(0)->Arg(1);

} // namespace
