// Leaving the lesson: the question, the answers record, the end of the run.

#include "AnswersRecord.h"
#include "LessonRun.h"
#include "LessonWindow.h"
#include "core/TextFile.h"
#include "messages/MessageCatalogue.h"
#include "settings/FileStatus.h"
#include "settings/Flags.h"

#include <QDir>

namespace lesson {

using namespace settings::flag;

namespace {

const QString kNotALocalDrive =
    QStringLiteral("Папката на урока не е на локален диск или USB памет");

} // namespace

void LessonWindow::Izhod_Click()
{
    if (messages::Greska_Otgowor1(m_run.platform(), messages::lesson_code::kConfirmExit) !=
        messages::Answer::Yes)
        return;
    // The journal is brought up to date first, and kept when the record could not be written:
    // the next start offers the answers back instead of losing them.
    const bool journalled = m_run.saveWorkNow();
    const std::optional<QStringList> failure = WriteAnswersRecord();
    core::Platform& platform = m_run.platform();
    if (!failure) {
        m_run.endJournal();
    } else if (journalled) {
        messages::Greska_Otgowor1(platform, messages::lesson_code::kAnswersRecordFailed, *failure);
    } else if (messages::Greska_Otgowor1(platform, messages::lesson_code::kAnswersWouldBeLost,
                                         *failure) == messages::Answer::Yes) {
        // Neither the record nor the journal holds the answers: ending now would lose them.
        // The pupil stays to free some space or copy the answers, and leaves again.
        return;
    }
    platform.endProcess();
}

std::optional<QStringList> LessonWindow::WriteAnswersRecord()
{
    core::Platform& platform = m_run.platform();
    if (SettingFlag(kAnswersRecord) == 0)
        return std::nullopt;
    const QString name =
        SettingFlag(kScrambledTexts) == 1 ? kAnswersRecordScrambled : kAnswersRecordPlain;
    const content::LessonContent& lesson = m_run.content();
    const QString path = QDir(platform.currentDirectory()).filePath(name);
    // The lesson writes its files only on a local disk or a USB stick. A record due elsewhere
    // is a failure like any other: the pupil is told, and the journal keeps the answers.
    const std::optional<QString> failure =
        settings::isWritableDrive(settings::CurrentDriveType(platform))
            ? core::writeWindows1251File(
                  path, answersRecordText(lesson.List_Un[3], lesson.Uslowie_L[0].count()))
            : kNotALocalDrive;
    if (failure)
        return QStringList{QDir::toNativeSeparators(path), *failure};
    return std::nullopt;
}

} // namespace lesson
