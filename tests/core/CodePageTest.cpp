#include "core/CodePage.h"

#include <QTest>

class CodePageTest : public QObject
{
    Q_OBJECT

private slots:
    void encode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QStringLiteral("ZEB1\r\n") << QByteArray("ZEB1\r\n");
        QTest::newRow("cyrillic") << QStringLiteral("Задача 3")
                                  << QByteArray("\xC7\xE0\xE4\xE0\xF7\xE0 3");
        QTest::newRow("yo and quotes") << QStringLiteral("ё„“") << QByteArray("\xB8\x84\x93");
        QTest::newRow("missing letter becomes ?")
            << QStringLiteral("аѝб") << QByteArray("\xE0?\xE1");
        QTest::newRow("emoji is one ?") << QStringLiteral("a😀b") << QByteArray("a?b");
        QTest::newRow("empty") << QString() << QByteArray();
    }

    void encode()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(core::toWindows1251(text), bytes);
    }

    void decode_everyByteRoundTrips()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b) {
            if (b != 0x98) // the one byte Windows-1251 leaves unassigned
                all.append(static_cast<char>(b));
        }
        QCOMPARE(core::toWindows1251(core::fromWindows1251(all)), all);
        QCOMPARE(core::fromWindows1251("\xC0\xE1\xE2"), QStringLiteral("Абв"));
    }
};

QTEST_GUILESS_MAIN(CodePageTest)
#include "CodePageTest.moc"
