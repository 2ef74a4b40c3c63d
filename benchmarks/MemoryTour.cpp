// The lesson's resident memory right after start-up and after a whole lesson: every point of
// the plan with its picture in the full-size window, every information entry, the focus view
// and the colour and font dialog, every lesson picture at full size, the tasks window with
// every term and every task, the level and type window and the focus view from there, and
// back. Run it through benchmarks/measure-memory, in a folder that holds a configuration file.

#include "app/ProgramIcon.h"
#include "SilentPlatform.h"
#include "WindowAccess.h"
#include "lesson/LessonRun.h"
#include "lesson/LessonWindow.h"
#include "tasks/LevelWindow.h"
#include "tasks/TasksWindow.h"
#include "ui/PictureWindow.h"

#include <QApplication>
#include <QDir>
#include "ResidentMemory.h"

#include <QFile>
#include <QTextStream>

using testing_support::controls;

namespace {

void settle()
{
    for (int round = 0; round < 5; ++round)
        QApplication::processEvents();
}

void report(const char* moment)
{
    settle();
    QTextStream(stdout) << moment << ' ' << residentKiB() << " KiB\n";
}

void showFullSize(lesson::LessonRun& run, const core::Picture& picture)
{
    const float width = picture.widthTwips();
    const float height = picture.heightTwips();
    run.pictureWindow().showPicture(picture, width, height, width + 100, height + 100);
    settle();
}

void tourTheLesson(lesson::LessonRun& run, lesson::LessonWindow& window)
{
    ui::ListBox& plan = *controls(window).List_Ur[0];
    for (int item = 0; item < plan.count(); ++item) {
        plan.select(item);
        settle();
        window.Picture_Ur_Click();
        settle();
    }
    for (int entry = 1; entry <= 9; ++entry) {
        window.Sydyrv_pla_Click(entry);
        settle();
    }
    for (int entry = 1; entry <= 3; ++entry) {
        window.awtori_Click(entry);
        settle();
    }
    window.mnu_Fokus_Click();
    settle();
    run.focusWindow().hide();
    window.mnu_Cwqt_Click();
    settle();
    testing_support::colourDialog(run)->close();
    settle();
    const content::LessonContent& lesson = run.content();
    for (std::size_t number = 1; number < lesson.Grafika_G.size(); ++number)
        showFullSize(run, lesson.Grafika_G[number]);
    for (const core::Picture& picture : lesson.Grafika_W)
        showFullSize(run, picture);
    run.pictureWindow().hide();

    window.mnu_Wyprosi_Click();
    tasks::TasksWindow& tasks = run.tasksWindow();
    for (ui::ListBox* list : controls(tasks).List_Un) {
        for (int item = 0; item < list->count(); ++item) {
            list->select(item);
            settle();
        }
    }
    controls(tasks).mnu_Tip_Wid->trigger();
    settle();
    run.levelWindow().hide();
    tasks.mnu_Pylen_Ekran_Click();
    settle();
    run.focusWindow().hide();
    tasks.mnu_IzhodN_Click();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    app::setLessonIcon();
    SilentPlatform platform(QDir::currentPath());
    lesson::LessonRun run(platform);
    lesson::LessonWindow& window = run.lessonWindow();
    window.show();
    report("after start-up:");
    tourTheLesson(run, window);
    report("after the whole lesson:");
    return 0;
}
