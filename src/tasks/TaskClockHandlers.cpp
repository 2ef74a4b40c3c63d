// The tasks window's side of the task clock: the times a task runs against.

#include "TasksWindow.h"
#include "content/LessonTables.h"
#include "content/NumberText.h"
#include "settings/LevelMultiplier.h"

namespace tasks {

using namespace content::table;

void TasksWindow::LoadTaskTimes(int kind)
{
    const int n = selectedTask();
    const double level = content::readNumber(m_lesson.Wremena[kLevels].item(n));
    const double multiplier = settings::levelMultiplier(level);
    if (kind == 1)
        RemainingTime = multiplier * content::readNumber(m_lesson.Wremena[kTimeLimits].item(n));
    else if (kind == 2)
        HintTime = multiplier * content::readNumber(m_lesson.Wremena[kHintTimes].item(n));
}

double TasksWindow::remainingSeconds() const
{
    return RemainingTime;
}

} // namespace tasks
