#include "messages/MessageCatalogue.h"
#include "FakePlatform.h"

#include <QTest>

using messages::Answer;
using messages::Catalogue;
Q_DECLARE_METATYPE(messages::Catalogue)
Q_DECLARE_METATYPE(core::Button)

class MessageCatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<Catalogue>("catalogue");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::newRow("lesson 1")
            << Catalogue::Lesson << 1
            << QStringLiteral("1\r\nЛипсва съответстващ конфигурационен файл  \r\n"
                              "Моля, копирайте изпълнимия и коректния конфигурационен файл\r\n"
                              "в основната директория на урока ")
            << 272;
        QTest::newRow("lesson 2") << Catalogue::Lesson << 2
                                  << QStringLiteral("Желаете ли изход от урока?") << 260;
        QTest::newRow("lesson 3") << Catalogue::Lesson << 3
                                  << QStringLiteral(
                                         "3\r\nИзползваният конфигурационния файл е некоректен!\r\n"
                                         "Кодът на несъответствие е: \r\n"
                                         "Моля, минете през режим Настройка.")
                                  << 272;
        QTest::newRow("lesson 6") << Catalogue::Lesson << 6
                                  << QStringLiteral("Моля, бъдете търпеливи до завършване на \r\n"
                                                    "записа от въведените отговори!\r\n"
                                                    "Щракнете клавиша Ok за начало на процеса")
                                  << 16;
        QTest::newRow("lesson 8") << Catalogue::Lesson << 8
                                  << QStringLiteral("Да премина ли към следващия въпрос?") << 260;
        QTest::newRow("lesson 27")
            << Catalogue::Lesson << 27
            << QStringLiteral("27\r\nНужно е да аргументирате отговора си като напишете\r\n"
                              "в текстовото поле кратък текст за обяснение.\r\n"
                              "Липсата на доводи ще намали оценката Ви!")
            << 256;
        QTest::newRow("tasks 2") << Catalogue::Tasks << 2
                                 << QStringLiteral("Да премина ли към друга задача?") << 260;
        QTest::newRow("tasks 3") << Catalogue::Tasks << 3
                                 << QStringLiteral("Задачата е с повишена трудност! \r\n"
                                                   "Смятате ли, че ще се справите?")
                                 << 260;
        QTest::newRow("unknown lesson code") << Catalogue::Lesson << 5 << QString() << 0;
        QTest::newRow("lesson code in tasks") << Catalogue::Tasks << 1 << QString() << 0;
    }

    void texts()
    {
        QFETCH(Catalogue, catalogue);
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(int, style);
        testing_support::FakePlatform platform;
        messages::ask(platform, catalogue, code);
        QCOMPARE(platform.shown.size(), 1);
        QCOMPARE(platform.shown[0].text, text);
        QCOMPARE(platform.shown[0].style, style);
        QCOMPARE(platform.shown[0].title, QStringLiteral("Електронен урок"));
    }

    void details_fillTheirPlacesOnce()
    {
        const core::Message message = messages::messageFor(
            Catalogue::Lesson, messages::lesson_code::kAnswersRecordFailed,
            {QStringLiteral("/урок/100%2 верни.TXT"), QStringLiteral("Няма място на диска")});
        QCOMPARE(message.text,
                 QStringLiteral("9\r\nОтговорите не можаха да бъдат записани във файла\r\n"
                                "/урок/100%2 верни.TXT\r\nПричина: Няма място на диска\r\n"
                                "Урокът ще бъде затворен без запис на отговорите."));
        QCOMPARE(message.style, 16);
    }

    void restoreQuestion_yesIsTheDefault()
    {
        const core::Message message = messages::messageFor(
            Catalogue::Lesson, messages::lesson_code::kRestoreAnswers,
            {QStringLiteral("12.03.2025"), QStringLiteral("10:41"), QStringLiteral("3")});
        QCOMPARE(message.text,
                 QStringLiteral("Открити са отговорите Ви от урок, прекъснат на 12.03.2025 г. "
                                "в 10:41 ч.\r\nБрой задачи с отговор: 3\r\n"
                                "Желаете ли да бъдат възстановени?"));
        QCOMPARE(message.style, 4);
        QCOMPARE(message.title, QStringLiteral("Електронен урок"));
    }

    void answers_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<core::Button>("pressed");
        QTest::addColumn<bool>("yes");
        QTest::newRow("question, yes") << 2 << core::Button::Yes << true;
        QTest::newRow("question, no") << 2 << core::Button::No << false;
        QTest::newRow("OK box") << 1 << core::Button::Ok << false;
        QTest::newRow("unknown code") << 5 << core::Button::Ok << false;
    }

    void answers()
    {
        QFETCH(int, code);
        QFETCH(core::Button, pressed);
        QFETCH(bool, yes);
        testing_support::FakePlatform platform;
        platform.answers.push_back(pressed);
        QCOMPARE(messages::Greska_Otgowor1(platform, code) == Answer::Yes, yes);
    }
};

QTEST_GUILESS_MAIN(MessageCatalogueTest)
#include "MessageCatalogueTest.moc"
