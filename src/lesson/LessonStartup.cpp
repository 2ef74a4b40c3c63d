// Start-up of the run: the lesson window's load handler and what it sets up.

#include "LessonRun.h"
#include "LessonWindow.h"
#include "content/LessonTables.h"
#include "content/NumberText.h"
#include "messages/MessageCatalogue.h"
#include "settings/FileStatus.h"
#include "settings/Flags.h"
#include "settings/LessonConfig.h"
#include "settings/SettingFlag.h"

#include <QMenu>
#include <algorithm>

namespace lesson {

namespace {

using namespace settings::flag;

constexpr int kShortestPlanEntry = 7;
constexpr int kSortKeyLength = 4;

} // namespace

int LessonWindow::SettingFlag(int n) const
{
    return settings::SettingFlag(m_run.content().Otgowori, n);
}

void LessonWindow::Form_Load()
{
    content::LessonContent& lesson = m_run.content();
    PointSeconds = 1;
    TickCount = 0;
    // The per-point state has room for 50 points; a plan is never longer than its tables.
    PointCount = std::min(lesson.Plan_Dovel.count() - 1, kMaxPoints);
    CaptureLayout();

    loadConfiguration();
    if (!settings::isWritableDrive(settings::CurrentDriveType(m_run.platform())))
        m_run.lockSaving();
    ApplyFlags();

    PointTime[0] = 0;
    for (int i = 1; i <= PointCount; ++i) {
        PointDone[i] = 0;
        PointTime[i] = viewingSeconds(i);
    }
    PointDone[0] = static_cast<quint8>(PointCount);
    if (SettingFlag(kTasksMenuFree) == 0)
        mnu_Wyprosi->setEnabled(false);
    composeCaption();
    InitRibbons();
    reportProgress();
    PictureStore = 0;
    FillPlan();
    m_run.applyAdditionalTasksFlag();
    lesson.List_Ur[1].setItem(content::table::kChosenTask, QStringLiteral("0"));
    m_run.offerInterruptedWork();
    Timer1.start();
}

void LessonWindow::loadConfiguration()
{
    content::LessonContent& lesson = m_run.content();
    const settings::ConfigOutcome outcome =
        settings::LoadLessonConfig(lesson, m_run.platform().currentDirectory());
    switch (outcome.result) {
    case settings::ConfigResult::Applied:
        m_run.offerTasks(outcome.offeredTasks);
        break;
    case settings::ConfigResult::Missing:
    case settings::ConfigResult::WrongLessonCode:
        messages::Greska_Otgowor1(m_run.platform(), messages::lesson_code::kConfigMissing);
        break;
    case settings::ConfigResult::WrongSize:
    case settings::ConfigResult::OutOfLimits:
        messages::Greska_Otgowor1(m_run.platform(), messages::lesson_code::kConfigDamaged);
        break;
    }
}

void LessonWindow::ApplyFlags()
{
    const content::LessonContent& lesson = m_run.content();
    // The tasks window's share comes first, whole: its steps touch only its own controls, as
    // this window's touch only these.
    m_run.applyTasksFlags();
    // Flag 5 off would copy the selected entry of the time-limit list into the hint list:
    // at start-up neither has a selection, so there is nothing to copy.
    if (SettingFlag(kColourMenu) == 0)
        mnu_Cwqt->setEnabled(false);
    m_run.applyLevelFlags();
    if (SettingFlag(kAdditionalMaterial) == 0)
        Sydyrv_pla[1]->setEnabled(false);
    if (SettingFlag(kLessonMaterial) == 0) {
        List_Ur[0]->setEnabled(false);
        Text_U[1]->setText(QStringLiteral("Достъпът до учебния материал е забранен!"));
    }
    if (SettingFlag(kTimeRibbon) == 0) {
        Shape_Lenta[0]->hide();
        Shape_Lenta[1]->hide();
    }
    // Flags 19 to 23 each close two information entries: 19 closes 3 and 5, 20 closes 4
    // and 6, and so on; an entry stays open only when every flag that names it is on.
    for (int i = 3; i <= 7; ++i) {
        if (SettingFlag(16 + i) == 0) {
            Sydyrv_pla[i]->setEnabled(false);
            Sydyrv_pla[i + 2]->setEnabled(false);
        }
    }
    for (int i = 1; i <= 9; ++i) {
        if (lesson.Dopyln_M[i].isEmpty())
            Sydyrv_pla[i]->setEnabled(false);
    }
    if (SettingFlag(kFocusView) == 0)
        mnu_Fokus->setEnabled(false);
}

void LessonWindow::FillPlan()
{
    content::LessonContent& lesson = m_run.content();
    for (int i = 1; i < lesson.Plan_Dovel.count(); ++i) {
        const QString entry = lesson.Plan_Dovel.item(i);
        if (entry.size() >= kShortestPlanEntry)
            lesson.List_Ur[2].add(entry);
    }
    for (int i = 1; i < lesson.List_Ur[2].count(); ++i)
        List_Ur[0]->addItem(lesson.List_Ur[2].item(i).mid(kSortKeyLength));
    Text_U[0]->setText(lesson.Plan_Dovel.item(0));
    showPlanPicture(0);
}

void LessonWindow::composeCaption()
{
    const content::LessonContent& lesson = m_run.content();
    setWindowTitle(windowTitle() + QLatin1Char(' ') + lesson.Plan_Dovel.item(0) +
                   QStringLiteral("  Версия ") +
                   content::versionText(content::readNumber(
                       lesson.List_Ur[3].item(content::table::kServiceVersion))) +
                   QStringLiteral(" от ") + lesson.List_Ur[3].item(content::table::kServiceDate));
}

} // namespace lesson
