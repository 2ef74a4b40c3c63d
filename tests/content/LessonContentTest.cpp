/*
 * Checks content::builtInLesson() table by table: the counts, the fixed items, the form of the
 * texts and the pictures that other code reads at fixed indices. One lesson object is built with
 * the test object and the slots only read it. Several checks tie tables together: the point texts
 * open with the plan entries, the task sheets are cut at line numbers held in Redowe_L, and the
 * glossary texts open with the glos_All entries. The data-driven slots pin one count and one item
 * per row of the Wremena tables, and one result per row of the picture maps.
 */
#include "content/LessonContent.h"
#include "content/NumberText.h"
#include "core/CodePage.h"
#include "ui/PictureImage.h"

#include <QTest>

// The built-in lesson holds every table with the sizes and fixed items the windows rely on.
class LessonContentTest : public QObject
{
    Q_OBJECT

    content::LessonContent lesson = content::builtInLesson();

    // Wraps mappedPicture so that data rows can give the map and index as int and compare the
    // result as int.
    int picture(int map, int index) const
    {
        return static_cast<int>(lesson.mappedPicture(static_cast<std::size_t>(map), index));
    }

private slots:
    void plan()
    {
        // Plan_Dovel is a title followed by three entries, each starting with a three-digit number
        // and a space.
        QCOMPARE(
            lesson.Plan_Dovel.items(),
            (QStringList{QStringLiteral("Едномерен масив"), QStringLiteral("001 1. Определение"),
                         QStringLiteral("002 2. Начин за деклариране"),
                         QStringLiteral("003 3. Често срещани грешки при обработка на масив")}));
    }

    void pointTexts_startWithTheirHeadingAndTeach()
    {
        // Only points 1 to 3 are checked; index 0 of Podtochki is not.
        for (int point = 1; point <= 3; ++point) {
            const QString text = lesson.Podtochki[point];
            // mid(4) drops the number and the space, so "001 1. Определение" gives "1.
            // Определение", which must open the text on a line of its own.
            const QString heading = lesson.Plan_Dovel.item(point).mid(4);
            QVERIFY2(text.startsWith(heading + QStringLiteral("\r\n")), qPrintable(heading));
            // Each text must be 1500 to 6000 characters long and contain at least one #include.
            QVERIFY2(text.size() >= 1500 && text.size() <= 6000,
                     qPrintable(QString::number(text.size())));
            QVERIFY(text.contains(QStringLiteral("#include")));
        }
    }

    void storedTexts_areCrLfAndFitTheCodePage()
    {
        // Collects all the long texts: Podtochki and Reklama_Par 1 to 3, Dopyln_M 1 to 9, Glos 1
        // to 20, and task sheets 1 to 15 joined by CR LF.
        QStringList texts;
        for (int i = 1; i <= 3; ++i)
            texts << lesson.Podtochki[i] << lesson.Reklama_Par[i];
        for (int i = 1; i <= 9; ++i)
            texts << lesson.Dopyln_M[i];
        for (int k = 1; k <= 20; ++k)
            texts << lesson.Glos[k];
        for (int task = 1; task <= 15; ++task)
            texts << lesson.Uslowie_L[task].items().join(QStringLiteral("\r\n"));
        for (const QString& text : texts) {
            QVERIFY(!text.trimmed().isEmpty());
            // Any LF preceded by a character other than CR fails, so lines may break only as CR
            // LF.
            QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[^\\r]\\n"))),
                     qPrintable(text.left(40)));
            // A '?' in the encoded bytes is read as a character the code page could not hold,
            // unless the text already had a '?' of its own.
            QVERIFY2(!core::toWindows1251(text).contains('?') || text.contains(QLatin1Char('?')),
                     qPrintable(text.left(40)));
        }
    }

    void additionalMaterialAndInformation_areNotEmpty()
    {
        // Slot 0 of Dopyln_M is expected empty, while slots 1 to 9 hold text.
        QVERIFY(lesson.Dopyln_M[0].isEmpty());
        for (int i = 1; i <= 9; ++i)
            QVERIFY(!lesson.Dopyln_M[i].isEmpty());
        for (int i = 1; i <= 3; ++i)
            QVERIFY(!lesson.Reklama_Par[i].isEmpty());
    }

    void taskIndex()
    {
        const core::TextList& index = lesson.Uslowie_L[0];
        // Uslowie_L[0] holds 21 items: item 0 is "15" and items 1 to 20 are two-digit task
        // numbers. Some of those carry a trailing blank, and the comparisons require it exactly.
        QCOMPARE(index.count(), 21);
        QCOMPARE(index.item(0), QStringLiteral("15"));
        QCOMPARE(index.item(1), QStringLiteral("01 "));
        QCOMPARE(index.item(2), QStringLiteral("02 "));
        QCOMPARE(index.item(3), QStringLiteral("03"));
        QCOMPARE(index.item(5), QStringLiteral("05 "));
        QCOMPARE(index.item(6), QStringLiteral("06"));
        QCOMPARE(index.item(20), QStringLiteral("20"));
    }

    // Every sheet is laid out as the line-range tables read it: the hint, an empty item, the
    // statement from the first statement line, ending in its example, then the model program
    // from the first program line to the end. Sheets of tasks without a statement are empty.
    void taskSheets_followTheLineRanges()
    {
        // Sheets exist for tasks 1 to 15; sheets 16 to 35 must be empty lists.
        for (int task = 1; task <= 35; ++task) {
            const core::TextList& sheet = lesson.Uslowie_L[task];
            if (task > 15) {
                QCOMPARE(sheet.count(), 0);
                continue;
            }
            // For each task, Redowe_L[1] gives the first statement line and Redowe_L[2] the first
            // program line; for task 1 the program line is 11.
            const int first = lesson.Redowe_L[1].item(task).toInt();
            const int program = lesson.Redowe_L[2].item(task).toInt();
            QVERIFY(!sheet.item(0).isEmpty());
            QVERIFY(sheet.item(1).isEmpty());
            // The items from first up to, but not including, the program line form the statement.
            const QStringList statement = sheet.items().mid(first, program - first);
            // The pattern "." keeps items that have at least one character, so blank lines do not
            // count toward the three.
            const QStringList nonEmpty =
                statement.filter(QRegularExpression(QStringLiteral(".")));
            QVERIFY2(nonEmpty.size() >= 3, qPrintable(QString::number(task)));
            // The statement must end in its example: the second-to-last non-empty line starts with
            // Пример: and the last one with Изход:.
            QVERIFY(nonEmpty.at(nonEmpty.size() - 2).startsWith(QStringLiteral("Пример:")));
            QVERIFY(nonEmpty.last().startsWith(QStringLiteral("Изход:")));
            // The program starts exactly at the stored line and ends in a closing brace.
            QCOMPARE(sheet.item(program), QStringLiteral("#include<iostream>"));
            QCOMPARE(sheet.items().last(), QStringLiteral("}"));
        }
    }

    void taskOne()
    {
        const core::TextList& sheet = lesson.Uslowie_L[1];
        // Item 11 is the program line that Redowe_L[2].item(1) gives, and item 33 must exist and
        // hold text.
        QCOMPARE(sheet.item(0), QStringLiteral("Използвайте цикъл \"for\""));
        QCOMPARE(sheet.item(11), QStringLiteral("#include<iostream>"));
        QVERIFY(!sheet.item(2).isEmpty());
        QVERIFY(!sheet.item(33).isEmpty());
    }

    void lineRanges()
    {
        // Both tables hold 40 items: a header in item 0, then one entry for each task number.
        for (int table = 1; table <= 2; ++table) {
            QCOMPARE(lesson.Redowe_L[table].count(), 40);
            QCOMPARE(lesson.Redowe_L[table].item(0), QStringLiteral("В "));
        }
        // These two items pin the ends of both tables; the 11 is the line at which taskOne finds
        // the program.
        QCOMPARE(lesson.Redowe_L[1].item(39), QStringLiteral("2"));
        QCOMPARE(lesson.Redowe_L[2].item(1), QStringLiteral("11"));
    }

    void timeTables_data()
    {
        // Each row gives a Wremena table, its item count and the exact text of one item, leading
        // blanks included.
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("text");
        QTest::newRow("hint header") << 0 << 40 << 0 << QStringLiteral(" В");
        QTest::newRow("hint task 1") << 0 << 40 << 1 << QStringLiteral("5");
        QTest::newRow("hint task 2") << 0 << 40 << 2 << QStringLiteral("86");
        QTest::newRow("hint task 39") << 0 << 40 << 39 << QStringLiteral("123");
        QTest::newRow("limit task 1") << 1 << 40 << 1 << QStringLiteral("20");
        QTest::newRow("limit task 2") << 1 << 40 << 2 << QStringLiteral("3000");
        QTest::newRow("limit task 3") << 1 << 40 << 3 << QStringLiteral("3100");
        QTest::newRow("limit task 4") << 1 << 40 << 4 << QStringLiteral("3200");
        QTest::newRow("limit task 39") << 1 << 40 << 39 << QStringLiteral("10200");
        QTest::newRow("viewing header")
            << 2 << 24 << 0 << QStringLiteral(" Време за разглеждане на точка от урока");
        QTest::newRow("viewing point 1") << 2 << 24 << 1 << QStringLiteral("10");
        QTest::newRow("viewing point 23") << 2 << 24 << 23 << QStringLiteral("54");
        // Tables 3 and 5 each hold a single description line.
        QTest::newRow("level list")
            << 3 << 1 << 0 << QStringLiteral("      Описание ниво сложност на задачи");
        QTest::newRow("level header") << 4 << 21 << 0 << QStringLiteral("0 564");
        QTest::newRow("level task 6") << 4 << 21 << 6 << QStringLiteral("2");
        QTest::newRow("level task 20") << 4 << 21 << 20 << QStringLiteral("1");
        QTest::newRow("kind list")
            << 5 << 1 << 0 << QStringLiteral("    Описание тип решение  на задачи");
        QTest::newRow("kind header") << 6 << 21 << 0 << QStringLiteral("0-р");
        QTest::newRow("kind task 1") << 6 << 21 << 1 << QStringLiteral("сумиране");
        QTest::newRow("kind task 15") << 6 << 21 << 15 << QStringLiteral("размяна на елементи");
        QTest::newRow("kind task 20") << 6 << 21 << 20 << QStringLiteral("търсене");
    }

    void timeTables()
    {
        QFETCH(int, table);
        QFETCH(int, count);
        QFETCH(int, item);
        QFETCH(QString, text);
        QCOMPARE(lesson.Wremena[table].count(), count);
        QCOMPARE(lesson.Wremena[table].item(item), text);
    }

    void glossary()
    {
        // glos_All holds a header item followed by terms 1 to 20.
        QCOMPARE(lesson.glos_All.count(), 21);
        QCOMPARE(lesson.glos_All.item(0), QStringLiteral("В слни"));
        QCOMPARE(lesson.glos_All.item(1), QStringLiteral("аритметични операции"));
        // Item 17 ends in a blank, which is why the glossary texts below are matched against the
        // trimmed term.
        QCOMPARE(lesson.glos_All.item(17), QStringLiteral("srand, rand "));
        QCOMPARE(lesson.glos_All.item(20), QStringLiteral("Лопитал"));
        // Slots 0 and 21 to 23 of Glos hold "Text1" instead of a term.
        for (int k : {0, 21, 22, 23})
            QCOMPARE(lesson.Glos[k], QStringLiteral("Text1"));
        // One row per line: tab stops would leave the columns ragged in a proportional font.
        for (int k = 1; k <= 20; ++k) {
            // Each of the 20 glossary texts must open with its trimmed term.
            QVERIFY2(lesson.Glos[k].startsWith(lesson.glos_All.item(k).trimmed()),
                     qPrintable(QString::number(k)));
            QVERIFY2(!lesson.Glos[k].contains(QLatin1Char('\t')), qPrintable(QString::number(k)));
        }
    }

    void pictures_areDecodableWithTheirStoredSize()
    {
        // Grafika_G holds pictures 1 to 19. By its source name, picture 2 is a GIF and every other
        // one a JPEG.
        for (int number = 1; number <= 19; ++number) {
            const core::Picture& stored = lesson.Grafika_G[number];
            QVERIFY(!stored.isEmpty());
            QVERIFY(stored.source().endsWith(number == 2 ? QStringLiteral(".gif")
                                                         : QStringLiteral(".jpg")));
            // ui::pixmapOf must decode each stored picture into a non-null QPixmap.
            const QPixmap image = ui::pixmapOf(stored);
            QVERIFY2(!image.isNull(), qPrintable(stored.source()));
            // The stored size must equal the decoded pixel size times 15, compared as float.
            QCOMPARE(stored.widthTwips(), float(image.width() * 15));
            QCOMPARE(stored.heightTwips(), float(image.height() * 15));
        }
        // Slots 0 and 20 of Grafika_G are empty, and Grafika_W holds a picture only in slot 2.
        QVERIFY(lesson.Grafika_G[0].isEmpty());
        QVERIFY(lesson.Grafika_G[20].isEmpty());
        QVERIFY(lesson.Grafika_W[1].isEmpty());
        QVERIFY(!ui::pixmapOf(lesson.Grafika_W[2]).isNull());
        QVERIFY(lesson.Grafika_W[3].isEmpty());
    }

    void pictureMaps_data()
    {
        QTest::addColumn<int>("map");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("picture");
        // Each row gives a map, an index within it and the number mappedPicture must return. Going
        // by the row names, map 3 serves the plan, map 0 the terms, and maps 1 and 2 a task's
        // statement and solution.
        QTest::newRow("plan entry 1") << 3 << 1 << 2;
        QTest::newRow("plan title") << 3 << 0 << 0;
        QTest::newRow("plan entry 2") << 3 << 2 << 0;
        QTest::newRow("term 1") << 0 << 1 << 9;
        QTest::newRow("term 2") << 0 << 2 << 0;
        // Term 11 maps to 19, the last slot in which Grafika_G holds a picture.
        QTest::newRow("term 11, break") << 0 << 11 << 19;
        QTest::newRow("task 1 statement") << 1 << 1 << 1;
        QTest::newRow("task 1 solution") << 2 << 1 << 6;
        QTest::newRow("task 2 statement") << 1 << 2 << 0;
        QTest::newRow("task 3 statement") << 1 << 3 << 5;
        QTest::newRow("task 4 solution") << 2 << 4 << 15;
        QTest::newRow("task 15 statement") << 1 << 15 << 13;
        QTest::newRow("task 15 solution") << 2 << 15 << 16;
    }

    void pictureMaps()
    {
        QFETCH(int, map);
        QFETCH(int, index);
        QFETCH(int, picture);
        QCOMPARE(this->picture(map, index), picture);
    }

    void pictureMaps_sizesAndHeadings()
    {
        // Spi_GR[3] has 21 items, and maps 0 to 2 have 36 each, with a heading in item 0.
        QCOMPARE(lesson.Spi_GR[3].count(), 21);
        for (int map = 0; map <= 2; ++map)
            QCOMPARE(lesson.Spi_GR[map].count(), 36);
        QCOMPARE(lesson.Spi_GR[0].item(0), QStringLiteral("речник"));
        QCOMPARE(lesson.Spi_GR[1].item(0), QStringLiteral("задача"));
        // This is the same code that ClassScanTest passes to scanClassWork.
        QCOMPARE(lesson.lessonCode(), QStringLiteral("ZEB1"));
        // Items 2 to 20 of Spi_GR[3] must all be "0".
        for (int i = 2; i <= 20; ++i)
            QCOMPARE(lesson.Spi_GR[3].item(i), QStringLiteral("0"));
    }

    void workingLists()
    {
        // List_Ur[1] holds six items; items 1 to 5 are compared, and item 0 is not.
        QCOMPARE(lesson.List_Ur[1].count(), 6);
        QCOMPARE(lesson.List_Ur[1].items().mid(1),
                 (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                              QStringLiteral("12"), QStringLiteral("0")}));
        // List_Ur[3] holds 15 items, of which three are pinned.
        QCOMPARE(lesson.List_Ur[3].count(), 15);
        QCOMPARE(lesson.List_Ur[3].item(1), QStringLiteral("pr"));
        QCOMPARE(lesson.List_Ur[3].item(3), QStringLiteral("96"));
        QCOMPARE(lesson.List_Ur[3].item(10), QStringLiteral("2009/10/28"));
        QCOMPARE(lesson.List_Ur[2].count(), 1);

        // List_Un[3] holds 98 items. Some slots hold a single blank and others are empty, and the
        // two must stay distinct.
        const core::TextList& answers = lesson.List_Un[3];
        QCOMPARE(answers.count(), 98);
        for (int task : {0, 57, 94, 97})
            QCOMPARE(answers.item(task), QStringLiteral(" "));
        for (int task : {58, 93})
            QCOMPARE(answers.item(task), QString());
        // The remaining lists are pinned by their counts, plus two items of List_Un[2].
        QCOMPARE(lesson.List_Un[4].count(), 99);
        QCOMPARE(lesson.List_Un[2].count(), 19);
        QCOMPARE(lesson.List_Un[2].item(1), QStringLiteral("Times New Roman"));
        QCOMPARE(lesson.List_Un[2].item(7), QStringLiteral("32768"));
        QCOMPARE(lesson.Otgowori.count(), 41);
    }
};

// QPixmap needs a GUI application object, so this test uses QTEST_MAIN rather than the GUI-less
// main of the other tests.
QTEST_MAIN(LessonContentTest)
#include "LessonContentTest.moc"
