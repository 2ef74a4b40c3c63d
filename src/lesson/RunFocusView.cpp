// The focus view as the run keeps it for both working windows, and the answer box shown there:
// what the pupil types in the view goes into the answer box, and the box's changes show in the
// view, for as long as the box's task is on the screen and the box takes typing.

#include "LessonRun.h"
#include "tasks/TasksWindow.h"

namespace lesson {

void LessonRun::showFocusView(const QString& text, appearance::FocusWindow::Editing editing,
                              const QWidget& textBox)
{
    // Only the answer box opens the view editable.
    m_answerInFocusView.reset();
    if (editing == appearance::FocusWindow::Editing::Editable)
        m_answerInFocusView = tasksWindow().answerTask();
    focusWindow().placeOver(textBox);
    focusWindow().open(text, editing);
}

void LessonRun::answerTypedInFocusView(const QString& text)
{
    if (m_answerInFocusView)
        tasksWindow().takeAnswer(text);
}

void LessonRun::followAnswerInFocusView()
{
    if (!m_answerInFocusView)
        return;
    // Another task's answer is not the one the view was opened on.
    if (*m_answerInFocusView != tasksWindow().answerTask())
        answerTypingEnds();
    else if (!focusWindow().handingOnEdit()) // the view has the text already
        focusWindow().followText(tasksWindow().answerText());
}

void LessonRun::answerTypingEnds()
{
    // The view keeps the answer as it stands, to read: typing there now would be lost.
    if (!m_answerInFocusView)
        return;
    m_answerInFocusView.reset();
    focusWindow().stopEditing();
}

} // namespace lesson
