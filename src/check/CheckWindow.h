#pragma once

#include "engine/CheckResult.h"
#include "engine/ProgramCheck.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QProgressBar;

namespace check {

// What the result window shows.
struct CheckControls
{
    QLabel* verdict = nullptr;
    QProgressBar* busy = nullptr;
    QLabel* caseLine = nullptr; // which test the verdict is about
    QLabel* detail = nullptr;
    QLabel* isolation = nullptr; // says when the program runs without the sandbox
    QLabel* inputTitle = nullptr;
    QPlainTextEdit* input = nullptr;
    QPlainTextEdit* expected = nullptr;
    QPlainTextEdit* output = nullptr;
    QLabel* messagesTitle = nullptr;
    QPlainTextEdit* messages = nullptr;
};

// The window "Проверка на програмата": runs one check at a time and shows how it goes and how
// it ended. It is modeless, so the pupil keeps working in the tasks window meanwhile.
class CheckWindow : public QWidget, private CheckControls
{
public:
    // A check that still runs is a child of the window and dies with it.
    explicit CheckWindow(QWidget* parent = nullptr);

    // Starts a check of the source on the task's cases, cancelling one that still runs, and
    // shows the window.
    void start(const CheckTools& tools, const QString& source, const TaskCases& cases,
               const CheckLimits& limits = {});
    // Cancels a check that still runs and hides the window.
    void cancel();

    class TestAccess;

private:
    void showCase(int number, const QString& title, const QString& caseInput,
                  const QString& caseExpected);
    void showStage(ProgramCheck::Stage stage);
    void showResult(const CheckResult& result);
    void dropCheck();

    QPointer<ProgramCheck> m_check;
};

} // namespace check
