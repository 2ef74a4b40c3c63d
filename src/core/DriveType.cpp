#include "DriveType.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace core {

namespace {

bool isNetworkFileSystem(const QByteArray& type)
{
    static const QByteArrayList network = {
        "nfs", "nfs4", "cifs",      "smb3",   "smbfs",      "ncpfs", "afs",        "ceph",
        "9p",  "coda", "glusterfs", "lustre", "fuse.sshfs", "davfs", "fuse.davfs2"};
    return network.contains(type);
}

// Follows the block device of a mount to the whole disk and reads its removable flag.
bool isRemovableDevice(const QByteArray& device)
{
    if (!device.startsWith("/dev/"))
        return false;
    const QString name = QString::fromLocal8Bit(device.mid(5));
    QString node = QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
    if (node.isEmpty())
        return false;
    if (QFile::exists(node + QStringLiteral("/partition")))
        node = QFileInfo(node).path();
    QFile flag(node + QStringLiteral("/removable"));
    return flag.open(QIODevice::ReadOnly) && flag.read(1) == "1";
}

} // namespace

DriveType classifyFileSystem(const QByteArray& fileSystemType, bool removableDevice)
{
    const QByteArray type = fileSystemType.toLower();
    if (type.isEmpty())
        return DriveType::Unknown;
    if (isNetworkFileSystem(type))
        return DriveType::Network;
    if (type == "iso9660" || type == "udf")
        return DriveType::CdRom;
    if (type == "tmpfs" || type == "ramfs")
        return DriveType::RamDisk;
    return removableDevice ? DriveType::Removable : DriveType::Fixed;
}

DriveType probeDriveType(const QString& directory)
{
    const QStorageInfo storage(QDir(directory).absolutePath());
    if (!storage.isValid())
        return DriveType::Unknown;
    return classifyFileSystem(storage.fileSystemType(), isRemovableDevice(storage.device()));
}

} // namespace core
