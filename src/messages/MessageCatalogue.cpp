#include "MessageCatalogue.h"

#include <QStringList>
#include <array>

namespace messages {

namespace {

struct Entry
{
    int code;
    int style;
    QStringList lines;
};

constexpr int kYesNoYesDefault = 4;
constexpr int kStop = 16;
constexpr int kOkSecondDefault = 256;
constexpr int kYesNoNoDefault = 260;
constexpr int kStopSecondDefault = 272;

constexpr int kStopYesNoYesDefault = kStop + kYesNoYesDefault;

const std::array<Entry, 10> kLessonCatalogue = {{
    {1,
     kStopSecondDefault,
     {QStringLiteral("1"), QStringLiteral("Липсва съответстващ конфигурационен файл  "),
      QStringLiteral("Моля, копирайте изпълнимия и коректния конфигурационен файл"),
      QStringLiteral("в основната директория на урока ")}},
    {2, kYesNoNoDefault, {QStringLiteral("Желаете ли изход от урока?")}},
    {3,
     kStopSecondDefault,
     {QStringLiteral("3"), QStringLiteral("Използваният конфигурационния файл е некоректен!"),
      QStringLiteral("Кодът на несъответствие е: "),
      QStringLiteral("Моля, минете през режим Настройка.")}},
    {6,
     kStop,
     {QStringLiteral("Моля, бъдете търпеливи до завършване на "),
      QStringLiteral("записа от въведените отговори!"),
      QStringLiteral("Щракнете клавиша Ok за начало на процеса")}},
    {8, kYesNoNoDefault, {QStringLiteral("Да премина ли към следващия въпрос?")}},
    // The answers record could not be written: %1 the file, %2 the reason.
    {9,
     kStop,
     {QStringLiteral("9"), QStringLiteral("Отговорите не можаха да бъдат записани във файла"),
      QStringLiteral("%1"), QStringLiteral("Причина: %2"),
      QStringLiteral("Урокът ще бъде затворен без запис на отговорите.")}},
    // Answers of an interrupted lesson were found: %1 the date, %2 the time it was last
    // written, %3 the number of tasks with an answer. Yes is the default: the pupil's work
    // is what is expected back.
    {10,
     kYesNoYesDefault,
     {QStringLiteral("Открити са отговорите Ви от урок, прекъснат на %1 г. в %2 ч."),
      QStringLiteral("Брой задачи с отговор: %3"),
      QStringLiteral("Желаете ли да бъдат възстановени?")}},
    // Neither the answers record nor the journal could be written: %1 the file, %2 the
    // reason. Yes, the default, keeps the lesson open, so closing the box loses nothing.
    {11,
     kStopYesNoYesDefault,
     {QStringLiteral("11"), QStringLiteral("Отговорите не можаха да бъдат записани във файла"),
      QStringLiteral("%1"), QStringLiteral("Причина: %2"),
      QStringLiteral("Резервният запис на отговорите също не можа да бъде обновен."),
      QStringLiteral("Желаете ли да останете в урока, за да освободите място на диска"),
      QStringLiteral("или да препишете отговорите си, преди да излезете отново?")}},
    // Another lesson runs in the lesson folder: %1 the folder.
    {12,
     kStop,
     {QStringLiteral("Урокът вече е отворен в папката"), QStringLiteral("%1"),
      QStringLiteral("В една папка може да работи само един урок, иначе единият би заменил"),
      QStringLiteral("отговорите на другия. Продължете в отворения урок или стартирайте"),
      QStringLiteral("урока в друга папка.")}},
    {27,
     kOkSecondDefault,
     {QStringLiteral("27"), QStringLiteral("Нужно е да аргументирате отговора си като напишете"),
      QStringLiteral("в текстовото поле кратък текст за обяснение."),
      QStringLiteral("Липсата на доводи ще намали оценката Ви!")}},
}};

const std::array<Entry, 4> kTasksCatalogue = {{
    {2, kYesNoNoDefault, {QStringLiteral("Да премина ли към друга задача?")}},
    {3,
     kYesNoNoDefault,
     {QStringLiteral("Задачата е с повишена трудност! "),
      QStringLiteral("Смятате ли, че ще се справите?")}},
    // A solution file could not be written: %1 the file, %2 the reason.
    {4,
     kStop,
     {QStringLiteral("4"), QStringLiteral("Решението не можа да бъде записано във файла"),
      QStringLiteral("%1"), QStringLiteral("Причина: %2")}},
    // The author's solution would replace a solution file of the task: %1 the file's name.
    {5,
     kYesNoNoDefault,
     {QStringLiteral("Файлът %1 вече съществува и може да съдържа Вашето решение."),
      QStringLiteral("Да го заменя ли с решението на автора?")}},
}};

template <std::size_t N> const Entry* find(const std::array<Entry, N>& catalogue, int code)
{
    for (const Entry& entry : catalogue) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}

// Every detail goes into its place at once, so a detail that itself holds "%2" (a file name
// may) is never filled in again. A message has at most three places.
QString withDetails(const QString& text, const QStringList& details)
{
    switch (details.size()) {
    case 0:
        return text;
    case 1:
        return text.arg(details[0]);
    case 2:
        return text.arg(details[0], details[1]);
    default:
        return text.arg(details[0], details[1], details[2]);
    }
}

} // namespace

core::Message messageFor(Catalogue catalogue, int code, const QStringList& details)
{
    const Entry* entry =
        catalogue == Catalogue::Lesson ? find(kLessonCatalogue, code) : find(kTasksCatalogue, code);
    if (!entry)
        return {QString(), 0, kMessageTitle};
    return {withDetails(entry->lines.join(QStringLiteral("\r\n")), details), entry->style,
            kMessageTitle};
}

Answer ask(core::Platform& platform, Catalogue catalogue, int code, const QStringList& details)
{
    const core::Button pressed = platform.showMessage(messageFor(catalogue, code, details));
    return pressed == core::Button::Yes ? Answer::Yes : Answer::No;
}

} // namespace messages
