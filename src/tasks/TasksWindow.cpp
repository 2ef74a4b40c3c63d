#include "TasksWindow.h"

#include "Scrambler.h"
#include "content/LessonTables.h"
#include "content/NumberText.h"
#include "messages/MessageCatalogue.h"
#include "settings/Flags.h"
#include "settings/SettingFlag.h"
#include "ui/Shape.h"

#include <QMenu>

namespace tasks {

namespace {

using namespace content::table;

const QColor kHighlight(125, 110, 105);
constexpr int kNormalBackgroundItem = 7;

} // namespace

TasksWindow::TasksWindow(content::LessonContent& lesson, core::Platform& platform)
    : m_lesson(lesson), m_platform(platform)
{
    setWindowTitle(QStringLiteral("Комбиниран урок - задачи + речник"));
    setFont(QFont(QStringLiteral("Times New Roman"), 12));
    createControls();
    createMenus();
    setClientSizeTwips(kTasksClientWidth, kTasksClientHeight);
    Timer_n.setInterval(100);
    // Closing the window must never strand the pupil with both windows hidden.
    setCloseHandler([this] { mnu_IzhodN_Click(); });
}

void TasksWindow::createControls()
{
    QWidget* surface = this->surface();

    List_Un[0] = new ui::ListBox(surface, ui::ListBox::Order::Sorted);
    List_Un[0]->moveTwips({3820, 50, 7700, 915});
    List_Un[0]->setToolTip(QStringLiteral(" Списък с използваната терминология "));
    List_Un[1] = new ui::ListBox(surface);
    List_Un[1]->moveTwips({480, 2650, 1125, 915});
    List_Un[1]->setToolTip(QStringLiteral(" Изберете от списъка желан номер въпрос/задача "));
    for (int i = 0; i < 2; ++i)
        List_Un[i]->setClickHandler([this, i] { List_Un_Click(i); });

    struct BoxDesign
    {
        core::TwipsRect rect;
        const char* tooltip;
    };
    const std::array<BoxDesign, 6> boxes = {{
        {{480, 6150, 11050, 1500},
         " В това поле се въвежда от обучавания отговора на поставения въпрос/задача  "},
        {{3820, 1000, 7700, 1605}, " Определения, дефиниции за използваната терминология  "},
        {{1680, 2650, 9850, 1035}, " Съдържание на въпроси/условия на задачи  "},
        {{480, 4245, 11055, 1890}, " Решение на задача/обяснения на въпроса  "},
        {{1680, 3720, 9850, 450}, " Указания за текущия въпрос/задача  "},
        {{480, 7680, 3255, 450}, " Указания за текущия въпрос/задача  "},
    }};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        Text_Un[i] = new ui::TextBox(surface);
        Text_Un[i]->moveTwips(boxes[i].rect);
        Text_Un[i]->setToolTip(QString::fromUtf8(boxes[i].tooltip));
        Text_Un[i]->setReadOnly(true);
        if (i < 5) {
            const int index = static_cast<int>(i);
            Text_Un[i]->setFocusHandler([this, index] { Text_Un_GotFocus(index); });
        }
    }
    Text_Un[5]->hide();

    Chasownik_Label[0] = new ui::Label(surface);
    Chasownik_Label[0]->moveTwips({480, 3750, 1095, 375});
    Chasownik_Label[0]->setToolTip(QStringLiteral(" Оставащо време "));

    Picture_Un[0] = new ui::PictureBox(surface);
    Picture_Un[0]->moveTwips({480, 50, 3300, 2580});
    Picture_Un[0]->setToolTip(
        QStringLiteral("Илюстрация към съдържанието на термините, условието/решението на задача. "
                       "Щракнете с левия клавиш на мишката за мащаб."));
}

void TasksWindow::createMenus()
{
    mnu_IzhodN =
        addMenuBarAction(QStringLiteral("Връщане към урока"), [this] { mnu_IzhodN_Click(); });
    mnu_Tip_Wid = addMenuBarAction(QStringLiteral("Ниво/Вид на задачи"), [] {});
    mnu_Pylen_Ekran = addMenuBarAction(QStringLiteral("Фокус"), [] {});
    mnu_All_zadachi = addMenuBarAction(QStringLiteral("Допълнително"), [] {});
    mnu_All_zadachi->setEnabled(false);
    zap_resheshenie = addMenuBarMenu(QStringLiteral("Запис"));
    const std::array<QString, 4> captions = {QString(), QStringLiteral("Запис условие+решение"),
                                             QStringLiteral("Запис само решение"),
                                             QStringLiteral("Решение на автора")};
    for (int i = 1; i <= 3; ++i)
        mnu_ZapReshen[i] = addMenuAction(zap_resheshenie, captions[i], [] {});
    mnu_ZapReshen[1]->setVisible(false);
}

void TasksWindow::Form_Load()
{
    if (List_Un[1]->selectedIndex() < 1) {
        CurrentTask = 1;
        m_lesson.Wremena[kHintTimes].setItem(0, m_lesson.Wremena[kHintTimes].item(1));
        m_lesson.Wremena[kTimeLimits].setItem(0, m_lesson.Wremena[kTimeLimits].item(1));
        RemainingTime = 10;
        setAnswerEditable(true);
    }
    Text_Un_GotFocus(2);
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
        mnu_All_zadachi->setText(QStringLiteral("+ %1 задачи").arg(waiting));
}

void TasksWindow::open()
{
    Timer_n.start();
    // Without a configuration file no task is on offer: the window opens with none chosen.
    if (List_Un[1]->selectedIndex() < 0 && List_Un[1]->count() > 0) {
        List_Un[1]->select(0);
        m_lesson.List_Ur[1].setItem(2, QString::number(List_Un[1]->selectedIndex()));
    }
    show();
    raise();
    activateWindow();
}

void TasksWindow::mnu_IzhodN_Click()
{
    const int selected = List_Un[1]->selectedIndex();
    m_lesson.List_Un[3].setItem(selected + 1, Text_Un[0]->text());
    m_lesson.List_Ur[1].setItem(2, QString::number(selected));
    Timer_n.stop();
    if (m_returnToLesson)
        m_returnToLesson();
    m_lesson.List_Ur[1].setItem(3, QString::number(RemainingTime));
    hide();
}

void TasksWindow::List_Un_Click(int index)
{
    if (index == 0)
        chooseTerm();
    else
        chooseTask();
}

void TasksWindow::chooseTerm()
{
    const QString chosen = List_Un[0]->selectedText();
    m_lesson.List_Ur[1].setItem(1, QString::number(List_Un[0]->selectedIndex()));
    for (int k = 0; k < m_lesson.glos_All.count(); ++k) {
        if (m_lesson.glos_All.item(k) == chosen) {
            Text_Un[1]->setText(m_lesson.Glos[static_cast<std::size_t>(k)]);
            TermIndex = k;
        }
    }
    DisplayKind = 0;
    ShowTaskPicture(TermIndex);
}

void TasksWindow::chooseTask()
{
    const int n = selectedTask();
    const int decision = n != CurrentTask ? ConfirmTaskChange() : 1;
    if (decision < 1) {
        CurrentTask = 1;
        m_lesson.List_Ur[1].setItem(2, QStringLiteral("1"));
    }
    const std::optional<double> limit =
        content::readNumberStrict(m_lesson.Wremena[kTimeLimits].item(selectedTask()));
    if (limit && *limit > 0)
        setAnswerEditable(true);
    ShowTask();
}

int TasksWindow::ConfirmTaskChange()
{
    Timer_n.stop();
    int decision = 1;
    if (messages::Greska_Otgowor2(m_platform, messages::tasks_code::kConfirmTaskChange) ==
        messages::Answer::No) {
        decision = CurrentTask < 1 ? 0 : CurrentTask - 1;
        List_Un[1]->select(decision);
    }
    Timer_n.start();
    return decision;
}

void TasksWindow::ShowTask()
{
    const int n = selectedTask();
    if (SettingFlag(settings::flag::kDifficultyWarning) > 0 &&
        content::readNumber(m_lesson.Wremena[kLevels].item(n)) > 1 &&
        messages::Greska_Otgowor2(m_platform, messages::tasks_code::kRaisedDifficulty) !=
            messages::Answer::Yes) {
        List_Un[1]->select(CurrentTask - 1);
        return;
    }
    m_lesson.List_Un[3].setItem(CurrentTask, Text_Un[0]->text());
    if (content::readNumberStrict(m_lesson.List_Ur[1].item(2)) != std::optional<double>(n)) {
        Chasownik_Label[0]->clear();
        LoadTaskTimes(1);
    }
    CurrentTask = n;
    m_lesson.List_Ur[1].setItem(2, QString::number(n));
    for (int box : {2, 3, 4})
        Text_Un[box]->clear();
    DisplayKind = 1;
    ShowTaskPicture(n);

    const core::TextList& sheet = m_lesson.Uslowie_L[static_cast<std::size_t>(n)];
    const auto first = content::readNumberStrict(m_lesson.Redowe_L[1].item(n)).value_or(0);
    const auto program = content::readNumberStrict(m_lesson.Redowe_L[2].item(n)).value_or(0);
    QString statement;
    for (int k = static_cast<int>(first); k < static_cast<int>(program); ++k)
        statement += QStringLiteral("\r\n") + Fn_Decrypt(sheet.item(k));
    Text_Un[2]->setText(statement);
    Text_Un[0]->setText(m_lesson.List_Un[3].item(n));
}

void TasksWindow::LoadTaskTimes(int kind)
{
    const int n = selectedTask();
    const double level = content::readNumber(m_lesson.Wremena[kLevels].item(n));
    const double multiplier = level > 2 ? 1000 : level > 1 ? 10 : 1;
    if (kind == 1)
        RemainingTime = multiplier * content::readNumber(m_lesson.Wremena[kTimeLimits].item(n));
    else if (kind == 2)
        HintTime = multiplier * content::readNumber(m_lesson.Wremena[kHintTimes].item(n));
}

void TasksWindow::ShowTaskPicture(int item)
{
    // The display kind is the number of its picture map.
    Picture_Un[0]->setPicture(m_lesson.lessonPicture(
        m_lesson.mappedPicture(static_cast<std::size_t>(DisplayKind), item)));
}

void TasksWindow::Text_Un_GotFocus(int index)
{
    const QColor normal = ui::fromColourValue(
        static_cast<quint32>(content::readNumber(m_lesson.List_Un[2].item(kNormalBackgroundItem))));
    for (int i = 0; i <= 4; ++i)
        Text_Un[i]->setBackground(i == index ? kHighlight : normal);
    FocusedBox = index;
}

QString TasksWindow::Fn_Decrypt(const QString& text) const
{
    return SettingFlag(settings::flag::kScrambledTexts) < 1 ? text : unscramble(text);
}

void TasksWindow::setAnswerEditable(bool editable)
{
    Text_Un[0]->setReadOnly(!editable);
}

} // namespace tasks
