#include "content/NumberText.h"

#include <QLocale>
#include <QTest>

class NumberTextTest : public QObject
{
    Q_OBJECT

private slots:
    void lenientReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << QStringLiteral("14") << 14.0;
        QTest::newRow("leading blanks") << QStringLiteral("   96") << 96.0;
        QTest::newRow("fraction") << QStringLiteral(" 117.5") << 117.5;
        QTest::newRow("negative") << QStringLiteral("-3") << -3.0;
        QTest::newRow("plus sign") << QStringLiteral("+7") << 7.0;
        QTest::newRow("trailing text") << QStringLiteral("2.9 cm") << 2.9;
        QTest::newRow("point only after digits") << QStringLiteral("5.") << 5.0;
        QTest::newRow("no leading digit") << QStringLiteral(".5") << 0.5;
        QTest::newRow("second point ends it") << QStringLiteral("1.2.3") << 1.2;
        QTest::newRow("comma is not a decimal point") << QStringLiteral("2,5") << 2.0;
        QTest::newRow("letters") << QStringLiteral("abc") << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("sign alone") << QStringLiteral("-") << 0.0;
        QTest::newRow("lone point") << QStringLiteral(".") << 0.0;
        QTest::newRow("heading") << QStringLiteral(" В") << 0.0;
        QTest::newRow("inf is not a number") << QStringLiteral("inf") << 0.0;
        QTest::newRow("exponent not taken") << QStringLiteral("1e3") << 1.0;
        QTest::newRow("blank inside ends it") << QStringLiteral("1 2") << 1.0;
        QTest::newRow("header with digits") << QStringLiteral("0 564") << 0.0;
    }

    void lenientReading()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(content::readNumber(text), value);
    }

    void lenientReading_ignoresLocale()
    {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
        QCOMPARE(content::readNumber(u"14.5"), 14.5);
        QLocale::setDefault(before);
    }

    void strictReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << QStringLiteral("3000") << true << 3000.0;
        QTest::newRow("blanks around") << QStringLiteral(" 11 ") << true << 11.0;
        QTest::newRow("zero") << QStringLiteral("0") << true << 0.0;
        QTest::newRow("fraction") << QStringLiteral("2.5") << true << 2.5;
        QTest::newRow("trailing text") << QStringLiteral("2 x") << false << 0.0;
        QTest::newRow("empty") << QString() << false << 0.0;
        QTest::newRow("header") << QStringLiteral("В ") << false << 0.0;
    }

    void strictReading()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(double, value);
        const std::optional<double> read = content::readNumberStrict(text);
        QCOMPARE(read.has_value(), accepted);
        if (accepted)
            QCOMPARE(*read, value);
    }

    void wholeNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("integerPart");
        QTest::addColumn<qint64>("rounded");
        QTest::newRow("117.5") << 117.5 << qint64(117) << qint64(118);
        QTest::newRow("116.5") << 116.5 << qint64(116) << qint64(116);
        QTest::newRow("14.5") << 14.5 << qint64(14) << qint64(14);
        QTest::newRow("2.9") << 2.9 << qint64(2) << qint64(3);
        QTest::newRow("0.5") << 0.5 << qint64(0) << qint64(0);
        QTest::newRow("-2.5") << -2.5 << qint64(-3) << qint64(-2);
        QTest::newRow("-0.2") << -0.2 << qint64(-1) << qint64(0);
        QTest::newRow("12") << 12.0 << qint64(12) << qint64(12);
    }

    void wholeNumbers()
    {
        QFETCH(double, value);
        QFETCH(qint64, integerPart);
        QFETCH(qint64, rounded);
        QCOMPARE(content::integerPart(value), integerPart);
        QCOMPARE(content::roundHalfEven(value), rounded);
    }

    void signBlank()
    {
        QCOMPARE(content::withSignBlank(96), QStringLiteral(" 96"));
        QCOMPARE(content::withSignBlank(0), QStringLiteral(" 0"));
        QCOMPARE(content::withSignBlank(-3), QStringLiteral("-3"));
    }

    // Every count a configuration file can hold, the largest and smallest included, is shown
    // without an exponent.
    void versionText_data()
    {
        QTest::addColumn<double>("hundredths");
        QTest::addColumn<QString>("text");
        QTest::newRow("as built") << 96.0 << QStringLiteral(" .96");
        QTest::newRow("whole") << 100.0 << QStringLiteral(" 1");
        QTest::newRow("two decimals") << 125.0 << QStringLiteral(" 1.25");
        QTest::newRow("one decimal") << 10.0 << QStringLiteral(" .1");
        QTest::newRow("one hundredth") << 1.0 << QStringLiteral(" .01");
        QTest::newRow("zero") << 0.0 << QStringLiteral(" 0");
        QTest::newRow("negative") << -96.0 << QStringLiteral("-.96");
        QTest::newRow("a million") << 100000000.0 << QStringLiteral(" 1000000");
        QTest::newRow("largest count") << 2147483647.0 << QStringLiteral(" 21474836.47");
        QTest::newRow("smallest count") << -2147483648.0 << QStringLiteral("-21474836.48");
    }

    void versionText()
    {
        QFETCH(double, hundredths);
        QFETCH(QString, text);
        QCOMPARE(content::versionText(hundredths), text);
    }
};

QTEST_GUILESS_MAIN(NumberTextTest)
#include "NumberTextTest.moc"
