#pragma once

#include "LessonFixture.h"

#include <QTest>

namespace testing_support {

// A lesson run with the tasks window open, driven as the pupil drives it: clicks on the
// lists' lines, and the task clock's timer ticking while the test moves the clock.
struct TasksDriver : LessonFixture
{
    // A configuration with the task list (flag 1), the dictionary (4) and the menu that opens
    // the tasks window (16) on.
    static ConfigFileBuilder tasksOpen() { return ConfigFileBuilder().flag(1).flag(4).flag(16); }

    // Starts the lesson and opens the tasks window: task 1 is chosen.
    tasks::TasksWindow& open(const ConfigFileBuilder& config = tasksOpen())
    {
        start(&config);
        controls(window()).mnu_Wyprosi->trigger();
        return tasks();
    }

    tasks::TasksControls& boxes() { return controls(tasks()); }
    QString boxText(int box) { return boxes().Text_Un[box]->text(); }
    QString clockLabel() { return boxes().Chasownik_Label[0]->text(); }
    bool answerLocked() { return boxes().Text_Un[0]->isReadOnly(); }

    // The pupil scrolls to the task's line in the task list and clicks it; false when the
    // list has no such line.
    [[nodiscard]] bool clickTask(int task)
    {
        ui::ListBox& list = *boxes().List_Un[1];
        QListWidgetItem* line = list.item(task - 1);
        if (!line)
            return false;
        list.scrollToItem(line);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(line).center());
        return true;
    }

    // Timer_n ticks every `intervalMs` of clock time, `ticks` times.
    void tick(int ticks = 1, qint64 intervalMs = 100)
    {
        for (int i = 0; i < ticks; ++i) {
            clock.now += intervalMs;
            tasks().Timer_n_Timer();
        }
    }
};

} // namespace testing_support
