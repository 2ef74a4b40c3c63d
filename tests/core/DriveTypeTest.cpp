#include "core/DriveType.h"

#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(core::DriveType)

class DriveTypeTest : public QObject
{
    Q_OBJECT

private slots:
    void classify_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("removable");
        QTest::addColumn<core::DriveType>("expected");
        QTest::newRow("ext4 disk") << QByteArray("ext4") << false << core::DriveType::Fixed;
        QTest::newRow("usb stick") << QByteArray("vfat") << true << core::DriveType::Removable;
        QTest::newRow("overlay") << QByteArray("overlay") << false << core::DriveType::Fixed;
        QTest::newRow("nfs") << QByteArray("nfs4") << false << core::DriveType::Network;
        QTest::newRow("cifs") << QByteArray("cifs") << false << core::DriveType::Network;
        QTest::newRow("smb3") << QByteArray("smb3") << false << core::DriveType::Network;
        QTest::newRow("sshfs") << QByteArray("fuse.sshfs") << false << core::DriveType::Network;
        QTest::newRow("cd-rom") << QByteArray("iso9660") << true << core::DriveType::CdRom;
        QTest::newRow("dvd") << QByteArray("UDF") << false << core::DriveType::CdRom;
        QTest::newRow("tmpfs") << QByteArray("tmpfs") << false << core::DriveType::RamDisk;
        QTest::newRow("ramfs") << QByteArray("ramfs") << false << core::DriveType::RamDisk;
        QTest::newRow("unknown") << QByteArray() << false << core::DriveType::Unknown;
    }

    void classify()
    {
        QFETCH(QByteArray, type);
        QFETCH(bool, removable);
        QFETCH(core::DriveType, expected);
        QCOMPARE(core::classifyFileSystem(type, removable), expected);
    }

    void probe_givesAKnownTypeForAnExistingFolder()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(core::probeDriveType(folder.path()) != core::DriveType::Unknown);
    }
};

QTEST_GUILESS_MAIN(DriveTypeTest)
#include "DriveTypeTest.moc"
