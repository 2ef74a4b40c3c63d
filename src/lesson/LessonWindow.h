#pragma once

#include "ui/FormWindow.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/Shape.h"
#include "ui/TextBox.h"

#include <QTimer>
#include <array>

class QAction;
class QMenu;

namespace lesson {

class LessonRun;

// The lesson window: the plan, the chosen point's text and picture, the viewing countdown
// and the progress ribbons, the information menus and the way out of the lesson.
class LessonWindow : public ui::FormWindow
{
public:
    explicit LessonWindow(LessonRun& run);

    // Sets up the run; called once, right after the window is created.
    void Form_Load();

    // Controls, named as in the design. List_Ur(1) to List_Ur(3) are hidden lists kept
    // with the lesson content.
    std::array<ui::TextBox*, 3> Text_U{};
    std::array<ui::ListBox*, 1> List_Ur{};
    std::array<ui::Label*, 4> Label_U{};
    std::array<ui::PictureBox*, 1> Picture_Ur{};
    std::array<ui::Shape*, 4> Shape_Lenta{};
    QTimer Timer1;

    QAction* Izhod = nullptr;
    QAction* mnu_Fokus = nullptr;
    QAction* mnu_Cwqt = nullptr;
    QAction* mnu_Wyprosi = nullptr;
    QMenu* mnu_Sydyrv_plan = nullptr;
    std::array<QAction*, 10> Sydyrv_pla{}; // 1 to 9
    QMenu* awtor0 = nullptr;
    std::array<QAction*, 4> awtori{}; // 1 to 3

    // Members of the run's state kept by the window.
    int PointCount = 0;
    int PictureNo = 0;
    int PictureStore = 0;

    void List_Ur_Click();

private:
    void createControls();
    void createMenus();
    void FillPlan();
    void showStoredPicture(int number);

    LessonRun& m_run;
};

// Client area of the lesson window as designed, in twips.
constexpr float kDesignClientWidth = 11880;
constexpr float kDesignClientHeight = 8190;

} // namespace lesson
