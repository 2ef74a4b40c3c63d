#include "ClassWorkFiles.h"
#include "ClassWorkAccess.h"
#include "content/LessonContent.h"

#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>

using Access = nastroyka::ClassWorkWindow::TestAccess;
using testing_support::programPrinting;
using testing_support::recordText;
using testing_support::writeWork;

namespace {

// Passes a program by what it prints: "3" passes all three tests, any other number that many.
class PrintedNumberJudge : public collection::ProgramJudge
{
public:
    collection::Verdict judge(int, const QString& source) override
    {
        const qsizetype at = source.indexOf(QStringLiteral("cout << \"")) + 9;
        return {collection::Verdict::State::Ran, source.mid(at, 1).toInt(), 3};
    }
    QString identity() const override { return QStringLiteral("printed number"); }
};

// Clicks the button as the teacher does; false when it cannot be clicked.
[[nodiscard]] bool click(QPushButton* button)
{
    if (!button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    return true;
}

// The first column of the table as the view shows it, top to bottom.
QStringList shownPupils(QTableView* table)
{
    QStringList pupils;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        pupils.append(table->model()->index(row, 0).data().toString());
    return pupils;
}

} // namespace

// "Работите на класа" as a teacher uses it: a folder added, the collection started with a
// click, the overview sorted by a click on a heading, and saved.
class ClassWorkWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void collectSortAndSave()
    {
        QTemporaryDir work;
        const QDir dir(work.path());
        const QList<std::pair<QString, QString>> pupils = {
            {QStringLiteral("Ана Иванова"), QStringLiteral("1")},
            {QStringLiteral("Борис Петров"), QStringLiteral("3")},
            {QStringLiteral("Вера Колева"), QStringLiteral("2")},
        };
        for (const auto& [name, printed] : pupils) {
            const QString folder = name + QStringLiteral(" 10а/");
            QVERIFY(writeWork(dir.filePath(folder + QStringLiteral("OTGOWORI.TXT")),
                      recordText(QStringLiteral("Ученик: ") + name +
                                     QStringLiteral(", 10а; компютър: pc; начало: 2026-12-07 09:00"),
                                 {})));
            QVERIFY(writeWork(dir.filePath(folder + QStringLiteral("ZEB1_01.TXT")), programPrinting(printed)));
        }
        QTemporaryDir output;
        QTemporaryDir cache;

        nastroyka::ClassWorkWindow window(content::builtInLesson(),
                                          std::make_unique<PrintedNumberJudge>(),
                                          cache.filePath(QStringLiteral("proverki.json")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList answers = {work.path(), output.path()};
        Access::answerFolders(window, [&answers](const QString&) { return answers.takeFirst(); });

        QVERIFY(click(Access::addButton(window)));
        QCOMPARE(Access::folders(window)->count(), 1);
        QVERIFY(click(Access::collectButton(window)));
        QTRY_VERIFY(Access::saveButton(window)->isEnabled());
        QCOMPARE(Access::progress(window)->value(), 3);
        QCOMPARE(Access::progress(window)->maximum(), 3);
        QCOMPARE(Access::state(window)->text(),
                 QStringLiteral("Ученици: 3; програми: 3, от тях с резултат от предишна проверка: 0."));

        QTableView* table = Access::table(window);
        QCOMPARE(shownPupils(table),
                 (QStringList{QStringLiteral("Ана Иванова, 10а"), QStringLiteral("Борис Петров, 10а"),
                              QStringLiteral("Вера Колева, 10а"), QStringLiteral("Решили / оставили")}));
        // A click on "Задача 1" sorts by it, least first; a second click, best first.
        QHeaderView* header = table->horizontalHeader();
        const QPoint task1(header->sectionViewportPosition(1) + header->sectionSize(1) / 2,
                           header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, task1);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, task1);
        const QStringList best = shownPupils(table);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, task1);
        const QStringList least = shownPupils(table);
        const QString ana = QStringLiteral("Ана Иванова, 10а");
        const QString boris = QStringLiteral("Борис Петров, 10а");
        const QString vera = QStringLiteral("Вера Колева, 10а");
        const QString totals = QStringLiteral("Решили / оставили");
        QCOMPARE(best, (QStringList{boris, vera, ana, totals}));
        QCOMPARE(least, (QStringList{ana, vera, boris, totals}));
        QCOMPARE(table->model()->index(0, 1).data().toString(), QStringLiteral("1 от 3"));

        QVERIFY(click(Access::saveButton(window)));
        QVERIFY(QFileInfo::exists(output.filePath(QStringLiteral("klas.csv"))));
        QVERIFY(QFileInfo::exists(output.filePath(QStringLiteral("klas.pdf"))));
        QVERIFY(QFileInfo::exists(output.filePath(QStringLiteral("klas/Вера Колева 10а/ZEB1_01.TXT"))));
        QCOMPARE(Access::problems(window)->count(), 0);

        // Again over the same files: every verdict is kept from the first time.
        QVERIFY(click(Access::collectButton(window)));
        QTRY_VERIFY(Access::saveButton(window)->isEnabled());
        QCOMPARE(Access::state(window)->text(),
                 QStringLiteral("Ученици: 3; програми: 3, от тях с резултат от предишна проверка: 3."));
    }
};

QTEST_MAIN(ClassWorkWindowTest)
#include "ClassWorkWindowTest.moc"
