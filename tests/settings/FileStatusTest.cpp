#include "settings/FileStatus.h"
#include "FakePlatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(core::DriveType)

class FileStatusTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("otg")));
        for (const QString& name : {QStringLiteral("ZEB1.DFG"), QStringLiteral("otg/zad01.txt")}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    void status_data()
    {
        QTest::addColumn<QString>("filespec");
        QTest::addColumn<int>("status");
        QTest::newRow("file in the folder") << QStringLiteral("ZEB1.DFG") << 1;
        QTest::newRow("file in a subfolder") << QStringLiteral("otg/zad01.txt") << 1;
        QTest::newRow("absolute path") << folder.filePath(QStringLiteral("ZEB1.DFG")) << 1;
        QTest::newRow("no such file") << QStringLiteral("ZEB2.DFG") << 0;
        QTest::newRow("folder is not a file") << QStringLiteral("otg") << 0;
        QTest::newRow("no name") << QString() << 0;
    }

    void status()
    {
        QFETCH(QString, filespec);
        QFETCH(int, status);
        QCOMPARE(settings::ReportFileStatus(folder.path(), filespec), status);
    }

    void driveType_data()
    {
        QTest::addColumn<core::DriveType>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("writable");
        QTest::newRow("unknown") << core::DriveType::Unknown << 0 << false;
        QTest::newRow("removable") << core::DriveType::Removable << 1 << true;
        QTest::newRow("fixed") << core::DriveType::Fixed << 2 << true;
        QTest::newRow("network") << core::DriveType::Network << 3 << false;
        QTest::newRow("cd-rom") << core::DriveType::CdRom << 4 << false;
        QTest::newRow("ram disk") << core::DriveType::RamDisk << 5 << false;
    }

    void driveType()
    {
        QFETCH(core::DriveType, type);
        QFETCH(int, code);
        QFETCH(bool, writable);
        testing_support::FakePlatform platform;
        platform.driveType = type;
        platform.directory = QStringLiteral("/media/urok");
        QCOMPARE(settings::CurrentDriveType(platform), code);
        QCOMPARE(platform.probedDirectories, QStringList{QStringLiteral("/media/urok")});
        QCOMPARE(settings::isWritableDrive(code), writable);
    }
};

QTEST_GUILESS_MAIN(FileStatusTest)
#include "FileStatusTest.moc"
