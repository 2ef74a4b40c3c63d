// Takes screenshots of the lesson's windows in the states a visitor should see: the lesson
// at its design size and doubled, a point being counted down, the tasks window, with the hint
// given and an answer saved, the full-size picture and the level and type window. Run it in a
// folder that holds a configuration file, where the saved answer lands too; it writes PNG
// files into the folder given as its argument. Messages are answered without showing them. The
// windows are driven through their handlers and through the controls a screen reader finds by name,
// as a visitor would use them.

#include "lesson/LessonRun.h"
#include "lesson/LessonWindow.h"
#include "tasks/LevelWindow.h"
#include "tasks/TasksWindow.h"
#include "ui/DesktopPlatform.h"
#include "ui/ListBox.h"
#include "ui/PictureWindow.h"
#include "ui/TextBox.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTextStream>
#include <QThread>

namespace {

class UnattendedPlatform : public ui::DesktopPlatform
{
public:
    core::Button showMessage(const core::Message& message) override
    {
        QTextStream(stdout)
            << "message: "
            << QString(message.text).replace(QStringLiteral("\r\n"), QStringLiteral(" / ")) << '\n';
        return message.agreement();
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

// The control of the window that a screen reader announces by this name.
template <class Control> Control& named(QWidget& window, const QString& name)
{
    for (Control* control : window.findChildren<Control*>()) {
        if (control->accessibleName() == name)
            return *control;
    }
    qFatal("no control named %s", qPrintable(name));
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

    named<ui::ListBox>(window, QStringLiteral("План на урока")).select(0);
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
    named<ui::ListBox>(tasks, QStringLiteral("Речник: списък на термините")).select(4);
    named<ui::TextBox>(tasks, QStringLiteral("Отговор на въпроса/задачата"))
        .setText(QStringLiteral("#include<iostream>\r\nint main()\r\n{"));
    tasks.Timer_n_Timer(); // the task clock's label shows the seconds left
    save(tasks, folder, QStringLiteral("tasks.png"));

    // Task 2 with its hint given at once (settings flag 5 lets it come by time), instead of
    // after the time the configuration gives.
    run.content().Wremena[0].setItem(2, QStringLiteral("1"));
    named<ui::ListBox>(tasks, QStringLiteral("Номер на въпрос/задача")).select(1);
    named<ui::TextBox>(tasks, QStringLiteral("Отговор на въпроса/задачата"))
        .setText(QStringLiteral("for (int i = 0; i < n; i++)\r\n    cin >> a[i];"));
    QThread::msleep(200);
    tasks.Timer_n_Timer();
    for (const QMenu* menu : tasks.findChildren<QMenu*>()) {
        for (QAction* entry : menu->actions()) {
            if (entry->iconText() == QStringLiteral("Запис само решение"))
                entry->trigger();
        }
    }
    save(tasks, folder, QStringLiteral("tasks-hint.png"));

    run.showLevelWindow();
    save(run.levelWindow(), folder, QStringLiteral("levels.png"));
    return 0;
}
