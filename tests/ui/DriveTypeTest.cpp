#include "ui/DriveType.h"
#include "TestRegistry.h"

#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(ui::DriveType)

class DriveTypeTest : public QObject
{
    Q_OBJECT

private slots:
    void classify_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("removable");
        QTest::addColumn<ui::DriveType>("expected");
        QTest::newRow("ext4 disk") << QByteArray("ext4") << false << ui::DriveType::Fixed;
        QTest::newRow("usb stick") << QByteArray("vfat") << true << ui::DriveType::Removable;
        QTest::newRow("overlay") << QByteArray("overlay") << false << ui::DriveType::Fixed;
        QTest::newRow("nfs") << QByteArray("nfs4") << false << ui::DriveType::Network;
        QTest::newRow("cifs") << QByteArray("cifs") << false << ui::DriveType::Network;
        QTest::newRow("smb3") << QByteArray("smb3") << false << ui::DriveType::Network;
        QTest::newRow("sshfs") << QByteArray("fuse.sshfs") << false << ui::DriveType::Network;
        QTest::newRow("cd-rom") << QByteArray("iso9660") << true << ui::DriveType::CdRom;
        QTest::newRow("dvd") << QByteArray("UDF") << false << ui::DriveType::CdRom;
        QTest::newRow("tmpfs") << QByteArray("tmpfs") << false << ui::DriveType::RamDisk;
        QTest::newRow("ramfs") << QByteArray("ramfs") << false << ui::DriveType::RamDisk;
        QTest::newRow("unknown") << QByteArray() << false << ui::DriveType::Unknown;
    }

    void classify()
    {
        QFETCH(QByteArray, type);
        QFETCH(bool, removable);
        QFETCH(ui::DriveType, expected);
        QCOMPARE(ui::classifyFileSystem(type, removable), expected);
    }

    void probe_givesAKnownTypeForAnExistingFolder()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(ui::probeDriveType(folder.path()) != ui::DriveType::Unknown);
    }
};

REGISTER_TEST(DriveTypeTest);
#include "DriveTypeTest.moc"
