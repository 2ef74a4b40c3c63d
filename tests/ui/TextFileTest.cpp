#include "ui/TextFile.h"
#include "FileSizeLimit.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using testing_support::readFile;
using testing_support::runWithFileSizeLimit;
using testing_support::writeFile;

// The one atomic write every file of the program goes through.
class TextFileTest : public QObject
{
    Q_OBJECT

    const QByteArray earlier = QByteArray("the earlier file, whole\r\n").repeated(20);

private slots:
    void write_replacesTheEarlierFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("OTGOWORI.TXT"));
        QVERIFY(writeFile(path, earlier));
        QCOMPARE(ui::writeFileAtomically(path, "new"), std::nullopt);
        QCOMPARE(readFile(path), QByteArray("new"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"OTGOWORI.TXT"});
    }

    // On a full or nearly full disk the write fails, says so, and leaves the earlier file as
    // it was: for payloads that Qt keeps in its buffer until the end and for larger ones.
    void fullDisk_keepsTheEarlierFile_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("size");
        QTest::newRow("no room, a configuration file") << 0 << 600;
        QTest::newRow("no room, a record") << 0 << 3000;
        QTest::newRow("room for part of a record") << 1024 << 3000;
        QTest::newRow("room for part, more than Qt's buffer") << 1024 << 40000;
    }

    void fullDisk_keepsTheEarlierFile()
    {
        QFETCH(int, room);
        QFETCH(int, size);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("ZEB1.DFG"));
        QVERIFY(writeFile(path, earlier));
        const int result = runWithFileSizeLimit(room, [&] {
            const std::optional<QString> failure =
                ui::writeFileAtomically(path, QByteArray(size, 'x'));
            return failure && !failure->isEmpty() ? 0 : 1;
        });
        QCOMPARE(result, 0);
        QCOMPARE(readFile(path), earlier);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"ZEB1.DFG"});
    }
};

QTEST_MAIN(TextFileTest)
#include "TextFileTest.moc"
