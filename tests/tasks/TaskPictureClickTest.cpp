#include "ListClick.h"
#include "TasksDriver.h"
#include "content/LessonTables.h"
#include "ui/PictureWindow.h"

#include <QTest>

using testing_support::TasksDriver;

namespace {

// The pupil scrolls to a term in the term list and clicks it.
[[nodiscard]] bool clickTerm(TasksDriver& driver, const QString& term)
{
    return testing_support::clickEntry(*driver.boxes().List_Un[0], term);
}

void clickPicture(TasksDriver& driver)
{
    QTest::mouseClick(driver.boxes().Picture_Un[0], Qt::LeftButton);
}

} // namespace

// A click on the tasks window's picture: the full-size window for the store picture of what
// the window shows, when it does not fit the box.
class TaskPictureClickTest : public QObject
{
    Q_OBJECT

private slots:
    void click_showsTheStorePictureInFull_data()
    {
        QTest::addColumn<QString>("shown"); // a term's name, "task", or "solution"
        QTest::addColumn<int>("picture");   // the store picture enlarged
        QTest::newRow("term of glossary index 1") << "аритметични операции" << 9;
        QTest::newRow("statement of task 1") << "task" << 1;
        QTest::newRow("solution of task 1") << "solution" << 6;
    }

    void click_showsTheStorePictureInFull()
    {
        QFETCH(QString, shown);
        QFETCH(int, picture);

        TasksDriver driver;
        driver.open();
        if (shown == QStringLiteral("solution"))
            driver.tick(21, 1000);
        else if (shown != QStringLiteral("task"))
            QVERIFY(clickTerm(driver, shown));
        clickPicture(driver);

        ui::PictureWindow& window = driver.run->pictureWindow();
        QVERIFY(window.isVisible());
        QVERIFY(!window.isModal());
        const core::Picture& stored = driver.content().Grafika_G[picture];
        QCOMPARE(window.Grafika_G[0]->picture().source(), stored.source());
        QCOMPARE(window.Grafika_G[0]->twips().width, stored.widthTwips());
        QCOMPARE(window.Grafika_G[0]->twips().height, stored.heightTwips());
        // 100 twips wider and 150 higher than the picture, within a pixel (15 twips).
        QVERIFY(qAbs(window.clientWidthTwips() - (stored.widthTwips() + 100)) < 15);
        QVERIFY(qAbs(window.clientHeightTwips() - (stored.heightTwips() + 150)) < 15);
    }

    void clickOnAnEmptyBox_doesNothing()
    {
        TasksDriver driver;
        driver.open();
        QVERIFY(clickTerm(driver, QStringLiteral("аритметични функции")));
        QVERIFY(driver.boxes().Picture_Un[0]->picture().isEmpty());
        clickPicture(driver);
        QVERIFY(!driver.run->pictureWindow().isVisible());
    }

    void pictureThatFits_staysInTheBox()
    {
        TasksDriver driver;
        driver.open();
        const core::Picture& stored = driver.content().Grafika_G[1];
        ui::PictureBox& box = *driver.boxes().Picture_Un[0];
        // Larger than the picture in one direction only: it does not fit yet.
        box.moveTwips({480, 50, stored.widthTwips() + 15, stored.heightTwips()});
        clickPicture(driver);
        QVERIFY(driver.run->pictureWindow().isVisible());
        driver.run->pictureWindow().hide();

        box.moveTwips({480, 50, stored.widthTwips() + 15, stored.heightTwips() + 15});
        clickPicture(driver);
        QVERIFY(!driver.run->pictureWindow().isVisible());
    }
};

QTEST_MAIN(TaskPictureClickTest)
#include "TaskPictureClickTest.moc"
