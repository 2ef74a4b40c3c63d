#include "../tasks/TasksDriver.h"
#include "MenuClick.h"
#include "TestFiles.h"
#include "content/LessonTables.h"
#include "core/CodePage.h"
#include "ui/WindowsColour.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

using testing_support::ConfigFileBuilder;
using testing_support::controls;
using testing_support::readFile;
using testing_support::TasksDriver;

namespace {

const ConfigFileBuilder kNamesOn = TasksDriver::tasksOpen().flag(11).flag(12).flag(28);
const ConfigFileBuilder kNamesOff = TasksDriver::tasksOpen().flag(11).flag(12);

// Types the text into the widget as a keyboard with a Bulgarian layout does.
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar key : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(key), Qt::NoModifier);
}

// Keys for the question at the start, pressed once it is open: the name, Tab, the class,
// Enter, the way a pupil fills it in.
std::function<void()> typed(const QString& name, const QString& className)
{
    return [name, className] {
        typeText(QApplication::focusWidget(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        typeText(QApplication::focusWidget(), className);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
}

// Presses the keys as soon as the start of the lesson opens its question.
void whenAsked(std::function<void()> keys)
{
    QTimer::singleShot(0, [keys] {
        QWidget* question = QApplication::activeModalWidget();
        QVERIFY(question);
        if (!QTest::qWaitForWindowActive(question) || !QApplication::focusWidget()) {
            question->close(); // a question left open would keep the test waiting
            QFAIL("the question at the start does not take the keyboard");
        }
        keys();
    });
}

// One pupil's hour in the lesson folder: the tasks window opened, an answer to task 3 typed
// and saved with "Запис само решение", back to the lesson and out with "Изход".
// The line under the boxes after the save goes to `savedLine`.
[[nodiscard]] bool pupilsHour(const QString& folder, const std::function<void()>& keys,
                              const QString& answer, QString* savedLine = nullptr)
{
    TasksDriver driver;
    driver.platform.directory = folder;
    if (keys)
        whenAsked(keys);
    driver.startWith(content::builtInLesson());
    if (driver.platform.endCount != 0)
        return false;
    controls(driver.window()).mnu_Wyprosi->trigger();
    if (!driver.clickTask(3))
        return false;
    ui::TextBox* box = driver.boxes().Text_Un[content::table::kAnswerBox];
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    typeText(box, answer);
    if (!testing_support::clickMenuEntry(driver.tasks(), driver.boxes().zap_resheshenie,
                                         driver.boxes().mnu_ZapReshen[2]))
        return false;
    if (savedLine)
        *savedLine = driver.boxes().savedNote->text();
    driver.boxes().mnu_IzhodN->trigger();
    driver.platform.answers = {core::Button::Yes};
    controls(driver.window()).Izhod->trigger();
    return driver.platform.endCount == 1;
}

QByteArray record(const QString& answer)
{
    return core::toWindows1251(
        QStringLiteral("Има въведен текст по следните задачи:\r\nЗадача  3\r\n") + answer +
        QStringLiteral("\r\n"));
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

// The pupil line of a record, checked for its form and returned without its start time.
QString whoseRecord(const QByteArray& bytes)
{
    const QString text = core::fromWindows1251(bytes);
    static const QRegularExpression line(QStringLiteral(
        "^(Ученик: .*; компютър: .+); начало: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d\\r\\n"));
    const QRegularExpressionMatch match = line.match(text);
    return match.hasMatch() ? match.captured(1) : text;
}

} // namespace

// The pupil's name at the start of the lesson, and each pupil's work kept in a folder of its
// own, runs after runs, in real files.
class PupilNameTest : public QObject
{
    Q_OBJECT

private slots:
    // Without the setting the lesson asks nothing and writes exactly what it always has.
    void namesOff_writeTheSameBytes()
    {
        QTemporaryDir folder;
        kNamesOff.writeTo(folder.path());
        QVERIFY(pupilsHour(folder.path(), nullptr, QStringLiteral("сума на масива")));
        QCOMPARE(entries(folder.path()),
                 (QStringList{QStringLiteral("OTGOWORI.TXT"), QStringLiteral("ZEB1.DFG"),
                              QStringLiteral("ZEB1_03.TXT")}));
        QCOMPARE(readFile(folder.filePath(QStringLiteral("OTGOWORI.TXT"))),
                 record(QStringLiteral("сума на масива")));
        QCOMPARE(readFile(folder.filePath(QStringLiteral("ZEB1_03.TXT"))),
                 core::toWindows1251(QStringLiteral("сума на масива")));
    }

    void nameOn_recordAndSolutionInThePupilsFolder()
    {
        QTemporaryDir folder;
        kNamesOn.writeTo(folder.path());
        QVERIFY(pupilsHour(folder.path(),
                           typed(QStringLiteral("Иван Петров"), QStringLiteral("10а")),
                           QStringLiteral("сума на масива")));
        QCOMPARE(entries(folder.path()),
                 (QStringList{QStringLiteral("ZEB1.DFG"), QStringLiteral("Иван Петров 10а")}));
        const QDir pupil(folder.filePath(QStringLiteral("Иван Петров 10а")));
        QCOMPARE(entries(pupil.path()),
                 (QStringList{QStringLiteral("OTGOWORI.TXT"), QStringLiteral("ZEB1_03.TXT")}));
        const QByteArray bytes = readFile(pupil.filePath(QStringLiteral("OTGOWORI.TXT")));
        QCOMPARE(whoseRecord(bytes), QStringLiteral("Ученик: Иван Петров, 10а; компютър: ") +
                                         QSysInfo::machineHostName());
        QVERIFY(bytes.endsWith(record(QStringLiteral("сума на масива"))));
        QCOMPARE(readFile(pupil.filePath(QStringLiteral("ZEB1_03.TXT"))),
                 core::toWindows1251(QStringLiteral("сума на масива")));
    }

    // Two pupils taking turns on one computer, and the same pupil in a second hour: nobody's
    // file is replaced.
    void pupilsTakingTurns_keepEveryFile()
    {
        QTemporaryDir folder;
        kNamesOn.writeTo(folder.path());
        QVERIFY(pupilsHour(folder.path(),
                           typed(QStringLiteral("Иван Петров"), QStringLiteral("10а")),
                           QStringLiteral("първи час на Иван")));
        QVERIFY(pupilsHour(folder.path(),
                           typed(QStringLiteral("Ана Иванова"), QStringLiteral("10а")),
                           QStringLiteral("часът на Ана")));
        QString savedLine;
        QVERIFY(pupilsHour(folder.path(),
                           typed(QStringLiteral("Иван Петров"), QStringLiteral("10а")),
                           QStringLiteral("втори час на Иван"), &savedLine));
        // The pupil is told the name the save really took.
        QCOMPARE(savedLine, QStringLiteral("Записано в ZEB1_03-2.TXT: само решение"));

        const QDir ivan(folder.filePath(QStringLiteral("Иван Петров 10а")));
        const QDir ana(folder.filePath(QStringLiteral("Ана Иванова 10а")));
        QCOMPARE(entries(ana.path()),
                 (QStringList{QStringLiteral("OTGOWORI.TXT"), QStringLiteral("ZEB1_03.TXT")}));
        QVERIFY(readFile(ana.filePath(QStringLiteral("OTGOWORI.TXT")))
                    .endsWith(record(QStringLiteral("часът на Ана"))));
        QCOMPARE(entries(ivan.path()),
                 (QStringList{QStringLiteral("OTGOWORI-2.TXT"), QStringLiteral("OTGOWORI.TXT"),
                              QStringLiteral("ZEB1_03-2.TXT"), QStringLiteral("ZEB1_03.TXT")}));
        QVERIFY(readFile(ivan.filePath(QStringLiteral("OTGOWORI.TXT")))
                    .endsWith(record(QStringLiteral("първи час на Иван"))));
        QVERIFY(readFile(ivan.filePath(QStringLiteral("OTGOWORI-2.TXT")))
                    .endsWith(record(QStringLiteral("втори час на Иван"))));
        QCOMPARE(readFile(ivan.filePath(QStringLiteral("ZEB1_03.TXT"))),
                 core::toWindows1251(QStringLiteral("първи час на Иван")));
        QCOMPARE(readFile(ivan.filePath(QStringLiteral("ZEB1_03-2.TXT"))),
                 core::toWindows1251(QStringLiteral("втори час на Иван")));
    }

    // "Начало" waits for both the name and the class; blanks alone are no name.
    void emptyNameOrClass_isRefused()
    {
        QTemporaryDir folder;
        kNamesOn.writeTo(folder.path());
        QList<bool> stillAsking;
        QVERIFY(pupilsHour(
            folder.path(),
            [&stillAsking] {
                QWidget* question = QApplication::activeModalWidget();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                stillAsking.append(QApplication::activeModalWidget() == question);
                typeText(QApplication::focusWidget(), QStringLiteral("Мария"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                typeText(QApplication::focusWidget(), QStringLiteral("   "));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                stillAsking.append(QApplication::activeModalWidget() == question);
                typeText(QApplication::focusWidget(), QStringLiteral("9б"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            },
            QStringLiteral("отговор на Мария")));
        QCOMPARE(stillAsking, (QList<bool>{true, true}));
        QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("Мария 9б/OTGOWORI.TXT"))));
    }

    // The journal of a run cut short is offered back to the same pupil only: another pupil at
    // the same computer never gets it, and it stays aside for the teacher.
    void interruptedWork_offeredToTheSamePupilOnly_data()
    {
        QTest::addColumn<QString>("nextPupil");
        QTest::addColumn<bool>("offered");
        QTest::newRow("the same pupil") << QStringLiteral("Иван Петров") << true;
        QTest::newRow("another pupil") << QStringLiteral("Ана Иванова") << false;
    }

    void interruptedWork_offeredToTheSamePupilOnly()
    {
        QFETCH(QString, nextPupil);
        QFETCH(bool, offered);
        QTemporaryDir folder;
        QTemporaryDir journal;
        kNamesOn.writeTo(folder.path());
        testing_support::FakeClock clock;
        {
            testing_support::FakePlatform platform;
            platform.directory = folder.path();
            whenAsked(typed(QStringLiteral("Иван Петров"), QStringLiteral("10а")));
            lesson::LessonRun run(platform, content::builtInLesson(), clock,
                                  lesson::JournalSetup{journal.path()});
            controls(run.lessonWindow()).mnu_Wyprosi->trigger();
            ui::TextBox* box = controls(run.tasksWindow()).Text_Un[content::table::kAnswerBox];
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Delete);
            typeText(box, QStringLiteral("отговор на Иван"));
            run.saveWorkNow(); // and then the power goes off
        }
        testing_support::FakePlatform platform;
        platform.directory = folder.path();
        whenAsked(typed(nextPupil, QStringLiteral("10а")));
        lesson::LessonRun run(platform, content::builtInLesson(), clock,
                              lesson::JournalSetup{journal.path()});
        run.lessonWindow();
        const bool asked = std::any_of(
            platform.shown.begin(), platform.shown.end(), [](const core::Message& message) {
                return message.text.startsWith(QStringLiteral("Открити са"));
            });
        QCOMPARE(asked, offered);
        QCOMPARE(QDir(journal.path()).entryList({QStringLiteral("*.declined")}).size(),
                 offered ? 0 : 1);
    }

    // Esc leaves the lesson before it has begun: nothing is written.
    // The question stands in the lesson's colours; its captions read on its background as the
    // lesson's own captions do (a contrast of at least 3:1).
    void question_captionsReadOnItsBackground()
    {
        QTemporaryDir folder;
        kNamesOn.writeTo(folder.path());
        TasksDriver driver;
        driver.platform.directory = folder.path();
        QList<double> contrasts;
        whenAsked([&contrasts] {
            QWidget* question = QApplication::activeModalWidget();
            const QColor background = question->palette().color(QPalette::Window);
            for (const QLabel* caption : question->findChildren<QLabel*>())
                contrasts.append(ui::contrastRatio(
                    caption->palette().color(caption->foregroundRole()), background));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        driver.startWith(content::builtInLesson());
        QCOMPARE(contrasts.size(), 3);
        for (const double contrast : contrasts)
            QVERIFY2(contrast >= 3.0, qPrintable(QString::number(contrast)));
    }

    void escape_leavesBeforeTheStart()
    {
        QTemporaryDir folder;
        kNamesOn.writeTo(folder.path());
        TasksDriver driver;
        driver.platform.directory = folder.path();
        whenAsked([] {
            typeText(QApplication::focusWidget(), QStringLiteral("Иван"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        driver.startWith(content::builtInLesson());
        QCOMPARE(driver.platform.endCount, 1);
        QCOMPARE(entries(folder.path()), QStringList{QStringLiteral("ZEB1.DFG")});
        QVERIFY(!QDir(driver.journalFolder.path()).entryList(QDir::Files).size());
    }
};

QTEST_MAIN(PupilNameTest)
#include "PupilNameTest.moc"
