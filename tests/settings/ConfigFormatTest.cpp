#include "settings/ConfigFormat.h"

#include <QTest>

using settings::ConfigRecord;

// The byte layout of the configuration file and the masking of its text.
class ConfigFormatTest : public QObject
{
    Q_OBJECT

private slots:
    void record_layout()
    {
        ConfigRecord record;
        record.Values[0] = 0x1234;
        record.Values[39] = -2;
        record.Count = 20091028;
        QVERIFY(settings::encodeConfigText(QStringLiteral("ZEB1"), record));
        const QByteArray bytes = settings::writeConfigRecord(record);
        QCOMPARE(bytes.size(), settings::kRecordSize);
        QCOMPARE(bytes.mid(0, 4), QByteArray("\x34\x12\x00\x00", 4));
        QCOMPARE(bytes.mid(78, 2), QByteArray("\xFE\xFF"));
        QCOMPARE(bytes.mid(80, 4), QByteArray("\x94\x90\x32\x01"));
        // Each code XOR (position + 71) % 251: 'Z' ^ 72, 'E' ^ 73, 'B' ^ 74, '1' ^ 75.
        QCOMPARE(bytes.mid(84, 5), QByteArray("\x04\x12\x0C\x08\x7A"));
        QCOMPARE(bytes.mid(89), QByteArray(11, '\0'));
    }

    void records_areReadFromTheirPlaceInTheFile()
    {
        std::array<ConfigRecord, settings::kRecordCount> records;
        QByteArray file;
        for (int k = 1; k <= settings::kRecordCount; ++k) {
            ConfigRecord& record = records[k - 1];
            record.Values[k] = static_cast<qint16>(-1000 * k);
            record.Count = 100000 * k;
            QVERIFY(settings::encodeConfigText(QStringLiteral("Запис %1").arg(k), record));
            file += settings::writeConfigRecord(record);
        }
        QCOMPARE(file.size(), settings::kConfigFileSize);
        for (int k = 1; k <= settings::kRecordCount; ++k)
            QCOMPARE(settings::readConfigRecord(file, k), records[k - 1]);
    }

    void writer_zeroesThePlacesPastTheText()
    {
        ConfigRecord record;
        record.Text.fill(0x55);
        record.Text[0] = 2;
        const QByteArray text = settings::writeConfigRecord(record).mid(84);
        QCOMPARE(text, QByteArray("\x02\x55\x55") + QByteArray(13, '\0'));
    }

    void text_roundTrips_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("lesson code") << QStringLiteral("ZEB1");
        QTest::newRow("cyrillic") << QStringLiteral("Урок 1");
        QTest::newRow("fifteen characters") << QStringLiteral("Едномерен масив");
        QTest::newRow("top of the code page") << QStringLiteral("яЯё„“");
    }

    void text_roundTrips()
    {
        QFETCH(QString, text);
        ConfigRecord record;
        QVERIFY(settings::encodeConfigText(text, record));
        QCOMPARE(int(record.Text[0]), int(text.size()));
        QCOMPARE(settings::DecodeConfigText(record), text);
        const ConfigRecord read =
            settings::readConfigRecord(settings::writeConfigRecord(record), 1);
        QCOMPARE(settings::DecodeConfigText(read), text);
    }

    void text_rejected_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("sixteen characters") << QStringLiteral("Едномерен масиви");
        QTest::newRow("letter outside the code page") << QStringLiteral("ѝ");
        QTest::newRow("emoji") << QStringLiteral("a😀");
    }

    void text_rejected()
    {
        QFETCH(QString, text);
        ConfigRecord record;
        QVERIFY(settings::encodeConfigText(QStringLiteral("ZEB1"), record));
        const ConfigRecord before = record;
        QVERIFY(!settings::encodeConfigText(text, record));
        QCOMPARE(record, before);
    }

    void decode_stopsAtTheLastPlace()
    {
        ConfigRecord record;
        QVERIFY(settings::encodeConfigText(QStringLiteral("Едномерен масив"), record));
        record.Text[0] = 255;
        QCOMPARE(settings::DecodeConfigText(record), QStringLiteral("Едномерен масив"));
    }
};

QTEST_GUILESS_MAIN(ConfigFormatTest)
#include "ConfigFormatTest.moc"
