#include "LessonTables.h"

namespace content {

namespace {

core::TextList repeated(int count, const QString& text)
{
    return core::TextList(QStringList(count, text));
}

// A list of `count` items, item 0 the heading and item i the text of value(i).
template <class Value> core::TextList numbered(int count, const QString& heading, Value value)
{
    core::TextList list{heading};
    for (int i = 1; i < count; ++i)
        list.add(QString::number(value(i)));
    return list;
}

struct TaskDescription
{
    int level;
    const char* kind;
};

// Difficulty level and kind of solution of tasks 1 to 20.
constexpr std::array<TaskDescription, kTaskCount> kTasks = {{
    {1, "сумиране"},
    {1, "търсене на максимална стойност"},
    {1, "търсене на минимална стойност"},
    {1, "търсене на средна стойност"},
    {1, "търсене на средна стойност"},
    {2, "търсене на средна стойност"},
    {2, "търсене на средна стойност"},
    {1, "търсене на абсолютна стойност"},
    {1, "работа с цифри"},
    {2, "работа с цифри"},
    {2, "търсене на делители"},
    {2, "търсене на цифра"},
    {1, "търсене на делители"},
    {2, "търсене на делители"},
    {1, "размяна на елементи"},
    {2, "размяна на елементи"},
    {2, "бройна система"},
    {2, "бройна система"},
    {1, "търсене на равни стойности"},
    {1, "търсене"},
}};

// A picture map: `count` items of "0" after the heading, with the pictures given.
core::TextList pictureMap(const QString& heading, int count,
                          std::initializer_list<std::pair<int, int>> pictures)
{
    core::TextList map = repeated(count, QStringLiteral("0"));
    map.setItem(0, heading);
    for (const auto& [index, picture] : pictures)
        map.setItem(index, QString::number(picture));
    return map;
}

} // namespace

core::TextList planTable()
{
    return {QStringLiteral("Едномерен масив"), QStringLiteral("001 1. Определение"),
            QStringLiteral("002 2. Начин за деклариране"),
            QStringLiteral("003 3. Често срещани грешки при обработка на масив")};
}

core::TextList taskIndex()
{
    core::TextList index{QStringLiteral("15")};
    for (int task = 1; task <= kTaskCount; ++task) {
        QString label = QStringLiteral("%1").arg(task, 2, 10, QLatin1Char('0'));
        if (task == 1 || task == 2 || task == 5)
            label += QLatin1Char(' ');
        index.add(label);
    }
    return index;
}

core::TextList lineRangeTable(int firstLine)
{
    return numbered(40, QStringLiteral("В "), [firstLine](int) { return firstLine; });
}

std::array<core::TextList, 7> timeAndKindTables()
{
    std::array<core::TextList, 7> tables;
    // Hint time of each task in seconds.
    tables[0] =
        numbered(40, QStringLiteral(" В"), [](int task) { return task == 1 ? 5 : 84 + task; });
    // Time limit of each task in seconds.
    tables[1] = numbered(40, QStringLiteral(" В"), [](int task) {
        switch (task) {
        case 1:
            return 20;
        case 2:
            return 3000;
        case 3:
            return 3100;
        default:
            return 3200 + 200 * (task - 4);
        }
    });
    // Viewing time of each plan point in seconds.
    tables[2] = numbered(24, QStringLiteral(" Време за разглеждане на точка от урока"),
                         [](int point) { return 8 + 2 * point; });
    tables[3] = {QStringLiteral("      Описание ниво сложност на задачи")};
    tables[4] = {QStringLiteral("0 564")};
    tables[5] = {QStringLiteral("    Описание тип решение  на задачи")};
    tables[6] = {QStringLiteral("0-р")};
    for (const TaskDescription& task : kTasks) {
        tables[4].add(QString::number(task.level));
        tables[6].add(QString::fromUtf8(task.kind));
    }
    return tables;
}

core::TextList glossaryTerms()
{
    return {QStringLiteral("В слни"),
            QStringLiteral("аритметични операции"),
            QStringLiteral("аритметични функции"),
            QStringLiteral("логически операции"),
            QStringLiteral("присвояване"),
            QStringLiteral("релации между две променливи"),
            QStringLiteral("тип на променливи"),
            QStringLiteral("тригонометрични функции"),
            QStringLiteral("оператори"),
            QStringLiteral("циклични процеси"),
            QStringLiteral("коментар"),
            QStringLiteral("break"),
            QStringLiteral("continue"),
            QStringLiteral("goto"),
            QStringLiteral("цикъл for"),
            QStringLiteral("цикъл while"),
            QStringLiteral("цикъл do-while"),
            QStringLiteral("srand, rand "),
            QStringLiteral("Ератостен"),
            QStringLiteral("Лайбниц"),
            QStringLiteral("Лопитал")};
}

std::array<core::TextList, 4> pictureMaps()
{
    return {
        // Pictures of the glossary terms.
        pictureMap(
            QStringLiteral("речник"), 36,
            {{1, 9}, {3, 10}, {6, 3}, {9, 4}, {11, 19}, {14, 11}, {15, 12}, {16, 14}, {18, 18}}),
        // Pictures of the task statements: none gives the solution away.
        pictureMap(QStringLiteral("задача"), 36, {{1, 1}, {3, 5}, {15, 13}, {19, 19}, {20, 19}}),
        // Pictures of the model solutions; item 0 is the lesson code.
        pictureMap(QStringLiteral("ZEB1"), 36,
                   {{1, 6}, {2, 7}, {3, 8}, {4, 15}, {5, 15}, {10, 17}, {15, 16}}),
        // Pictures of the plan entries.
        pictureMap(QStringLiteral("0"), 21, {{1, 2}}),
    };
}

core::TextList answerLog()
{
    return {QStringLiteral("01 кой термин е избрал,02 Коя задача е избрал, 03 време на задачата"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("12"),
            QStringLiteral("0")};
}

core::TextList serviceList()
{
    core::TextList service = repeated(15, QString());
    service.setItem(0, QStringLiteral("служебна информация за урока"));
    service.setItem(1, QStringLiteral("pr"));
    service.setItem(3, QStringLiteral("96"));
    service.setItem(10, QStringLiteral("2009/10/28"));
    return service;
}

core::TextList planWorkList()
{
    return {QStringLiteral("работен списък на плана")};
}

core::TextList answersByTask()
{
    core::TextList answers = repeated(98, QStringLiteral(" "));
    for (int task = 58; task <= 93; ++task)
        answers.setItem(task, QString());
    return answers;
}

core::TextList flagTableCopy()
{
    core::TextList copy = repeated(99, QStringLiteral(" "));
    copy.setItem(0, QStringLiteral("копие"));
    copy.setItem(98, QStringLiteral("флагове"));
    return copy;
}

core::TextList colourSettings()
{
    return {QStringLiteral("всичко това е за управление на цветове"),
            QStringLiteral("Times New Roman"),
            QStringLiteral("12"),
            QStringLiteral("128"),
            QStringLiteral("128"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("32768"),
            QStringLiteral("0"),
            QStringLiteral("128"),
            QStringLiteral("0"),
            QStringLiteral("8"),
            QStringLiteral("8"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("192"),
            QStringLiteral("192"),
            QStringLiteral("0"),
            QStringLiteral("0")};
}

core::TextList settingsFlagTable()
{
    return repeated(kFlagCount + 1, QStringLiteral("0 - "));
}

} // namespace content
