// Takes screenshots of the lesson's windows in the states a visitor should see: the lesson
// at its design size and doubled, a point being counted down, the tasks window, the
// full-size picture and the level and type window. Run it in a folder that holds a
// configuration file; it writes PNG files into the folder given as its argument. Messages
// are answered without showing them.

#include "WindowAccess.h"
#include "lesson/LessonRun.h"
#include "lesson/LessonWindow.h"
#include "tasks/LevelWindow.h"
#include "tasks/TasksWindow.h"
#include "ui/DesktopPlatform.h"
#include "ui/PictureWindow.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

using testing_support::controls;

namespace {

class UnattendedPlatform : public ui::DesktopPlatform
{
public:
    core::Button showMessage(const core::Message& message) override
    {
        QTextStream(stdout)
            << "message: "
            << QString(message.text).replace(QStringLiteral("\r\n"), QStringLiteral(" / ")) << '\n';
        return (message.style & 7) == 4 ? core::Button::Yes : core::Button::Ok;
    }
    void endProcess() override {}
};

void settle()
{
    for (int round = 0; round < 5; ++round)
        QApplication::processEvents();
}

void save(QWidget& window, const QDir& folder, const QString& name)
{
    settle();
    const QString path = folder.filePath(name);
    window.grab().save(path);
    QTextStream(stdout) << path << '\n';
}

void runSeconds(lesson::LessonWindow& window, int seconds)
{
    for (int tick = 0; tick < seconds * 10; ++tick)
        window.Timer1_Timer();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    UnattendedPlatform platform;
    lesson::LessonRun run(platform);
    lesson::LessonWindow& window = run.lessonWindow();
    window.show();
    save(window, folder, QStringLiteral("lesson-start.png"));

    controls(window).List_Ur[0]->select(0);
    runSeconds(window, 4);
    save(window, folder, QStringLiteral("lesson-point.png"));

    window.setClientSizeTwips(window.clientWidthTwips() * 2, window.clientHeightTwips() * 2);
    save(window, folder, QStringLiteral("lesson-double.png"));
    window.setClientSizeTwips(window.clientWidthTwips() / 2, window.clientHeightTwips() / 2);

    window.Picture_Ur_Click();
    save(run.pictureWindow(), folder, QStringLiteral("picture.png"));
    run.pictureWindow().hide();

    window.mnu_Wyprosi_Click();
    tasks::TasksWindow& tasks = run.tasksWindow();
    controls(tasks).List_Un[0]->select(4);
    controls(tasks).Text_Un[0]->setText(QStringLiteral("#include<iostream>\r\nint main()\r\n{"));
    tasks.Timer_n_Timer(); // the task clock's label shows the seconds left
    save(tasks, folder, QStringLiteral("tasks.png"));

    controls(tasks).mnu_Tip_Wid->trigger();
    save(run.levelWindow(), folder, QStringLiteral("levels.png"));
    return 0;
}
