/*
 * Builds the static tables behind the flags page: the flags by window, and the information menu's
 * entries with the flags that close them. The page lays the groups out by their position in the
 * list, so their order matters.
 */
#include "FlagGroups.h"

#include "settings/Flags.h"

namespace nastroyka {

using namespace settings::flag;

QList<FlagGroup> flagGroups()
{
    return {
        {QStringLiteral("Прозорец на урока"),
         {kLessonMaterial, kPlanStaysOpen, kResumeCountdown, kTimeRibbon, kTasksMenuFree,
          kColourMenu, kFocusView}},
        {QStringLiteral("Прозорец „Задачи/Речник“"),
         {kTaskList, kAdditionalTasks, kDictionary, kTaskClock, kHintByTime, kEverySolution,
          kDifficultyWarning, kLevelList, kKindList, kProgramCheck}},
        {QStringLiteral("Меню „Информация за урока“"),
         {kAdditionalMaterial, kProgressRibbon, 20, 21, 22, 23}},
        {QStringLiteral("Записи и файлове"),
         {kAnswersRecord, kSaveSolutionOnly, kSaveStatementAndSolution, kScrambledTexts}},
    };
}

std::array<InformationItem, 9> informationItems()
{
    std::array<InformationItem, 9> items = {{
        {QStringLiteral("Допълнителен материал"), {kAdditionalMaterial}},
        {QStringLiteral("Използвана литература & Internet site"), {}},
        {QStringLiteral("Държавни образователни изисквания"), {}},
        {QStringLiteral("Продължителност на урока"), {}},
        {QStringLiteral("Цел на урока"), {}},
        {QStringLiteral("Междупредметни връзки"), {}},
        {QStringLiteral("Вътрешно предметни връзки"), {}},
        {QStringLiteral("Необходими пособия"), {}},
        {QStringLiteral("Ход на урока"), {}},
    }};
    // Flag 16 + i closes entries i and i + 2 (i = 3 to 7).
    for (int i = 3; i <= 7; ++i) {
        // For i = 3, flag 19 goes to items[2] and items[4]. Entry index 1 gets no flag at all, so
        // it is always open.
        items[i - 1].flags.append(16 + i);
        items[i + 1].flags.append(16 + i);
    }
    return items;
}

} // namespace nastroyka
