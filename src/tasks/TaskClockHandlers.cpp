// The tasks window's side of the task clock: its timer, the clock label and what a tick
// brings about.

#include "TasksHost.h"
#include "TasksWindow.h"

#include "content/LessonTables.h"
#include "messages/MessageCatalogue.h"
#include "settings/Flags.h"

namespace tasks {

using namespace content::table;

void TasksWindow::startTaskClock()
{
    Timer_n.start();
    // Only time while the timer runs is the pupil's: the time it stood still is not counted.
    m_taskClock.resume();
}

bool TasksWindow::confirmWithClockStopped(int code)
{
    // Reading the question is not working time.
    const bool running = Timer_n.isActive();
    Timer_n.stop();
    const bool yes = messages::Greska_Otgowor2(m_platform, code) == messages::Answer::Yes;
    if (running)
        startTaskClock();
    return yes;
}

void TasksWindow::Timer_n_Timer()
{
    // The run writes the journal of the pupil's work when it is due.
    m_host.timerTick();
    // Emptiness is asked of the documents: the tick must not copy their texts.
    const TickStep step =
        m_taskClock.tick({.solutionShown = !Text_Un[kSolutionBox]->document()->isEmpty(),
                          .answerLocked = Text_Un[kAnswerBox]->isReadOnly(),
                          .hintByTime = SettingFlag(settings::flag::kHintByTime) > 0});
    switch (step.action) {
    case TickStep::Action::None:
        break;
    case TickStep::Action::ShowHintAndSolution:
        Chasownik_Label[0]->clear();
        reportClock();
        ShowHint();
        ShowSolution();
        break;
    case TickStep::Action::CountDown:
        Chasownik_Label[0]->setText(QString::number(step.seconds));
        reportClock();
        if (step.hintDue)
            ShowHint();
        break;
    case TickStep::Action::TimeUp:
        TimeUp();
        break;
    }
}

} // namespace tasks
