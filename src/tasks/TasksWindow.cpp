// Composition of the tasks window: its controls and menus, its load handler and its share of
// the start-up.

#include "TasksWindow.h"

#include "TasksHost.h"
#include "appearance/ColourScheme.h"
#include "content/LessonTables.h"
#include "content/NumberText.h"
#include "settings/Flags.h"
#include "settings/SettingFlag.h"

#include <QMenu>
#include <QStatusBar>

namespace tasks {

using namespace content::table;
using namespace settings::flag;

TasksWindow::TasksWindow(content::LessonContent& lesson, core::Platform& platform, TasksHost& host,
                         const MonotonicClock& clock)
    : m_lesson(lesson), m_platform(platform), m_host(host), m_taskClock(lesson.Wremena, clock)
{
    setWindowTitle(QStringLiteral("Комбиниран урок - задачи + речник"));
    setFont(QFont(QStringLiteral("Times New Roman"), 12));
    createControls();
    appearance::applyScheme(appearance::designScheme(), {schemeTargets()});
    createMenus();
    nameControls();
    setClientSizeTwips(kTasksClientWidth, kTasksClientHeight);
    Timer_n.setInterval(100);
    connect(&Timer_n, &QTimer::timeout, this, [this] { Timer_n_Timer(); });
    // Closing the window must never strand the pupil with both windows hidden.
    setCloseHandler([this] { mnu_IzhodN_Click(); });
}

void TasksWindow::createControls()
{
    QWidget* surface = this->surface();

    const TasksLayout design = designLayout();
    List_Un[0] = new ui::ListBox(surface, ui::ListBox::Order::Sorted);
    List_Un[0]->setToolTip(QStringLiteral(" Списък с използваната терминология "));
    List_Un[1] = new ui::ListBox(surface);
    List_Un[1]->setToolTip(QStringLiteral(" Изберете от списъка желан номер въпрос/задача "));
    for (int i = 0; i < 2; ++i) {
        List_Un[i]->moveTwips(design.lists[i]);
        List_Un[i]->setClickHandler([this, i] { List_Un_Click(i); });
    }

    const std::array<const char*, 6> tooltips = {
        " В това поле се въвежда от обучавания отговора на поставения въпрос/задача  ",
        " Определения, дефиниции за използваната терминология  ",
        " Съдържание на въпроси/условия на задачи  ",
        " Решение на задача/обяснения на въпроса  ",
        " Указания за текущия въпрос/задача  ",
        " Указания за текущия въпрос/задача  ",
    };
    for (std::size_t i = 0; i < tooltips.size(); ++i) {
        Text_Un[i] = new ui::TextBox(surface);
        Text_Un[i]->moveTwips(design.textBoxes[i]);
        Text_Un[i]->setToolTip(QString::fromUtf8(tooltips[i]));
        Text_Un[i]->setReadOnly(true);
        if (i < 5) {
            const int index = static_cast<int>(i);
            Text_Un[i]->setFocusHandler([this, index] { Text_Un_GotFocus(index); });
        }
    }
    Text_Un[5]->hide();
    // Each keystroke in the answer box is work the journal of the pupil's work keeps.
    connect(Text_Un[kAnswerBox], &QPlainTextEdit::textChanged, this,
            [this] { m_host.answersChanged(); });

    Chasownik_Label[0] = new ui::Label(surface);
    Chasownik_Label[0]->moveTwips(design.clockLabels[0]);
    Chasownik_Label[0]->setToolTip(QStringLiteral(" Оставащо време "));

    // In the window's status line, in the system's colours, which every scheme leaves readable.
    savedNote = new ui::Label;
    statusBar()->addWidget(savedNote, 1);

    Picture_Un[0] = new ui::PictureBox(surface);
    Picture_Un[0]->moveTwips(design.pictures[0]);
    Picture_Un[0]->setClickHandler([this](Qt::MouseButton) { Picture_Un_Click(); });
    Picture_Un[0]->setToolTip(
        QStringLiteral("Илюстрация към съдържанието на термините, условието/решението на задача. "
                       "Щракнете с левия клавиш на мишката за мащаб."));
}

void TasksWindow::createMenus()
{
    mnu_IzhodN =
        addMenuBarAction(QStringLiteral("Връщане към урока"), [this] { mnu_IzhodN_Click(); });
    mnu_Tip_Wid = addMenuBarAction(QStringLiteral("Ниво/Вид на задачи"),
                                   [this] { m_host.showLevelWindow(); });
    mnu_Pylen_Ekran =
        addMenuBarAction(QStringLiteral("Фокус"), [this] { mnu_Pylen_Ekran_Click(); });
    mnu_All_zadachi =
        addMenuBarAction(QStringLiteral("Допълнително"), [this] { mnu_All_zadachi_Click(); });
    mnu_All_zadachi->setEnabled(false);
    zap_resheshenie = addMenuBarMenu(QStringLiteral("Запис"));
    const std::array<QString, 4> captions = {QString(), QStringLiteral("Запис условие+решение"),
                                             QStringLiteral("Запис само решение"),
                                             QStringLiteral("Решение на автора")};
    for (int i = 1; i <= 3; ++i)
        mnu_ZapReshen[i] =
            addMenuAction(zap_resheshenie, captions[i], [this, i] { mnu_ZapReshen_Click(i); });
    mnu_ZapReshen[1]->setVisible(false);
    // The same keys as in the lesson window: F2 goes between the two windows, F3 is "Фокус".
    setEntryKeys(mnu_IzhodN, Qt::Key_F2);
    setEntryKeys(mnu_Pylen_Ekran, Qt::Key_F3);
    setEntryKeys(mnu_Tip_Wid, Qt::Key_F5);
    setEntryKeys(mnu_All_zadachi, Qt::Key_F6);
    // The author's solution can be saved once it is shown (or refused).
    mnu_ZapReshen[3]->setEnabled(false);
    connect(Text_Un[kSolutionBox], &QPlainTextEdit::textChanged, this, [this] {
        mnu_ZapReshen[3]->setEnabled(!Text_Un[kSolutionBox]->document()->isEmpty());
    });
    createCheckEntry();
}

void TasksWindow::Form_Load()
{
    if (List_Un[1]->selectedIndex() < 1) {
        CurrentTask = 1;
        m_lesson.Wremena[kHintTimes].setItem(0, m_lesson.Wremena[kHintTimes].item(1));
        m_lesson.Wremena[kTimeLimits].setItem(0, m_lesson.Wremena[kTimeLimits].item(1));
        // The task clock reports 10 seconds left until its first task starts.
        setAnswerEditable(true);
    }
    Text_Un_GotFocus(kStatementBox);
}

int TasksWindow::SettingFlag(int n) const
{
    return settings::SettingFlag(m_lesson.List_Un[4], n);
}

void TasksWindow::offerTasks(int count)
{
    const core::TextList& index = m_lesson.Uslowie_L[0];
    List_Un[1]->clear();
    for (int task = 1; task <= count; ++task)
        List_Un[1]->addItem(index.item(task));
    const int waiting = index.count() - List_Un[1]->count() - 1;
    if (waiting > 0)
        setMenuBarText(mnu_All_zadachi, QStringLiteral("+ %1 задачи").arg(waiting));
}

void TasksWindow::lockSaving()
{
    zap_resheshenie->menuAction()->setEnabled(false);
}

void TasksWindow::ApplyFlags()
{
    if (SettingFlag(kTaskList) == 0)
        List_Un[1]->setEnabled(false);
    if (SettingFlag(kTaskClock) == 0)
        Chasownik_Label[0]->hide();
    FillTermList();
    if (SettingFlag(kDictionary) == 0) {
        List_Un[0]->setEnabled(false);
        Text_Un[kDefinitionBox]->setText(QStringLiteral("Достъпът до речника е забранен!"));
    } else {
        List_Un[0]->select(static_cast<int>(
            content::roundHalfEven(content::readNumber(m_lesson.List_Ur[1].item(kChosenTerm)))));
    }
    if (SettingFlag(kSaveSolutionOnly) == 0)
        mnu_ZapReshen[2]->setEnabled(false);
    mnu_ZapReshen[1]->setVisible(SettingFlag(kSaveStatementAndSolution) == 1);
    if (SettingFlag(kFocusView) == 0)
        mnu_Pylen_Ekran->setEnabled(false);
    ApplyCheckFlag();
}

void TasksWindow::FillTermList()
{
    for (int j = 1; j < m_lesson.glos_All.count(); ++j)
        List_Un[0]->addItem(m_lesson.glos_All.item(j));
}

void TasksWindow::ApplyAdditionalTasksFlag()
{
    if (SettingFlag(kAdditionalTasks) == 1)
        mnu_All_zadachi->setEnabled(true);
}

} // namespace tasks
