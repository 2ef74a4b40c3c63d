#include "core/TextFile.h"
#include "FileSizeLimit.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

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
        QCOMPARE(core::writeFileAtomically(path, "new"), std::nullopt);
        QCOMPARE(readFile(path), QByteArray("new"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("OTGOWORI.TXT")});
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
                core::writeFileAtomically(path, QByteArray(size, 'x'));
            return failure && failure->startsWith(QStringLiteral("Файлът е твърде голям за диска"))
                       ? 0
                       : 1;
        });
        QCOMPARE(result, 0);
        QCOMPARE(readFile(path), earlier);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("ZEB1.DFG")});
    }

    // The reason names what is in the way, whatever Qt's own words say.
    void unwritable_saysWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("needsPermissions");
        QTest::newRow("a folder in place of the file")
            << "OTGOWORI.TXT"
            << "На мястото на файла има папка (Is a directory)" << false;
        QTest::newRow("no such folder")
            << "липсваща/OTGOWORI.TXT"
            << "Папката не съществува (No such file or directory)" << false;
        QTest::newRow("a read-only file")
            << "ZEB1.DFG"
            << "Файлът е защитен срещу запис (Permission denied)" << true;
        QTest::newRow("a read-only folder")
            << "заключена/ZEB1.DFG"
            << "Нямате права за запис в папката (Permission denied)" << true;
    }

    void unwritable_saysWhy()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QFETCH(bool, needsPermissions);
        if (needsPermissions && ::geteuid() == 0)
            QSKIP("the superuser may write anywhere");
        QTemporaryDir folder;
        QDir(folder.path()).mkdir(QStringLiteral("OTGOWORI.TXT"));
        QDir(folder.path()).mkdir(QStringLiteral("заключена"));
        const QString readOnlyFile = folder.filePath(QStringLiteral("ZEB1.DFG"));
        QVERIFY(writeFile(readOnlyFile, earlier));
        QVERIFY(QFile::setPermissions(readOnlyFile, QFile::ReadOwner));
        QVERIFY(QFile::setPermissions(folder.filePath(QStringLiteral("заключена")),
                                      QFile::ReadOwner | QFile::ExeOwner));
        QCOMPARE(core::writeFileAtomically(folder.filePath(name), "new"), reason);
        QCOMPARE(readFile(readOnlyFile), earlier);
    }
};

QTEST_MAIN(TextFileTest)
#include "TextFileTest.moc"
