#include "core/WriteFailure.h"

#include <QTest>
#include <cerrno>
#include <cstring>

Q_DECLARE_METATYPE(core::Refused)

// The reasons a failed write gives the user.
class WriteFailureTest : public QObject
{
    Q_OBJECT

private slots:
    void reason_data()
    {
        QTest::addColumn<int>("systemError");
        QTest::addColumn<core::Refused>("refused");
        QTest::addColumn<QString>("reason");
        const auto row = [](const char* name, int error, core::Refused refused, const char* reason) {
            QTest::newRow(name) << error << refused << QString::fromUtf8(reason);
        };
        using enum core::Refused;
        row("full disk", ENOSPC, File, "Няма свободно място на диска");
        row("quota", EDQUOT, File, "Изчерпано е мястото на диска, което ви е отредено");
        row("too large", EFBIG, File, "Файлът е твърде голям за диска");
        row("read-only file system, earlier file", EROFS, File,
            "Файловата система е само за четене");
        row("read-only file system, new file", EROFS, Folder, "Файловата система е само за четене");
        row("folder without rights", EACCES, Folder, "Нямате права за запис в папката");
        row("read-only file", EACCES, File, "Файлът е защитен срещу запис");
        row("folder in the way", EISDIR, File, "На мястото на файла има папка");
        row("no folder", ENOENT, Folder, "Папката не съществува");
        row("disk error", EIO, File, "Грешка на диска при запис");
        row("anything else", EXDEV, Folder, "Файлът не може да бъде записан");
    }

    void reason()
    {
        QFETCH(int, systemError);
        QFETCH(core::Refused, refused);
        QFETCH(QString, reason);
        // The system's own words follow in brackets, in the language the system speaks.
        const QString systemText = QString::fromLocal8Bit(std::strerror(systemError));
        QCOMPARE(core::writeFailureReason(systemError, refused),
                 reason + QStringLiteral(" (") + systemText + QLatin1Char(')'));
    }

    void noSystemError_givesTheGeneralReasonAlone()
    {
        QCOMPARE(core::writeFailureReason(0), QStringLiteral("Файлът не може да бъде записан"));
    }
};

QTEST_MAIN(WriteFailureTest)
#include "WriteFailureTest.moc"
