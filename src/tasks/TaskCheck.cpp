// "Проверка": the pupil's program compiled and run on the example that ends the task's
// statement and on the task's further cases. The check runs in its own window, kept by the
// run; this window only offers it.

#include "TaskBoxes.h"
#include "TasksHost.h"
#include "TasksWindow.h"
#include "check/CheckWindow.h"
#include "check/engine/TaskExample.h"
#include "content/LessonTables.h"
#include "content/TaskTests.h"
#include "settings/Flags.h"

namespace tasks {

using namespace content::table;
using namespace settings::flag;

void TasksWindow::createCheckEntry()
{
    mnu_Prowerka = addMenuBarAction(QStringLiteral("Проверка"), [this] { mnu_Prowerka_Click(); });
    mnu_Prowerka->setVisible(false);
    mnu_Prowerka->setEnabled(false);
}

void TasksWindow::ApplyCheckFlag()
{
    if (SettingFlag(kProgramCheck) == 0)
        return;
    // Looked up once: the compiler and the sandbox do not come and go during a lesson.
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    m_compiler = check::findCompiler(environment);
    m_sandbox = check::findSandbox(environment);
    mnu_Prowerka->setVisible(true);
    updateCheckEntry(selectedTask());
}

// Called while the task is being shown, before it becomes the current one: a check of another
// task's program is of no use any more.
void TasksWindow::checkFollowsTask(int task)
{
    if (task != CurrentTask)
        m_host.cancelCheck();
    if (mnu_Prowerka->isVisible())
        updateCheckEntry(task);
}

void TasksWindow::updateCheckEntry(int task)
{
    QString reason;
    if (!m_compiler.found())
        reason = m_compiler.problem;
    else if (task < 1)
        reason = QStringLiteral("Първо изберете задача от списъка.");
    else if (!check::exampleIn(statementText(m_lesson, task, SettingFlag(kScrambledTexts) == 1)))
        reason = QStringLiteral("Условието на тази задача няма пример.");
    mnu_Prowerka->setEnabled(reason.isEmpty());
    mnu_Prowerka->setToolTip(reason.isEmpty()
                                 ? QStringLiteral("Компилира програмата от полето за отговор и я "
                                                  "изпълнява с примера от условието")
                                 : reason);
}

void TasksWindow::mnu_Prowerka_Click()
{
    QList<check::TaskExample> further;
    for (const content::TaskTest& test : content::taskTests(CurrentTask))
        further.append({test.input, test.expected});
    const std::optional<check::TaskCases> cases = check::casesOf(
        statementText(m_lesson, CurrentTask, SettingFlag(kScrambledTexts) == 1), further);
    if (!m_compiler.found() || !cases)
        return;
    // The pupil's program, or the check itself, may bring the lesson down.
    m_host.saveWorkNow();
    m_host.checkWindow().start({m_compiler.program, m_sandbox.program}, Text_Un[kAnswerBox]->text(),
                               *cases);
}

} // namespace tasks
