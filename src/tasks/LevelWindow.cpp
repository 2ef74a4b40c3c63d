// The level and type window: the tasks on offer listed by level and by kind, and the jump to
// a picked task.

#include "LevelWindow.h"

#include "LevelHost.h"
#include "content/LessonTables.h"
#include "content/NumberText.h"
#include "settings/Flags.h"
#include "settings/SettingFlag.h"

namespace tasks {

using namespace content::table;

LevelWindow::LevelWindow(content::LessonContent& lesson, LevelHost& host)
    : m_lesson(lesson), m_host(host)
{
    setWindowTitle(QStringLiteral("Тип и сложност на задачи"));
    setFont(QFont(QStringLiteral("Times New Roman"), 12));

    Wremena[kLevelList] = new ui::ListBox(surface(), ui::ListBox::Order::Sorted);
    Wremena[kLevelList]->moveTwips({100, 120, 7260, 915});
    Wremena[kLevelList]->setToolTip(
        QStringLiteral(" Описва във възходящ ред сложността на задачите "));
    Wremena[kKindList] = new ui::ListBox(surface(), ui::ListBox::Order::Sorted);
    Wremena[kKindList]->moveTwips({100, 1080, 7260, 915});
    Wremena[kKindList]->setToolTip(
        QStringLiteral("  Описва във възходящ ред типа решение  на задачите "));
    for (int index : {kLevelList, kKindList})
        Wremena[index]->setClickHandler([this, index] { Wremena_Click(index); });

    setClientSizeTwips(kLevelClientWidth, kLevelClientHeight);
}

int LevelWindow::SettingFlag(int n) const
{
    return settings::SettingFlag(m_lesson.Otgowori, n);
}

void LevelWindow::ApplyFlags()
{
    if (SettingFlag(settings::flag::kLevelList) == 0)
        Wremena[kLevelList]->setEnabled(false);
    if (SettingFlag(settings::flag::kKindList) == 0)
        Wremena[kKindList]->setEnabled(false);
}

void LevelWindow::open()
{
    Wremena[kLevelList]->clear();
    Wremena[kKindList]->clear();
    const int offered = m_host.offeredTaskCount();
    for (int i = 1; i <= offered; ++i) {
        const QString task = QStringLiteral(" за задача ") + QString::number(i);
        Wremena[kLevelList]->addItem(QStringLiteral("Сложност ") +
                                     m_lesson.Wremena[kLevels].item(i) + task);
        Wremena[kKindList]->addItem(m_lesson.Wremena[kKinds].item(i) + task);
    }
    show();
    raise();
    activateWindow();
}

void LevelWindow::Wremena_Click(int index)
{
    const ui::ListBox& picked = *Wremena[index];
    // Clearing a list's selection runs its handler too, with no line to pick.
    if (picked.selectedIndex() < 0)
        return;
    Wremena[index == kLevelList ? kKindList : kLevelList]->select(-1);

    // The line ends in its task's number, one or two digits.
    const int position = static_cast<int>(content::integerPart(
                             content::readNumber(picked.selectedText().right(2)))) -
                         1;
    if (position < 0 || position >= m_host.offeredTaskCount())
        return;
    hide();
    m_host.chooseTask(position);
}

} // namespace tasks
