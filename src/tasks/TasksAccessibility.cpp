// What the tasks window tells a screen reader and how the keyboard moves through it: the
// controls' names, taken from their tooltips, and the tab order.

#include "TasksWindow.h"
#include "content/LessonTables.h"

#include <cmath>

namespace tasks {

using namespace content::table;

void TasksWindow::nameControls()
{
    List_Un[0]->setAccessibleName(QStringLiteral("Речник: списък на термините"));
    List_Un[1]->setAccessibleName(QStringLiteral("Номер на въпрос/задача"));
    Text_Un[kAnswerBox]->setAccessibleName(QStringLiteral("Отговор на въпроса/задачата"));
    Text_Un[kDefinitionBox]->setAccessibleName(QStringLiteral("Определение на термина"));
    Text_Un[kStatementBox]->setAccessibleName(QStringLiteral("Условие на въпроса/задачата"));
    Text_Un[kSolutionBox]->setAccessibleName(QStringLiteral("Решение на задачата"));
    Text_Un[kHintBox]->setAccessibleName(QStringLiteral("Указания за текущия въпрос/задача"));
    // The clock's caption, the seconds left, is what a screen reader says as its value.
    Chasownik_Label[0]->setAccessibleName(QStringLiteral("Оставащо време"));
    Picture_Un[0]->setAccessibleName(QStringLiteral("Илюстрация"));

    // Top to bottom, left to right, as the window shows them; the answer box comes last.
    const std::array<QWidget*, 8> order = {
        Picture_Un[0],          List_Un[0],        Text_Un[kDefinitionBox], List_Un[1],
        Text_Un[kStatementBox], Text_Un[kHintBox], Text_Un[kSolutionBox],   Text_Un[kAnswerBox]};
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TasksWindow::reportClock()
{
    // No words: the caption says the whole seconds. The clock goes on between its whole
    // seconds and the caption does not: the reading keeps the one the caption shows.
    Chasownik_Label[0]->setReading(
        [reading = ui::Reading{.words = {},
                               .value = std::floor(m_taskClock.remainingSeconds()),
                               .maximum = m_taskClock.limitSeconds()}] { return reading; });
}

} // namespace tasks
