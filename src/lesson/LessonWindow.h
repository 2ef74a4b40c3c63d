#pragma once

#include "appearance/ColourScheme.h"
#include "appearance/ProportionalLayout.h"
#include "ui/FormWindow.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/Shape.h"
#include "ui/TextBox.h"

#include <QStringList>
#include <QTimer>
#include <array>
#include <optional>

class QAction;
class QMenu;

namespace tasks {
struct TasksLayout;
}

namespace lesson {

class LessonRun;

// Controls of the lesson window, named as in the design. List_Ur(1) to List_Ur(3) are hidden
// lists kept with the lesson content.
struct LessonControls
{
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
};

// What the lesson window keeps between events: the plan and countdown state, the layout and
// the ribbon geometry.
struct LessonState
{
    static constexpr int kMaxPoints = 50;
    int PointCount = 0;
    int PointSeconds = 0;
    qint32 TickCount = 0;
    std::array<qint16, kMaxPoints + 1> PointTime{};
    std::array<quint8, kMaxPoints + 1> PointDone{};
    int PictureNo = 0;
    int PictureStore = 0;

    std::array<int, 15> LayoutLast{};
    appearance::ProportionalLayout LayoutRatio;
    int RibbonRow = 0;
    std::array<float, 31> RibbonGeom{};
};

// The lesson window: the plan, the chosen point's text and picture, the viewing countdown
// and the progress ribbons, the information menus and the way out of the lesson.
// Its procedures are spread over one source file per concern. Its controls and state are
// its own: other windows and the run call its handlers, and tests reach the rest through
// TestAccess.
class LessonWindow : public ui::FormWindow, private LessonControls, private LessonState
{
public:
    explicit LessonWindow(LessonRun& run);

    // Start-up (LessonStartup.cpp): sets up the whole run, once, right after creation.
    void Form_Load();
    int SettingFlag(int n) const;

    // Layout (LessonLayout.cpp).
    void Form_Resize();

    // Plan navigation (PlanNavigation.cpp).
    void List_Ur_Click();
    void mnu_Wyprosi_Click();
    // Brings the lesson back when the pupil leaves the tasks window.
    void returnFromTasks();

    // Information, authors and the full-size picture (LessonInformation.cpp).
    void Sydyrv_pla_Click(int i);
    void awtori_Click(int i);
    void surfaceMousePress(Qt::MouseButton button, QPoint globalPosition);
    void Picture_Ur_Click();

    // Focus view and colours (LessonAppearance.cpp).
    void mnu_Fokus_Click();
    void mnu_Cwqt_Click();
    // What the colour scheme sets here: the surface and what shows it, the captions, the
    // topic, the point's text and the plan.
    appearance::SchemeTargets schemeTargets() const;

    // Leaving the lesson (Leaving.cpp).
    void Izhod_Click();

    // Viewing countdown and ribbons (Countdown.cpp).
    void Timer1_Timer();
    // The points viewed for their full time, and marking them so again when the journal of the
    // pupil's work is restored: their countdowns done, the progress ribbon advanced.
    QList<int> finishedPoints() const;
    void restoreFinishedPoints(const QList<int>& points);

    // The tests' way to the controls and the state; defined with the tests.
    class TestAccess;

private:
    void createControls();
    void createMenus();
    void applyDesignColours();
    void CaptureLayout();
    void loadConfiguration();
    void ApplyFlags();
    void FillPlan();
    void composeCaption();
    void showPlanPicture(int planIndex);
    // Seconds point k must be viewed, as the viewing-time table holds them now.
    qint16 viewingSeconds(int point) const;
    // Calls visit(group, last) for each laid-out group of both windows, in row order: this
    // window's control arrays and the tasks window's groups of rectangles.
    template <class Visit> void forEachLayoutGroup(tasks::TasksLayout& tasks, Visit visit);
    // Nothing when the record was written or is not due; otherwise the file and the reason,
    // as the messages about it name them.
    std::optional<QStringList> WriteAnswersRecord();
    void CountdownTick();
    void finishPoint(int k);
    void StopCountdown();
    void AdvanceProgress();
    // Accessibility (LessonAccessibility.cpp).
    void nameControls();
    // The ribbons' values as a screen reader reads them.
    void reportTimeLeft(int point);
    void reportProgress();
    void InitTimeRibbon(int row);
    void InitRibbons();
    void initProgressRibbon(int row);

    LessonRun& m_run;
};

// Client area of the lesson window as designed, in twips.
constexpr float kDesignClientWidth = 11880;
constexpr float kDesignClientHeight = 8190;

} // namespace lesson
