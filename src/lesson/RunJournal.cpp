// The run's side of the journal of the pupil's work: what goes into it, when it is written,
// and what becomes of a journal an interrupted run left behind.

#include "LessonRun.h"
#include "LessonWindow.h"
#include "WorkJournal.h"
#include "journal/RestoreQuestion.h"
#include "messages/MessageCatalogue.h"
#include "tasks/TasksWindow.h"

#include <algorithm>

namespace lesson {

void LessonRun::answersChanged()
{
    workChanged();
    followAnswerInFocusView();
}

void LessonRun::workChanged()
{
    if (m_journal)
        m_journal->markChanged();
}

void LessonRun::taskChanged()
{
    // The task in progress and its time are in the journal too.
    workChanged();
    saveWorkNow();
    followAnswerInFocusView();
}

void LessonRun::timerTick()
{
    if (m_journal)
        m_journal->tick();
}

bool LessonRun::saveWorkNow()
{
    return m_journal && m_journal->flushNow();
}

void LessonRun::endJournal()
{
    if (m_journal)
        m_journal->remove();
}

journal::JournalRecord LessonRun::currentWork() const
{
    journal::JournalRecord work;
    if (m_pupil)
        work.pupil = pupilwork::pupilText(*m_pupil);
    const core::TextList& answers = m_content.List_Un[3];
    // The list starts out holding blanks, which are no one's answer. They are looked for in
    // place: trimming would copy every long answer at every write.
    const auto keep = [&work](int task, const QString& text) {
        if (std::ranges::all_of(text, [](QChar c) { return c.isSpace(); }))
            work.answers.erase(task);
        else
            work.answers[task] = text;
    };
    for (int task = 1; task <= journal::kLastTask; ++task)
        keep(task, answers.item(task));
    // The answer box holds the current task's answer as typed so far, which the list gets
    // only when another task is shown or the window is left. A window not yet made has
    // nothing to add, and a snapshot must not make it.
    if (m_tasksWindow) {
        work.taskInProgress = m_tasksWindow->answerTask();
        if (work.taskInProgress > 0)
            keep(work.taskInProgress, m_tasksWindow->answerText());
        work.remainingSeconds = m_tasksWindow->remainingSeconds();
    }
    if (m_lessonWindow)
        work.finishedPoints = m_lessonWindow->finishedPoints();
    return work;
}

void LessonRun::offerInterruptedWork()
{
    if (!m_journal)
        return;
    const std::optional<journal::JournalRecord> work = m_journal->leftBehind();
    if (!work)
        return;
    // Another pupil's work on this computer is not offered to this one: it stays aside for the
    // teacher to read.
    const QString pupil = m_pupil ? pupilwork::pupilText(*m_pupil) : QString();
    if (work->pupil != pupil) {
        m_journal->keepAside();
        return;
    }
    if (messages::Greska_Otgowor1(m_platform, messages::lesson_code::kRestoreAnswers,
                                  journal::restoreQuestionDetails(*work)) !=
        messages::Answer::Yes) {
        m_journal->keepAside();
        return;
    }
    // The journal stays until the next clean end: the restored work is in it already.
    tasksWindow().restoreAnswers(work->answers);
    lessonWindow().restoreFinishedPoints(work->finishedPoints);
}

} // namespace lesson
