#include "settings/SettingFlag.h"

#include <QTest>

class SettingFlagTest : public QObject
{
    Q_OBJECT

private slots:
    void flag_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("flag");
        QTest::newRow("on") << QStringLiteral("1") << 1;
        QTest::newRow("off") << QStringLiteral("0") << 0;
        QTest::newRow("nine") << QStringLiteral("9") << 9;
        QTest::newRow("first digit only") << QStringLiteral("25") << 2;
        QTest::newRow("designed item") << QStringLiteral("0 - ") << 0;
        QTest::newRow("digit with a note") << QStringLiteral("3 - часовник") << 3;
        QTest::newRow("negative") << QStringLiteral("-1") << 0;
        QTest::newRow("leading blank") << QStringLiteral(" 1") << 0;
        QTest::newRow("blank") << QStringLiteral(" ") << 0;
        QTest::newRow("letter") << QStringLiteral("д") << 0;
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("digit of another script") << QStringLiteral("٣") << 0;
    }

    void flag()
    {
        QFETCH(QString, item);
        QFETCH(int, flag);
        const core::TextList table{QStringLiteral("флагове"), item};
        QCOMPARE(settings::SettingFlag(table, 1), flag);
    }

    void missingItem_isOff()
    {
        const core::TextList table{QStringLiteral("1"), QStringLiteral("1")};
        QCOMPARE(settings::SettingFlag(table, 2), 0);
        QCOMPARE(settings::SettingFlag(table, -1), 0);
    }
};

QTEST_GUILESS_MAIN(SettingFlagTest)
#include "SettingFlagTest.moc"
