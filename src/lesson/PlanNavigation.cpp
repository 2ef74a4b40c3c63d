// Choosing points of the plan, and the way to the tasks window and back.

#include "LessonRun.h"
#include "LessonWindow.h"
#include "content/LessonTables.h"
#include "content/NumberText.h"
#include "settings/Flags.h"

namespace lesson {

using namespace settings::flag;

void LessonWindow::List_Ur_Click()
{
    const content::LessonContent& lesson = m_run.content();
    if (SettingFlag(kLessonMaterial) == 0)
        return;
    // k is the one-based point number: the first row gives point 1, and a selected index below 0
    // gives a k below 1 and returns.
    const int k = List_Ur[0]->selectedIndex() + 1;
    if (k < 1 || k > PointCount)
        return;
    // Element 0 of PointTime holds the point now being viewed, not a time.
    PointTime[0] = static_cast<qint16>(k);

    // The plan entry is found again by its shown text; the last entry ending in it wins.
    const QString shown = List_Ur[0]->selectedText();
    // Stays 0 when no entry matches, so the picture for entry 0, the topic, is shown.
    int planIndex = 0;
    for (int i = 0; i <= PointCount; ++i) {
        if (lesson.Plan_Dovel.item(i).endsWith(shown)) {
            planIndex = i;
            Text_U[1]->setText(lesson.pointText(i));
        }
    }
    showPlanPicture(planIndex);

    // Only an unfinished point restarts its countdown: with the resume flag off it gets its full
    // time again, otherwise it goes on from PointTime[k].
    if (PointDone[k] == 0) {
        const qint16 seconds =
            SettingFlag(kResumeCountdown) == 0 ? viewingSeconds(k) : PointTime[k];
        PointTime[k] = seconds;
        PointSeconds = seconds;
        InitTimeRibbon(RibbonRow - 2);
    }
    reportTimeLeft(k);
    if (SettingFlag(kPlanStaysOpen) == 0)
        List_Ur[0]->setEnabled(false);
}

qint16 LessonWindow::viewingSeconds(int point) const
{
    const core::TextList& times = m_run.content().Wremena[content::table::kViewingTimes];
    return static_cast<qint16>(content::roundHalfEven(content::readNumber(times.item(point))));
}

void LessonWindow::showPlanPicture(int planIndex)
{
    const content::LessonContent& lesson = m_run.content();
    const qint64 number = lesson.mappedPicture(content::table::kPlanPictures, planIndex);
    PictureNo = static_cast<int>(number);
    Picture_Ur[0]->setPicture(lesson.lessonPicture(number));
    // Once any shown entry has a picture, PictureStore stays 1: an entry without one does not
    // clear it.
    if (number > 0)
        PictureStore = 1;
}

void LessonWindow::mnu_Wyprosi_Click()
{
    // Stopped before hiding, so the countdown does not run while the tasks window is shown.
    Timer1.stop();
    hide();
    m_run.openTasks();
}

void LessonWindow::returnFromTasks()
{
    Timer1.start();
    show();
    raise();
    activateWindow();
}

} // namespace lesson
