#include "SettingsWindow.h"
#include "content/LessonContent.h"
#include "setup/LessonFacts.h"

#include <QApplication>

// "Настройка на урока": the teacher's window for the lesson's configuration file. A file named
// on the command line opens at start.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("elektronen-urok-nastroyka"));
    QApplication::setApplicationDisplayName(QStringLiteral("Настройка на урока"));
    nastroyka::SettingsWindow window(setup::lessonFacts(content::builtInLesson()));
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        window.openFile(arguments[1]);
    window.show();
    return QApplication::exec();
}
