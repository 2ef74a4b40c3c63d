#include "FileSizeLimit.h"
#include "MenuClick.h"
#include "TasksDriver.h"
#include "TestFiles.h"
#include "content/LessonTables.h"
#include "core/CodePage.h"
#include "tasks/SolutionFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using testing_support::readFile;
using testing_support::TasksDriver;
using namespace content::table;

namespace {

// The pupil replaces whatever the answer box holds with the answer, key by key.
void typeAnswer(TasksDriver& driver, const QString& answer)
{
    ui::TextBox* box = driver.boxes().Text_Un[kAnswerBox];
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar key : answer) {
        if (key == QLatin1Char('\n'))
            QTest::keyClick(box, Qt::Key_Return);
        else // Cyrillic letters too, as a Bulgarian keyboard layout sends them
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(key), Qt::NoModifier);
    }
}

const QString kAnswer = QStringLiteral("s = s + a[i];\nсумата");
const QString kAnswerCrLf = QStringLiteral("s = s + a[i];\r\nсумата");

} // namespace

// "Запис" in the tasks window: the file of the task in progress, its exact bytes, and what the
// pupil is told when it cannot be written.
class TaskSavingTest : public QObject
{
    Q_OBJECT

private slots:
    void savedFile_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("answer");    // typed; null: the box is left as it is
        QTest::addColumn<qint64>("runSeconds"); // the task's clock runs this long first
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("text"); // the file's text, written in Windows-1251

        const content::LessonContent lesson = content::builtInLesson();
        const QStringList task2 = lesson.Uslowie_L[2].items().mid(2, 9);
        QCOMPARE(task2.size(), 9);
        QCOMPARE(task2.last(), QString());
        // The statement: an empty line, then its nine lines, of which the last ones are empty.
        QTest::newRow("statement and answer")
            << 2 << kAnswer << qint64(0) << 1 << "ZEB1_02.TXT"
            << QStringLiteral("Условие на задачата:\r\n\r\n") + task2.join(QStringLiteral("\r\n")) +
                   QStringLiteral("Представено решение:\r\n") + kAnswerCrLf;
        QTest::newRow("answer only")
            << 1 << kAnswer << qint64(0) << 2 << "ZEB1_01.TXT" << kAnswerCrLf;
        QTest::newRow("empty answer") << 1 << "" << qint64(0) << 2 << "ZEB1_01.TXT"
                                      << "";
        // The blank every answer starts out as, though the box shows it empty.
        QTest::newRow("untouched answer") << 2 << QString() << qint64(0) << 2 << "ZEB1_02.TXT"
                                          << " ";
        QTest::newRow("author's solution")
            << 1 << QString() << qint64(21) << 3 << "ZEB1_01.TXT"
            << QStringLiteral("\r\n") +
                   lesson.Uslowie_L[1].items().mid(11).join(QStringLiteral("\r\n"));
        QTest::newRow("refused solution") << 2 << QString() << qint64(3001) << 3 << "ZEB1_02.TXT"
                                          << "Нямате достъп за раглеждане на решението!";
    }

    void savedFile()
    {
        QFETCH(int, task);
        QFETCH(QString, answer);
        QFETCH(qint64, runSeconds);
        QFETCH(int, kind);
        QFETCH(QString, fileName);
        QFETCH(QString, text);

        TasksDriver driver;
        driver.open(TasksDriver::tasksOpen().flag(11).flag(15));
        if (task != 1)
            QVERIFY(driver.clickTask(task));
        if (!answer.isNull())
            typeAnswer(driver, answer);
        driver.tick(static_cast<int>(runSeconds), 1000);
        driver.platform.shown.clear();

        driver.boxes().mnu_ZapReshen[kind]->trigger();
        const QByteArray bytes = readFile(driver.folder.filePath(fileName));
        QCOMPARE(bytes, core::toWindows1251(text));
        QCOMPARE(bytes.size(), text.size());      // one byte a character, CR LF as they stand
        QVERIFY(driver.platform.shown.isEmpty()); // a save is not confirmed
        QCOMPARE(QDir(driver.folder.path()).entryList({QStringLiteral("*.TXT")}),
                 QStringList{fileName});
    }

    // The pupil sees what each save wrote, in the line under the boxes, without a dialog; the
    // line belongs to the task it was saved from.
    void save_saysWhatItWrote_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<qint64>("runSeconds");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("note");
        QTest::newRow("statement and answer") << 2 << qint64(0) << 1 << "ZEB1_02.TXT"
                                              << "Записано в ZEB1_02.TXT: условие и решение";
        QTest::newRow("answer only") << 1 << qint64(0) << 2 << "ZEB1_01.TXT"
                                     << "Записано в ZEB1_01.TXT: само решение";
        QTest::newRow("author's solution") << 1 << qint64(21) << 3 << "ZEB1_01.TXT"
                                           << "Записано в ZEB1_01.TXT: решение на автора";
    }

    void save_saysWhatItWrote()
    {
        QFETCH(int, task);
        QFETCH(qint64, runSeconds);
        QFETCH(int, kind);
        QFETCH(QString, fileName);
        QFETCH(QString, note);
        TasksDriver driver;
        tasks::TasksWindow& window = driver.open(TasksDriver::tasksOpen().flag(11).flag(15));
        if (task != 1)
            QVERIFY(driver.clickTask(task));
        driver.tick(static_cast<int>(runSeconds), 1000);
        const ui::Label& shown = *driver.boxes().savedNote;
        QCOMPARE(shown.text(), QString());
        driver.platform.shown.clear();

        QVERIFY(testing_support::clickMenuEntry(window, driver.boxes().zap_resheshenie,
                                                driver.boxes().mnu_ZapReshen[kind]));
        QVERIFY(shown.isVisible());
        QCOMPARE(shown.text(), note);
        QVERIFY(driver.platform.shown.isEmpty());
        QVERIFY(QFileInfo::exists(driver.folder.filePath(fileName)));

        driver.platform.answers = {core::Button::Yes};
        QVERIFY(driver.clickTask(task == 1 ? 2 : 1));
        QCOMPARE(shown.text(), QString());
    }

    // "Решение на автора" is free once the task's time is up and its box holds the solution
    // or its refusal: before, a click on it does nothing.
    void authorSolution_isFreeOnceShown_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("seconds");
        QTest::newRow("task 1, its solution") << 1 << 21;
        QTest::newRow("task 2, the refusal") << 2 << 3001;
    }

    void authorSolution_isFreeOnceShown()
    {
        QFETCH(int, task);
        QFETCH(int, seconds);
        TasksDriver driver;
        tasks::TasksWindow& window = driver.open();
        if (task != 1)
            QVERIFY(driver.clickTask(task));
        QAction* entry = driver.boxes().mnu_ZapReshen[3];
        QVERIFY(!entry->isEnabled());
        QVERIFY(testing_support::clickMenuEntry(window, driver.boxes().zap_resheshenie, entry));
        QVERIFY(QDir(driver.folder.path()).entryList({QStringLiteral("*.TXT")}).isEmpty());

        driver.tick(seconds, 1000);
        QVERIFY(!driver.boxText(kSolutionBox).isEmpty());
        QVERIFY(entry->isEnabled());
        QVERIFY(testing_support::clickMenuEntry(window, driver.boxes().zap_resheshenie, entry));
        const QString path =
            driver.folder.filePath(tasks::MakeSolutionFileName(QStringLiteral("ZEB1"), task));
        QCOMPARE(readFile(path), core::toWindows1251(driver.boxText(kSolutionBox)));
    }

    // Saving again is the pupil's own choice: the file of the task is replaced unasked.
    void pupilsSaveAgain_replacesTheTasksFile()
    {
        TasksDriver driver;
        driver.open(TasksDriver::tasksOpen().flag(11).flag(15));
        const QString path = driver.folder.filePath(QStringLiteral("ZEB1_01.TXT"));
        typeAnswer(driver, QStringLiteral("първи опит, доста по-дълъг от втория"));
        driver.boxes().mnu_ZapReshen[2]->trigger();
        driver.boxes().mnu_ZapReshen[1]->trigger();
        QVERIFY(readFile(path).startsWith(core::toWindows1251(QStringLiteral("Условие"))));
        typeAnswer(driver, QStringLiteral("втори"));
        driver.boxes().mnu_ZapReshen[2]->trigger();
        QCOMPARE(readFile(path), core::toWindows1251(QStringLiteral("втори")));
        QVERIFY(driver.platform.shown.isEmpty());
    }

    // "Решение на автора" writes the file the pupil's saves use: it saves nothing while the
    // solution box is empty, and replaces a file already there only when the pupil agrees.
    void authorSolution_keepsThePupilsFileUnlessAllowed_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("runSeconds"); // the task's clock runs this long first
        QTest::addColumn<QString>("earlier"); // saved by "Запис само решение"; null: no file
        QTest::addColumn<QString>("answer");   // to the question; empty: no question
        QTest::addColumn<QString>("expected"); // the file afterwards; null: no file

        const QString pupils = QStringLiteral("int s = 0;");
        const QString author =
            QStringLiteral("\r\n") +
            content::builtInLesson().Uslowie_L[1].items().mid(11).join(QStringLiteral("\r\n"));
        QTest::newRow("nothing shown yet, no file") << 1 << 0 << QString() << "" << QString();
        QTest::newRow("nothing shown yet, the pupil's file") << 1 << 0 << pupils << "" << pupils;
        QTest::newRow("solution shown, declined") << 1 << 21 << pupils << "Не" << pupils;
        QTest::newRow("solution shown, agreed") << 1 << 21 << pupils << "Да" << author;
        QTest::newRow("refusal shown, declined") << 2 << 3001 << pupils << "Не" << pupils;
    }

    void authorSolution_keepsThePupilsFileUnlessAllowed()
    {
        QFETCH(int, task);
        QFETCH(int, runSeconds);
        QFETCH(QString, earlier);
        QFETCH(QString, answer);
        QFETCH(QString, expected);

        TasksDriver driver;
        // Task 1 is shown with the task list closed, to see that a save not made leaves it so.
        driver.open(TasksDriver::tasksOpen().flag(1, task == 1 ? 0 : 1).flag(11));
        if (task != 1)
            QVERIFY(driver.clickTask(task));
        if (!earlier.isNull()) {
            typeAnswer(driver, earlier);
            driver.boxes().mnu_ZapReshen[2]->trigger();
        }
        driver.tick(runSeconds, 1000);
        const QString fileName = QStringLiteral("ZEB1_0%1.TXT").arg(task);
        const QString path = driver.folder.filePath(fileName);
        const QByteArray before = readFile(path);
        const bool listOpen = driver.boxes().List_Un[1]->isEnabled();
        driver.platform.shown.clear();
        QByteArray whileAsked;
        driver.platform.whileShown = [&](const core::Message&) { whileAsked = readFile(path); };
        if (!answer.isEmpty())
            driver.platform.answers = {answer == QStringLiteral("Да") ? core::Button::Yes
                                                                      : core::Button::No};

        driver.boxes().mnu_ZapReshen[3]->trigger();

        if (answer.isEmpty()) {
            QVERIFY(driver.platform.shown.isEmpty());
        } else {
            QCOMPARE(driver.platform.shown.size(), 1);
            const core::Message& question = driver.platform.shown[0];
            QCOMPARE(question.text,
                     QStringLiteral("Файлът ") + fileName +
                         QStringLiteral(" вече съществува и може да съдържа Вашето решение.\r\n"
                                        "Да го заменя ли с решението на автора?"));
            QCOMPARE(question.style, 260); // "Не" is the default
            QCOMPARE(whileAsked, before);
            QVERIFY(driver.platform.answers.empty());
        }
        QCOMPARE(QFileInfo::exists(path), !expected.isNull());
        QCOMPARE(readFile(path), core::toWindows1251(expected));
        QCOMPARE(driver.boxes().List_Un[1]->isEnabled(), listOpen || readFile(path) != before);
    }

    // The lesson started with the task list closed: a save opens it, a failed one does not.
    void unwritable_isReportedAndChangesNothing_data()
    {
        QTest::addColumn<bool>("folderInTheWay");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder in the way of the file")
            << true << QStringLiteral("На мястото на файла има папка (");
        QTest::newRow("the folder is gone") << false << QStringLiteral("Папката не съществува (");
    }

    void unwritable_isReportedAndChangesNothing()
    {
        QFETCH(bool, folderInTheWay);
        QFETCH(QString, reason);

        TasksDriver driver;
        driver.open(TasksDriver::tasksOpen().flag(1, 0).flag(11));
        const QDir lessonFolder(driver.folder.path());
        QVERIFY(!driver.boxes().List_Un[1]->isEnabled());
        if (folderInTheWay)
            QVERIFY(lessonFolder.mkdir(QStringLiteral("ZEB1_01.TXT")));
        else
            driver.platform.directory = lessonFolder.filePath(QStringLiteral("изтрита"));
        const QString path =
            QDir(driver.platform.directory).filePath(QStringLiteral("ZEB1_01.TXT"));
        typeAnswer(driver, kAnswer);
        driver.platform.shown.clear();

        driver.boxes().mnu_ZapReshen[2]->trigger();
        QCOMPARE(driver.platform.shown.size(), 1);
        const core::Message& report = driver.platform.shown[0];
        QCOMPARE(report.style, 16);
        QCOMPARE(report.title, QStringLiteral("Електронен урок"));
        QVERIFY2(report.text.startsWith(
                     QStringLiteral("4\r\nРешението не можа да бъде записано във файла\r\n") +
                     QDir::toNativeSeparators(path) + QStringLiteral("\r\nПричина: ") + reason),
                 qPrintable(report.text));
        QVERIFY(!driver.boxes().List_Un[1]->isEnabled());
        QCOMPARE(driver.boxText(kAnswerBox), kAnswerCrLf);

        // Once the way is clear, the same save succeeds and opens the task list.
        if (folderInTheWay)
            QVERIFY(lessonFolder.rmdir(QStringLiteral("ZEB1_01.TXT")));
        driver.platform.directory = lessonFolder.path();
        driver.boxes().mnu_ZapReshen[2]->trigger();
        QCOMPARE(driver.platform.shown.size(), 1);
        QVERIFY(driver.boxes().List_Un[1]->isEnabled());
        QCOMPARE(readFile(lessonFolder.filePath(QStringLiteral("ZEB1_01.TXT"))),
                 core::toWindows1251(kAnswerCrLf));
    }

    void fullDisk_keepsTheEarlierFile()
    {
        TasksDriver driver;
        driver.open(TasksDriver::tasksOpen().flag(11));
        const QString path = driver.folder.filePath(QStringLiteral("ZEB1_01.TXT"));
        typeAnswer(driver, QStringLiteral("отговорът, записан по-рано"));
        driver.boxes().mnu_ZapReshen[2]->trigger();
        const QByteArray earlier = readFile(path);
        QVERIFY(!earlier.isEmpty());
        typeAnswer(driver, QStringLiteral("нов и по-дълъг отговор ").repeated(20));
        driver.platform.shown.clear();
        // The child tells by its exit code whether the pupil was told.
        const int result = testing_support::runWithFileSizeLimit(16, [&] {
            driver.boxes().mnu_ZapReshen[2]->trigger();
            const bool told = driver.platform.shown.size() == 1 &&
                              driver.platform.shown[0].text.startsWith(QStringLiteral("4\r\n"));
            return told ? 0 : 1;
        });
        QCOMPARE(result, 0);
        QCOMPARE(readFile(path), earlier);
    }
};

QTEST_MAIN(TaskSavingTest)
#include "TaskSavingTest.moc"
