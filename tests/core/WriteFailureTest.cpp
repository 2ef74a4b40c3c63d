#include "core/WriteFailure.h"

#include <QTest>
#include <cerrno>
#include <cstring>

Q_DECLARE_METATYPE(core::Refused)

namespace {
enum class Change { Move, Remove, Read };
}
Q_DECLARE_METATYPE(Change)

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
        const auto row = [](const char* name, int error, core::Refused refused,
                            const char* reason) {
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

    // Moving and removing change the folder: a refusal is the folder's, and the general
    // reason names what could not be done. Reading has reasons of its own.
    void otherChanges_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("systemError");
        QTest::addColumn<QString>("reason");
        QTest::newRow("move, folder without rights")
            << Change::Move << EACCES << QStringLiteral("Нямате права за запис в папката");
        QTest::newRow("move, name taken")
            << Change::Move << EEXIST << QStringLiteral("Името вече е заето");
        QTest::newRow("move, anything else")
            << Change::Move << EXDEV << QStringLiteral("Файлът не може да бъде преместен");
        QTest::newRow("remove, folder in the way")
            << Change::Remove << EISDIR << QStringLiteral("На мястото на файла има папка");
        QTest::newRow("remove, busy")
            << Change::Remove << EBUSY << QStringLiteral("Файлът се използва от друга програма");
        QTest::newRow("remove, anything else")
            << Change::Remove << EXDEV << QStringLiteral("Файлът не може да бъде изтрит");
        QTest::newRow("read, missing")
            << Change::Read << ENOENT << QStringLiteral("Файлът не съществува");
        QTest::newRow("read, no rights")
            << Change::Read << EACCES << QStringLiteral("Нямате права да четете файла");
        QTest::newRow("read, a folder")
            << Change::Read << EISDIR << QStringLiteral("Това е папка, а не файл");
        QTest::newRow("read, anything else")
            << Change::Read << EXDEV << QStringLiteral("Файлът не може да бъде прочетен");
    }

    void otherChanges()
    {
        QFETCH(Change, change);
        QFETCH(int, systemError);
        QFETCH(QString, reason);
        const QString systemText = QString::fromLocal8Bit(std::strerror(systemError));
        const QString given = change == Change::Move     ? core::moveFailureReason(systemError)
                              : change == Change::Remove ? core::removeFailureReason(systemError)
                                                         : core::readFailureReason(systemError);
        QCOMPARE(given, reason + QStringLiteral(" (") + systemText + QLatin1Char(')'));
    }

    void noSystemError_givesTheGeneralReasonAlone()
    {
        QCOMPARE(core::writeFailureReason(0), QStringLiteral("Файлът не може да бъде записан"));
    }
};

QTEST_MAIN(WriteFailureTest)
#include "WriteFailureTest.moc"
