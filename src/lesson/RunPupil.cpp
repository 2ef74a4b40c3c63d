// Whose work a run is, and where its files go.

#include "LessonRun.h"
#include "LessonWindow.h"
#include "PupilDialog.h"
#include "ui/Surface.h"

#include <QSysInfo>

namespace lesson {

bool LessonRun::askForPupil()
{
    LessonWindow& window = lessonWindow();
    PupilDialog dialog(&window, window.surface()->palette());
    std::optional<pupilwork::Pupil> pupil = dialog.ask();
    if (!pupil)
        return false;
    pupil->computer = QSysInfo::machineHostName();
    pupil->start = QDateTime::currentDateTime();
    m_pupil = pupil;
    m_workFolder.emplace(m_platform.currentDirectory(), pupilwork::folderName(*pupil));
    return true;
}

pupilwork::WorkFolder::Target LessonRun::workFile(const QString& bareName)
{
    // Without the pupil's name every write goes to the folder the lesson runs in, as it is then.
    if (!m_workFolder)
        return pupilwork::WorkFolder(m_platform.currentDirectory()).target(bareName);
    return m_workFolder->target(bareName);
}

} // namespace lesson
