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

constexpr int kStop = 16;
constexpr int kOkSecondDefault = 256;
constexpr int kYesNoNoDefault = 260;
constexpr int kStopSecondDefault = 272;

const std::array<Entry, 6> kLessonCatalogue = {{
    {1, kStopSecondDefault,
     {QStringLiteral("1"), QStringLiteral("Липсва съответстващ конфигурационен файл  "),
      QStringLiteral("Моля, копирайте изпълнимия и коректния конфигурационен файл"),
      QStringLiteral("в основната директория на урока ")}},
    {2, kYesNoNoDefault, {QStringLiteral("Желаете ли изход от урока?")}},
    {3, kStopSecondDefault,
     {QStringLiteral("3"), QStringLiteral("Използваният конфигурационния файл е некоректен!"),
      QStringLiteral("Кодът на несъответствие е: "),
      QStringLiteral("Моля, минете през режим Настройка.")}},
    {6, kStop,
     {QStringLiteral("Моля, бъдете търпеливи до завършване на "),
      QStringLiteral("записа от въведените отговори!"),
      QStringLiteral("Щракнете клавиша Ok за начало на процеса")}},
    {8, kYesNoNoDefault, {QStringLiteral("Да премина ли към следващия въпрос?")}},
    {27, kOkSecondDefault,
     {QStringLiteral("27"), QStringLiteral("Нужно е да аргументирате отговора си като напишете"),
      QStringLiteral("в текстовото поле кратък текст за обяснение."),
      QStringLiteral("Липсата на доводи ще намали оценката Ви!")}},
}};

const std::array<Entry, 2> kTasksCatalogue = {{
    {2, kYesNoNoDefault, {QStringLiteral("Да премина ли към друга задача?")}},
    {3, kYesNoNoDefault,
     {QStringLiteral("Задачата е с повишена трудност! "),
      QStringLiteral("Смятате ли, че ще се справите?")}},
}};

template <std::size_t N> const Entry* find(const std::array<Entry, N>& catalogue, int code)
{
    for (const Entry& entry : catalogue) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}

} // namespace

ui::Message messageFor(Catalogue catalogue, int code)
{
    const Entry* entry = catalogue == Catalogue::Lesson ? find(kLessonCatalogue, code)
                                                        : find(kTasksCatalogue, code);
    if (!entry)
        return {QString(), 0, kMessageTitle};
    return {entry->lines.join(QStringLiteral("\r\n")), entry->style, kMessageTitle};
}

Answer ask(ui::Platform& platform, Catalogue catalogue, int code)
{
    const ui::Button pressed = platform.showMessage(messageFor(catalogue, code));
    return pressed == ui::Button::Yes ? Answer::Yes : Answer::No;
}

} // namespace messages
