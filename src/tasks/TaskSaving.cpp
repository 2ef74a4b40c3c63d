// Saving solutions: "Запис" writes the task in progress to a text file in the current folder.

#include "SolutionFile.h"
#include "TasksWindow.h"
#include "content/LessonTables.h"
#include "messages/MessageCatalogue.h"

#include <QDir>
#include <QFileInfo>

namespace tasks {

using namespace content::table;

void TasksWindow::mnu_ZapReshen_Click(int index)
{
    const int n = selectedTask();
    // Without a task chosen (no configuration file) there is nothing to save.
    if (n < 1)
        return;
    const auto kind = static_cast<SolutionKind>(index);
    const QString fileName = MakeSolutionFileName(m_lesson.lessonCode(), n);
    const QString path = QDir(m_platform.currentDirectory()).filePath(fileName);
    if (kind == SolutionKind::AuthorSolution && !authorSolutionMayBeSaved(path, fileName))
        return;
    const std::optional<QString> failure =
        WriteSolutionFile(path, kind,
                          {.statement = Text_Un[kStatementBox]->text(),
                           .answer = answerToKeep(),
                           .solution = Text_Un[kSolutionBox]->text()});
    if (failure) {
        // The earlier file of the task is still there, and the window stays as it was.
        messages::Greska_Otgowor2(m_platform, messages::tasks_code::kSolutionNotSaved,
                                  {QDir::toNativeSeparators(path), *failure});
        return;
    }
    savedNote->setText(savedFileNote(fileName, kind));
    // A save opens the task list when the lesson started with it closed.
    List_Un[1]->setEnabled(true);
}

bool TasksWindow::authorSolutionMayBeSaved(const QString& path, const QString& fileName)
{
    // The pupil's own saves use the same file: nothing shown yet is nothing to save, and a
    // file already there may be the pupil's answer, replaced only when the pupil says so.
    if (Text_Un[kSolutionBox]->document()->isEmpty())
        return false;
    return !QFileInfo::exists(path) ||
           messages::Greska_Otgowor2(m_platform, messages::tasks_code::kReplaceWithAuthorSolution,
                                     {fileName}) == messages::Answer::Yes;
}

} // namespace tasks
