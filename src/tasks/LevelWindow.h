#pragma once

#include "content/LessonContent.h"
#include "ui/FormWindow.h"
#include "ui/ListBox.h"

#include <array>

namespace tasks {

class LevelHost;

// The two lists of the level and type window that are shown; the other tables of that name
// are kept with the lesson content.
constexpr int kLevelList = 3;
constexpr int kKindList = 5;

// Controls of the level and type window.
struct LevelControls
{
    std::array<ui::ListBox*, 6> Wremena{};
};

// Dovel_Glos: the tasks on offer, once by difficulty level and once by kind of solution, each
// list sorted, so that the pupil can jump to a task by picking its line. It is never modal,
// and closing it only hides it.
class LevelWindow : public ui::FormWindow, private LevelControls
{
public:
    LevelWindow(content::LessonContent& lesson, LevelHost& host);

    // This window's share of the start-up's settings flags: 8 opens the level list, 26 the
    // kind list.
    void ApplyFlags();
    // "Ниво/Вид на задачи": lists the tasks on offer now and shows the window.
    void open();
    // A line picked in list 3 or 5 chooses its task in the tasks window.
    void Wremena_Click(int index);

    // The tests' way to the controls; defined with the tests.
    class TestAccess;

private:
    int SettingFlag(int n) const;

    content::LessonContent& m_lesson;
    LevelHost& m_host;
};

// Client area of the level and type window as designed, in twips.
constexpr float kLevelClientWidth = 7470;
constexpr float kLevelClientHeight = 2040;

} // namespace tasks
