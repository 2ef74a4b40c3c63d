/*
 * Tests choosing entries in the lesson window's plan list, List_Ur[0]. Each choice puts a point
 * text from Podtochki into Text_U[1], sets or clears Picture_Ur[0] and starts a countdown for that
 * point: PointTime[0] holds the chosen point, PointTime[n] the seconds left for point n, and
 * PointSeconds the full length of the current countdown. Most tests open the plan with
 * startWithPlanOpen and flags from ConfigFileBuilder, select entries directly or click them on a
 * shown window, and advance time with runSeconds. The last tests open the tasks window with
 * mnu_Wyprosi, return with mnu_IzhodN and check timers, size and position.
 */
#include "LessonFixture.h"
#include "ListClick.h"

#include <QTest>

using testing_support::clickEntry;
using testing_support::ConfigFileBuilder;
using testing_support::controls;
using testing_support::LessonFixture;
using testing_support::state;

// Choosing points of the plan: text, picture and the countdown each choice starts.
class PlanNavigationTest : public QObject
{
    Q_OBJECT

private slots:
    // Entry 1 is point 2: its text is Podtochki[2], it has no picture (PictureNo 0), and its
    // countdown starts at 12 seconds in both PointTime[2] and PointSeconds.
    void choosingPoint2_showsItsTextClearsThePictureAndCountsTwelveSeconds()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.startWithPlanOpen(ConfigFileBuilder().flag(17));
        controls(window).List_Ur[0]->select(0);
        // Choosing point 1 first puts a picture up, so the later check shows that point 2 clears
        // it rather than finding it empty from the start.
        QVERIFY(!controls(window).Picture_Ur[0]->picture().isEmpty());
        controls(window).List_Ur[0]->select(1);
        QCOMPARE(controls(window).Text_U[1]->text(), fixture.content().Podtochki[2]);
        QVERIFY(controls(window).Picture_Ur[0]->picture().isEmpty());
        QCOMPARE(state(window).PictureNo, 0);
        QCOMPARE(state(window).PointTime[0], qint16(2));
        QCOMPARE(state(window).PointSeconds, 12);
        QCOMPARE(state(window).PointTime[2], qint16(12));
    }

    // Point 1 shows picture 2 of Grafika_G; PictureStore is expected to read 1.
    void choosingPoint1_showsPicture2()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.startWithPlanOpen(ConfigFileBuilder());
        controls(window).List_Ur[0]->select(0);
        QCOMPARE(controls(window).Picture_Ur[0]->picture().source(),
                 fixture.content().Grafika_G[2].source());
        QCOMPARE(state(window).PictureNo, 2);
        QCOMPARE(state(window).PictureStore, 1);
    }

    // Without the plan open, the choice starts no countdown and the text box keeps its access
    // message.
    void planClosedByFlag10_choiceDoesNothing()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.start();
        controls(window).List_Ur[0]->select(0);
        QCOMPARE(state(window).PointTime[0], qint16(0));
        QCOMPARE(controls(window).Text_U[1]->text(),
                 QStringLiteral("Достъпът до учебния материал е забранен!"));
    }

    // "1. Масив" is the end of "11. Масив", and choosing it is expected to show the later entry,
    // point 3: its text is Podtochki[3], and its picture is 7, set through Spi_GR[3].
    void itemEndingALaterEntry_showsTheLaterEntry()
    {
        content::LessonContent lesson = content::builtInLesson();
        lesson.Plan_Dovel = {QStringLiteral("Тема"), QStringLiteral("001 1. Масив"),
                             QStringLiteral("002 2. Цикъл"), QStringLiteral("003 11. Масив")};
        lesson.Spi_GR[3].setItem(3, QStringLiteral("7"));
        LessonFixture fixture;
        // The config is written into the fixture folder before the start, since startWith takes
        // only the content.
        ConfigFileBuilder().flag(10).writeTo(fixture.folder.path());
        lesson::LessonWindow& window = fixture.startWith(std::move(lesson));
        controls(window).List_Ur[0]->select(0);
        QCOMPARE(controls(window).Text_U[1]->text(), fixture.content().Podtochki[3]);
        QCOMPARE(state(window).PictureNo, 7);
    }

    void entryPastThePointTexts_showsNoText()
    {
        // A plan longer than the point texts reaches the window only when a lesson is run
        // without the load's check; its entries then find no text rather than another table's.
        content::LessonContent lesson = content::builtInLesson();
        // Entries 4 to 26 read like "025 25. Точка", number padded to three digits, each with a
        // 10-second time in Wremena[2].
        for (int entry = 4; entry <= 26; ++entry) {
            lesson.Plan_Dovel.add(
                QStringLiteral("%1 %2. Точка").arg(entry, 3, 10, QLatin1Char('0')).arg(entry));
            lesson.Wremena[2].setItem(entry, QStringLiteral("10"));
        }
        LessonFixture fixture;
        ConfigFileBuilder().flag(10).writeTo(fixture.folder.path());
        lesson::LessonWindow& window = fixture.startWith(std::move(lesson));
        window.show();
        // clickEntry picks the entry by its shown text; point 25 becomes current, yet Text_U[1] is
        // expected to be empty.
        QVERIFY(clickEntry(*controls(window).List_Ur[0], QStringLiteral("25. Точка")));
        QCOMPARE(state(window).PointTime[0], qint16(25));
        QCOMPARE(controls(window).Text_U[1]->text(), QString());
    }

    // Point 1 lasts 10 seconds, so after 3 seconds 7 are left: a restart gives 10 again, a resume
    // keeps 7.
    void choosingAgain_restartsOrResumes_data()
    {
        QTest::addColumn<int>("resumeFlag");
        QTest::addColumn<int>("secondsAfterReturn");
        QTest::newRow("flag 18 off restarts") << 0 << 10;
        QTest::newRow("flag 18 on resumes") << 1 << 7;
    }

    void choosingAgain_restartsOrResumes()
    {
        QFETCH(int, resumeFlag);
        QFETCH(int, secondsAfterReturn);
        LessonFixture fixture;
        lesson::LessonWindow& window =
            fixture.startWithPlanOpen(ConfigFileBuilder().flag(17).flag(18, resumeFlag));
        controls(window).List_Ur[0]->select(0);
        fixture.runSeconds(3);
        QCOMPARE(state(window).PointTime[1], qint16(7));
        controls(window).List_Ur[0]->select(1);
        controls(window).List_Ur[0]->select(0);
        QCOMPARE(state(window).PointTime[1], qint16(secondsAfterReturn));
        QCOMPARE(state(window).PointSeconds, secondsAfterReturn);
    }

    void clickOnThePointBeingCounted_changesNothing_data()
    {
        QTest::addColumn<int>("resumeFlag");
        QTest::newRow("flag 18 off") << 0;
        QTest::newRow("flag 18 on") << 1;
    }

    // Real mouse clicks on a shown plan: a second click on the point whose countdown is running
    // keeps 7 of its 10 seconds and leaves the ribbon geometry as it was, whether flag 18 is on or
    // off.
    void clickOnThePointBeingCounted_changesNothing()
    {
        QFETCH(int, resumeFlag);
        LessonFixture fixture;
        lesson::LessonWindow& window =
            fixture.startWithPlanOpen(ConfigFileBuilder().flag(13).flag(17).flag(18, resumeFlag));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ui::ListBox& plan = *controls(window).List_Ur[0];
        const QPoint first = plan.visualItemRect(plan.item(0)).center();
        QTest::mouseClick(plan.viewport(), Qt::LeftButton, {}, first);
        fixture.runSeconds(3);
        const auto geometry = state(window).RibbonGeom;

        QTest::mouseClick(plan.viewport(), Qt::LeftButton, {}, first);
        QCOMPARE(state(window).PointTime[1], qint16(7));
        QCOMPARE(state(window).PointSeconds, 10);
        QCOMPARE(state(window).RibbonGeom, geometry);
    }

    // With flag 17 off, the plan stays disabled while point 1 counts down. After 10 seconds the
    // point is marked done in PointDone[1], but the list is still locked.
    void flag17Off_locksThePlanUntilThePointIsDone()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.startWithPlanOpen(ConfigFileBuilder());
        controls(window).List_Ur[0]->select(0);
        QVERIFY(!controls(window).List_Ur[0]->isEnabled());
        fixture.runSeconds(10);
        QCOMPARE(state(window).PointDone[1], quint8(1));
        QVERIFY(!controls(window).List_Ur[0]->isEnabled());
        fixture.runSeconds(1); // the next second frees the plan
        QVERIFY(controls(window).List_Ur[0]->isEnabled());
    }

    // Point 1 finishes, then point 2 is chosen; going back to point 1 shows its text without a new
    // countdown, so PointSeconds keeps point 2's 12 seconds and the ribbon does not move.
    void finishedPoint_isShownWithoutCountdown()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window =
            fixture.startWithPlanOpen(ConfigFileBuilder().flag(17).flag(13));
        controls(window).List_Ur[0]->select(0);
        fixture.runSeconds(10);
        controls(window).List_Ur[0]->select(1);
        const auto geometry = state(window).RibbonGeom;
        controls(window).List_Ur[0]->select(0);
        QCOMPARE(state(window).PointSeconds, 12);
        QCOMPARE(state(window).RibbonGeom, geometry);
        QCOMPARE(controls(window).Text_U[1]->text(), fixture.content().Podtochki[1]);
    }

    // The tasks window opens 30 twips wider and taller than the lesson window: 23760 + 30 by 8190
    // + 30.
    void tasksWindow_opensAtTheLessonWindowsSize()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.startWithPlanOpen(ConfigFileBuilder().flag(16));
        window.setClientSizeTwips(11880 * 2, 8190);
        controls(window).mnu_Wyprosi->trigger();
        QCOMPARE(fixture.tasks().clientWidthTwips(), 11880.0f * 2 + 30);
        QCOMPARE(fixture.tasks().clientHeightTwips(), 8220.0f);
    }

    // While the tasks window is open, the lesson window is hidden and Timer1 stops; Timer_n runs
    // in their place, and mnu_IzhodN reverses all four.
    void tasksWindow_opensAndReturns()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window =
            fixture.startWithPlanOpen(ConfigFileBuilder().flag(16).flag(1));
        window.show();
        controls(window).List_Ur[0]->select(0);
        fixture.runSeconds(2);
        controls(window).mnu_Wyprosi->trigger();
        QVERIFY(!window.isVisible());
        QVERIFY(!controls(window).Timer1.isActive());
        tasks::TasksWindow& tasks = fixture.tasks();
        QVERIFY(tasks.isVisible());
        QVERIFY(controls(tasks).Timer_n.isActive());

        // 11880 + 30 and 8190 + 30, as in the test above.
        QCOMPARE(tasks.clientWidthTwips(), 11910.0f);
        QCOMPARE(tasks.clientHeightTwips(), 8220.0f);

        controls(tasks).mnu_IzhodN->trigger();
        QVERIFY(window.isVisible());
        QVERIFY(controls(window).Timer1.isActive());
        QVERIFY(!tasks.isVisible());
        QVERIFY(!controls(tasks).Timer_n.isActive());
        // The countdown stood still while the tasks window was open.
        QCOMPARE(state(window).PointTime[1], qint16(8));
    }

    void lessonWindow_comesBackWhereTheTasksWindowIs_data()
    {
        // A null point means the tasks window is not moved.
        QTest::addColumn<QPoint>("movedTo"); // where the pupil moves the tasks window, if at all
        QTest::newRow("tasks window left in place") << QPoint();
        QTest::newRow("tasks window moved") << QPoint(260, 140);
    }

    // The tasks window opens where the lesson window stands, and the lesson window comes back
    // wherever the tasks window stands when it is left.
    void lessonWindow_comesBackWhereTheTasksWindowIs()
    {
        QFETCH(QPoint, movedTo);
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.startWithPlanOpen(ConfigFileBuilder().flag(16));
        const QPoint lessonPlace(120, 90);
        window.move(lessonPlace);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        controls(window).mnu_Wyprosi->trigger();
        tasks::TasksWindow& tasks = fixture.tasks();
        QCOMPARE(tasks.pos(), lessonPlace);
        if (!movedTo.isNull())
            tasks.move(movedTo);

        controls(tasks).mnu_IzhodN->trigger();
        QCOMPARE(window.pos(), movedTo.isNull() ? lessonPlace : movedTo);
    }
};

QTEST_MAIN(PlanNavigationTest)
#include "PlanNavigationTest.moc"
