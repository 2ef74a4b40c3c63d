#pragma once

#include "appearance/FocusWindow.h"

namespace check {
class CheckWindow;
}

namespace ui {
class PictureWindow;
}

namespace tasks {

// What the tasks window asks of the run that owns it: the way back to the lesson, the
// windows the run keeps for every working window, and the journal of the pupil's work, which
// the run keeps. The run implements it, so this library never depends on the lesson window.
class TasksHost
{
public:
    // Brings the lesson window back once the tasks window has stored its state.
    virtual void returnToLesson() = 0;
    // The full-size picture window, created on first use.
    virtual ui::PictureWindow& pictureWindow() = 0;
    // Opens the large-type focus view on `text`, over `textBox` that shows it. Only the answer
    // box, while it takes typing, opens it editable: what is typed there then goes into the
    // answer box (takeAnswer) and the box's own changes show there, as long as its task is on
    // the screen and the box takes typing.
    virtual void showFocusView(const QString& text, appearance::FocusWindow::Editing editing,
                               const QWidget& textBox) = 0;
    // The answer box takes no more typing for now: the task's time is up, or the pupil
    // leaves the window.
    virtual void answerTypingEnds() = 0;
    // Opens the window of task levels and kinds.
    virtual void showLevelWindow() = 0;
    // The text in the answer box has changed.
    virtual void answersChanged() = 0;
    // Another task (or the same one afresh) is on the screen.
    virtual void taskChanged() = 0;
    // A tick of the window's running timer.
    virtual void timerTick() = 0;
    // Writes the journal at once, before something that may end the lesson (a check of the
    // pupil's program) starts; whether the journal now holds all of the work.
    virtual bool saveWorkNow() = 0;
    // The window "Проверка на програмата", created on first use.
    virtual check::CheckWindow& checkWindow() = 0;
    // Cancels a check that still runs and hides its window; does nothing before the first.
    virtual void cancelCheck() = 0;

protected:
    ~TasksHost() = default;
};

} // namespace tasks
