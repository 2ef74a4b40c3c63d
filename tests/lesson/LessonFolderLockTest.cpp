#include "lesson/LessonFolderLock.h"
#include "FakePlatform.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using testing_support::FakePlatform;

namespace {

const QString kLockName = QStringLiteral(".elektronen-urok.lock");

// The id of a process that has ended: a shell that says its id and ends.
qint64 endedProcessId()
{
    QProcess ended;
    ended.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
    ended.waitForFinished();
    return ended.readAllStandardOutput().trimmed().toLongLong();
}

} // namespace

// One lesson at a time in a lesson folder: the lock the lesson takes at its start.
class LessonFolderLockTest : public QObject
{
    Q_OBJECT

private slots:
    void freeFolder_isTakenWhileTheLessonRuns()
    {
        QTemporaryDir folder;
        FakePlatform platform;
        const QString lockPath = folder.filePath(kLockName);
        {
            lesson::LessonFolderLock lock(folder.path());
            QVERIFY(lock.take(platform));
            QVERIFY(QFileInfo::exists(lockPath));
        }
        QVERIFY(platform.shown.isEmpty());
        QVERIFY(!QFileInfo::exists(lockPath));
    }

    void folderOfARunningLesson_isLeftAloneWithAMessageNamingIt()
    {
        QTemporaryDir folder;
        QLockFile running(folder.filePath(kLockName));
        QVERIFY(running.tryLock(0));
        // The lesson has run for an hour.
        QFile lockFile(folder.filePath(kLockName));
        QVERIFY(lockFile.open(QIODevice::ReadWrite));
        QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
        lockFile.close();
        const QByteArray held = testing_support::readFile(folder.filePath(kLockName));
        FakePlatform platform;

        lesson::LessonFolderLock second(folder.path());
        QVERIFY(!second.take(platform));

        QCOMPARE(platform.shown.size(), 1);
        QCOMPARE(platform.shown[0].style, 16);
        QCOMPARE(platform.shown[0].title, QStringLiteral("Електронен урок"));
        QVERIFY(platform.shown[0].text.startsWith(
            QStringLiteral("Урокът вече е отворен в папката\r\n") +
            QDir::toNativeSeparators(folder.path()) + QStringLiteral("\r\n")));
        QCOMPARE(testing_support::readFile(folder.filePath(kLockName)), held);
    }

    void lockOfALessonThatEnded_isTakenOver()
    {
        QTemporaryDir folder;
        const QString lockPath = folder.filePath(kLockName);
        // The lock a lesson killed long ago left behind: this process's lock with its id
        // replaced by that of a process that has ended.
        {
            QLockFile left(lockPath);
            QVERIFY(left.tryLock(0));
            QByteArray contents = testing_support::readFile(lockPath);
            left.unlock();
            const qint64 ended = endedProcessId();
            QVERIFY(ended > 0);
            contents.replace(0, contents.indexOf('\n'), QByteArray::number(ended));
            QVERIFY(testing_support::writeFile(lockPath, contents));
        }
        FakePlatform platform;

        lesson::LessonFolderLock lock(folder.path());
        QVERIFY(lock.take(platform));

        QVERIFY(platform.shown.isEmpty());
        QCOMPARE(testing_support::readFile(lockPath).split('\n').constFirst(),
                 QByteArray::number(QCoreApplication::applicationPid()));
    }
};

QTEST_MAIN(LessonFolderLockTest)
#include "LessonFolderLockTest.moc"
