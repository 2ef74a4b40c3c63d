#include "lesson/LessonRun.h"
#include "lesson/LessonWindow.h"
#include "ui/DesktopPlatform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ui::DesktopPlatform platform;
    lesson::LessonRun run(platform);
    run.lessonWindow().show();
    return QApplication::exec();
}
