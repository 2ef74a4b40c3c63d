#include "ClassWorkFiles.h"
#include "collection/EngineJudge.h"
#include "content/LessonContent.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using testing_support::programAnswering;
using testing_support::programPrinting;
using testing_support::recordText;
using testing_support::writeWork;

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// The setup tool as a teacher runs it, in its own working folder and with its own cache.
Run collect(const QString& workingFolder, const QString& cacheHome, const QStringList& folders)
{
    QProcess tool;
    tool.setWorkingDirectory(workingFolder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cacheHome);
    environment.remove(QStringLiteral("DISPLAY"));
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(SETUP_TOOL), QStringList{QStringLiteral("sabirane")} + folders);
    if (!tool.waitForFinished(300'000))
        return {};
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
            QString::fromUtf8(tool.readAllStandardError())};
}

QString readUtf8(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// "elektronen-urok-setup sabirane": the whole way from the pupils' folders to the overview
// files, with real programs compiled and run by the lesson's program check.
class CollectCommandTest : public QObject
{
    Q_OBJECT

private slots:
    void collection_writesTheOverviewAndKeepsVerdicts()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("g++")).isEmpty())
            QSKIP("needs g++ to check the programs");
        const collection::TaskTests tests = collection::lessonTests(content::builtInLesson());
        QVERIFY(tests.count(1) && tests.count(2));
        // Every case of the task counts: the example and the lesson's own cases after it.
        QList<std::pair<QString, QString>> answers;
        for (const check::TaskExample& test : tests.at(1).cases)
            answers.append({test.input, test.expected});
        const QString right = programAnswering(answers);
        const QString ofFirst = QString::number(tests.at(1).cases.size());
        const QString ofSecond = QString::number(tests.at(2).cases.size());
        const QString wrong = programPrinting(QStringLiteral("грешен резултат"));

        QTemporaryDir root;
        const QDir dir(root.path());
        QVERIFY(writeWork(dir.filePath(QStringLiteral("pc01/Ана Иванова 10а/OTGOWORI.TXT")),
                  recordText(QStringLiteral("Ученик: Ана Иванова, 10а; компютър: pc01; "
                                            "начало: 2026-12-07 09:00"),
                             {{3, QStringLiteral("масивът има 10 елемента")}})));
        QVERIFY(writeWork(dir.filePath(QStringLiteral("pc01/Ана Иванова 10а/ZEB1_01.TXT")), right));
        QVERIFY(writeWork(dir.filePath(QStringLiteral("pc01/Ана Иванова 10а/ZEB1_02.TXT")), wrong));
        QVERIFY(writeWork(dir.filePath(QStringLiteral("pc02/урок/ZEB1_01.TXT")),
                  QStringLiteral("int main( { не се компилира")));
        QVERIFY(writeWork(dir.filePath(QStringLiteral("pc02/урок/OTGOWORI.TXT")),
                  QStringLiteral("повреден")));

        QTemporaryDir here;
        QTemporaryDir cache;
        const Run first = collect(here.path(), cache.path(), {root.path()});
        QVERIFY2(first.exitCode == 0, qPrintable(first.err));
        QVERIFY(first.err.contains(QStringLiteral("Проверени програми: 3 от 3")));
        QVERIFY(first.err.contains(QStringLiteral("OTGOWORI.TXT: повреден запис с отговори")));
        QVERIFY(first.out.contains(QStringLiteral("програми: 3, от тях с резултат от предишна проверка: 0")));

        const QString csv = readUtf8(here.filePath(QStringLiteral("klas.csv")));
        QVERIFY2(csv.contains(QStringLiteral("Ана Иванова, 10а;%1 от %1;0 от %2;отговор;1;3")
                                          .arg(ofFirst, ofSecond)),
                 qPrintable(csv));
        QVERIFY(csv.contains(QStringLiteral("урок;не се компилира;;;0;1")));
        QVERIFY(readUtf8(here.filePath(QStringLiteral("klas.pdf"))).startsWith(QStringLiteral("%PDF")));
        QCOMPARE(readUtf8(here.filePath(QStringLiteral("klas/Ана Иванова 10а/OTGOWORI.TXT"))),
                 recordText(QStringLiteral("Ученик: Ана Иванова, 10а; компютър: pc01; "
                                           "начало: 2026-12-07 09:00"),
                            {{3, QStringLiteral("масивът има 10 елемента")}}));

        const Run second = collect(here.path(), cache.path(), {root.path()});
        QCOMPARE(second.exitCode, 0);
        QVERIFY2(second.out.contains(QStringLiteral("от тях с резултат от предишна проверка: 3")),
                 qPrintable(second.out));
        QCOMPARE(readUtf8(here.filePath(QStringLiteral("klas.csv"))), csv);
    }

    void noWork_saysSo()
    {
        QTemporaryDir empty;
        QTemporaryDir cache;
        const Run run = collect(empty.path(), cache.path(),
                                {empty.path(), empty.filePath(QStringLiteral("няма я"))});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains(QStringLiteral("няма я: няма такава папка, пропусната")));
        QVERIFY(run.err.contains(QStringLiteral("В папките няма работи на ученици от този урок.")));
    }
};

QTEST_GUILESS_MAIN(CollectCommandTest)
#include "CollectCommandTest.moc"
