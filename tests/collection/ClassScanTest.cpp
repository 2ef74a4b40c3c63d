/*
 * Tests how scanClassWork walks one or more root folders, finds each pupil's answers record and
 * program files by the lesson code prefix, and merges them into ClassWork with labels, computers
 * and a problems list. readSolutionText is tested alone, on the text of one saved file. Each
 * folder tree is built on disk inside a QTemporaryDir through writeWork, recordText and
 * programPrinting, so the files are Windows-1251 and modification times can be set. The cases
 * cover merging several runs, telling same-named pupils apart, skipping damaged or foreign files
 * with a line in problems, and entries that must not be read: a FIFO, links and a locked folder.
 */
#include "collection/ClassScan.h"
#include "ClassWorkFiles.h"
#include "collection/SavedText.h"

#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using collection::Left;
using testing_support::programPrinting;
using testing_support::recordText;
using testing_support::writeWork;
// Lets QTest data columns and QFETCH carry a Left value.
Q_DECLARE_METATYPE(collection::Left)

namespace {

// Modification time for the earlier run; the later run uses one day more, so only their order
// matters.
const QDateTime kMonday(QDate(2026, 12, 7), QTime(9, 0));

const collection::PupilWork* pupilLabelled(const collection::ClassWork& work, const QString& label)
{
    for (const collection::PupilWork& pupil : work.pupils)
        if (pupil.label == label)
            return &pupil;
    return nullptr;
}

// A task with no entry reads as Left::Nothing, so tests can ask about any task number.
Left leftFor(const collection::PupilWork& pupil, int task)
{
    const auto found = pupil.tasks.find(task);
    return found == pupil.tasks.end() ? Left::Nothing : found->second.left;
}

} // namespace

// Finding and reading a class's work in real folders: pupils' own folders, plain lesson
// folders, several runs of one pupil, and what must be skipped.
class ClassScanTest : public QObject
{
    Q_OBJECT

private slots:
    void savedText_tellsWhatWasLeft_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Left>("left");
        QTest::addColumn<QString>("text");
        // A saved file holds the statement heading, the statement and the solution heading, each
        // line ending in CR LF. Whatever follows the last heading is what the pupil typed.
        const QString statement = QStringLiteral(
            "Условие на задачата:\r\n\r\nДа се намери сумата.\r\n\r\nПредставено решение:\r\n");
        // With the headings and nothing after them the result is Statement with empty text. Text
        // typed after them comes back without the headings.
        QTest::newRow("statement, nothing typed") << statement << Left::Statement << QString();
        QTest::newRow("statement and a program")
            << statement + QStringLiteral("int main() { }") << Left::Program
            << QStringLiteral("int main() { }");
        QTest::newRow("statement and an answer") << statement + QStringLiteral("сумата е 15")
                                                 << Left::Answer << QStringLiteral("сумата е 15");
        // Without the headings, code that has no main counts as an answer, and CR LF comes back as
        // LF.
        QTest::newRow("answer only, several lines")
            << QStringLiteral("int s = 0;\r\nfor (...)") << Left::Answer
            << QStringLiteral("int s = 0;\nfor (...)");
        // An empty file leaves Nothing.
        QTest::newRow("empty file") << QString() << Left::Nothing << QString();
        // A blank between main and the parenthesis still counts as a program.
        QTest::newRow("program, main with a blank")
            << QStringLiteral("int main ()\r\n{\r\n}") << Left::Program
            << QStringLiteral("int main ()\n{\n}");
    }

    void savedText_tellsWhatWasLeft()
    {
        QFETCH(QString, file);
        QFETCH(Left, left);
        QFETCH(QString, text);
        const collection::SavedSolution saved = collection::readSolutionText(file);
        QCOMPARE(saved.left, left);
        QCOMPARE(saved.text, text);
    }

    void nestedFolders_everyPupilOnce()
    {
        QTemporaryDir root;
        const QDir dir(root.path());
        // A copy of a lesson folder as the lesson writes it without names: one pupil, named
        // after the folder.
        QVERIFY(writeWork(dir.filePath(QStringLiteral("pc01/10а-Мария/OTGOWORI.TXT")),
                          recordText({}, {{2, QStringLiteral("максимумът е 9")}})));
        // A file named with the lesson code, an underscore and a task number is the program for
        // that task, here task 1.
        QVERIFY(writeWork(dir.filePath(QStringLiteral("pc01/10а-Мария/ZEB1_01.TXT")),
                          programPrinting(QStringLiteral("15"))));
        // This file has the same prefix but another extension; the file count checked below
        // expects it to be left out.
        QVERIFY(writeWork(dir.filePath(QStringLiteral("pc01/10а-Мария/ZEB1.DFG")),
                          QStringLiteral("x")));
        // A lesson folder with names on, deeper down, two runs of one pupil: the program of
        // the later run counts.
        const QString ivan = QStringLiteral("stick/урок/Иван Петров 10а/");
        // The pupil line in the record gives the label and the computer; this record answers task
        // 3.
        QVERIFY(writeWork(dir.filePath(ivan + QStringLiteral("OTGOWORI.TXT")),
                          recordText(QStringLiteral("Ученик: Иван Петров, 10а; компютър: pc02; "
                                                    "начало: 2026-12-07 09:00"),
                                     {{3, QStringLiteral("първи опит")}}),
                          kMonday));
        QVERIFY(writeWork(dir.filePath(ivan + QStringLiteral("ZEB1_04.TXT")),
                          programPrinting(QStringLiteral("стар")), kMonday));
        // The -2 suffix marks a second run. Its later modification time makes its program the one
        // kept for task 4.
        QVERIFY(writeWork(dir.filePath(ivan + QStringLiteral("ZEB1_04-2.TXT")),
                          programPrinting(QStringLiteral("нов")), kMonday.addDays(1)));
        // The later record has no answers and comes from pc05. The task 3 answer from the first
        // run must still stand, while the computer comes from this run.
        QVERIFY(writeWork(dir.filePath(ivan + QStringLiteral("OTGOWORI-2.TXT")),
                          recordText(QStringLiteral("Ученик: Иван Петров, 10а; компютър: pc05; "
                                                    "начало: 2026-12-08 10:00"),
                                     {}),
                          kMonday.addDays(1)));
        // The same name on another computer: another pupil, told apart.
        QVERIFY(writeWork(dir.filePath(QStringLiteral("pc03/Иван Петров 10а/OTGOWORI.TXT")),
                          recordText(QStringLiteral("Ученик: Иван Петров, 10а; компютър: pc03; "
                                                    "начало: 2026-12-07 11:00"),
                                     {{5, QStringLiteral("отговор")}})));

        // One root holds all three trees, and the scan must find records at any depth below it.
        const collection::ClassWork work =
            collection::scanClassWork({root.path()}, QStringLiteral("ZEB1"));
        // None of these files may be reported as a problem.
        QCOMPARE(work.problems, QStringList());
        QStringList labels;
        for (const collection::PupilWork& pupil : work.pupils)
            labels.append(pupil.label);
        // Same-named pupils from different computers are told apart by a " (2)" suffix on the
        // second label.
        QCOMPARE(labels,
                 (QStringList{QStringLiteral("10а-Мария"), QStringLiteral("Иван Петров, 10а"),
                              QStringLiteral("Иван Петров, 10а (2)")}));

        const collection::PupilWork* maria = pupilLabelled(work, QStringLiteral("10а-Мария"));
        QVERIFY(maria);
        QCOMPARE(leftFor(*maria, 1), Left::Program);
        QCOMPARE(leftFor(*maria, 2), Left::Answer);
        QCOMPARE(maria->files.size(), 2); // the configuration file is not the pupil's work

        // Positions 1 and 2 hold the two same-named pupils in an order the test does not rely on,
        // so the pair is swapped until first is the pupil whose latest run was on pc05.
        const collection::PupilWork* first = &work.pupils.at(1);
        const collection::PupilWork* second = &work.pupils.at(2);
        if (first->computer != QStringLiteral("pc05"))
            std::swap(first, second);
        QCOMPARE(first->computer, QStringLiteral("pc05")); // the latest run says where
        QCOMPARE(leftFor(*first, 3), Left::Answer);
        // Only the later program's text is kept for task 4.
        QVERIFY(first->tasks.at(4).text.contains(QStringLiteral("нов")));
        // The pupil from pc03 holds only its own task 5 answer, not the other pupil's work.
        QCOMPARE(leftFor(*second, 5), Left::Answer);
    }

    // Bad input is skipped with a line naming it; the rest of the class is still read.
    void badInput_skippedWithALine()
    {
        QTemporaryDir root;
        const QDir dir(root.path());
        // This record does not parse and is reported. The program beside it still makes a pupil,
        // labelled by its folder because no pupil line was read.
        QVERIFY(writeWork(dir.filePath(QStringLiteral("pc01/OTGOWORI.TXT")),
                          QStringLiteral("Това не е запис на урока\r\n")));
        QVERIFY(writeWork(dir.filePath(QStringLiteral("pc01/ZEB1_02.TXT")),
                          programPrinting(QStringLiteral("5"))));
        // chopped(2) removes the final CR LF, so the last answer line is unterminated and the
        // record must be reported as damaged.
        QVERIFY(
            writeWork(dir.filePath(QStringLiteral("pc02/OTGOWORI.TXT")),
                      recordText({}, {{3, QStringLiteral("отговор")}}).chopped(2))); // cut short
        // Raw bytes under a name like the task 7 program. The explicit length 16 keeps the zero
        // bytes at which a C string would end.
        QFile picture(dir.filePath(QStringLiteral("pc02/ZEB1_07.TXT")));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        picture.close();
        // A task number of 99 must make the record count as damaged.
        QVERIFY(writeWork(dir.filePath(QStringLiteral("pc03/OTGOWORI.TXT")),
                          recordText({}, {{99, QStringLiteral("отговор")}})));

        // A root that does not exist adds a line and must not stop the scan of the other root.
        const QString missing = dir.filePath(QStringLiteral("няма я"));
        const collection::ClassWork work =
            collection::scanClassWork({root.path(), missing}, QStringLiteral("ZEB1"));
        // Only pc01 yields a pupil, because nothing under pc02 or pc03 was read.
        QCOMPARE(work.pupils.size(), 1);
        QCOMPARE(work.pupils.at(0).label, QStringLiteral("pc01"));
        QCOMPARE(leftFor(work.pupils.at(0), 2), Left::Program);
        // Each line is the native path of the skipped item followed by the reason.
        const QStringList expected = {
            QDir::toNativeSeparators(missing) + QStringLiteral(": няма такава папка, пропусната"),
            QDir::toNativeSeparators(dir.filePath(QStringLiteral("pc01/OTGOWORI.TXT"))) +
                QStringLiteral(": повреден запис с отговори, пропуснат"),
            QDir::toNativeSeparators(dir.filePath(QStringLiteral("pc02/OTGOWORI.TXT"))) +
                QStringLiteral(": повреден запис с отговори, пропуснат"),
            QDir::toNativeSeparators(dir.filePath(QStringLiteral("pc02/ZEB1_07.TXT"))) +
                QStringLiteral(": не е файл на урока, пропуснат"),
            QDir::toNativeSeparators(dir.filePath(QStringLiteral("pc03/OTGOWORI.TXT"))) +
                QStringLiteral(": повреден запис с отговори, пропуснат"),
        };
        // The order of problems is not fixed, so both lists are sorted before they are compared.
        QStringList problems = work.problems;
        problems.sort();
        QStringList sorted = expected;
        sorted.sort();
        QCOMPARE(problems, sorted);
    }

    // What a USB stick or a copied folder may hold besides files: a FIFO where a solution
    // would be, a link to a file elsewhere, and a link that leads back up. None of them stops or
    // stalls the scan, and none is read.
    void oddEntries_neitherStallNorCount()
    {
        QTemporaryDir root;
        const QDir dir(root.path());
        // An empty record and a task 2 program make one pupil, which shows that the scan still
        // finishes and counts.
        QVERIFY(writeWork(dir.filePath(QStringLiteral("pc01/OTGOWORI.TXT")), recordText({}, {})));
        QVERIFY(writeWork(dir.filePath(QStringLiteral("pc01/ZEB1_02.TXT")),
                          programPrinting(QStringLiteral("5"))));
        // This program lies outside any pupil folder and does not carry the lesson prefix; it is
        // reached only through the link made below.
        QVERIFY(writeWork(dir.filePath(QStringLiteral("elsewhere.txt")),
                          programPrinting(QStringLiteral("6"))));
        // mkfifo returns 0 on success. Opening a FIFO for reading blocks until a writer opens it,
        // so reading this entry would stall the scan.
        QCOMPARE(
            ::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pc01/ZEB1_04.TXT"))), 0600), 0);
        // A symbolic link named like the task 5 program. Task 5 must stay empty, so the scan may
        // not read through the link.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere.txt")),
                            dir.filePath(QStringLiteral("pc01/ZEB1_05.TXT"))));
        // A link to the root placed inside the root: following it would walk the same tree again
        // without end.
        QVERIFY(QFile::link(root.path(), dir.filePath(QStringLiteral("pc01/back up"))));

        const collection::ClassWork work =
            collection::scanClassWork({root.path()}, QStringLiteral("ZEB1"));
        // Still one pupil, with task 2 read and tasks 4 and 5 empty.
        QCOMPARE(work.pupils.size(), 1);
        QCOMPARE(leftFor(work.pupils.at(0), 2), Left::Program);
        QCOMPARE(leftFor(work.pupils.at(0), 4), Left::Nothing);
        QCOMPARE(leftFor(work.pupils.at(0), 5), Left::Nothing);
    }

    void unreadableFolder_skippedWithALine()
    {
        // root can read regardless of folder permissions, so the expected problem line would not
        // appear.
        if (geteuid() == 0)
            QSKIP("run as root, which reads any folder");
        QTemporaryDir root;
        const QString locked = root.filePath(QStringLiteral("заключена"));
        QVERIFY(writeWork(locked + QStringLiteral("/OTGOWORI.TXT"), recordText({}, {})));
        // With no permissions at all, the owner can no longer list the folder.
        QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
        const collection::ClassWork work =
            collection::scanClassWork({root.path()}, QStringLiteral("ZEB1"));
        // Permissions are restored before any check, because a failing QCOMPARE returns at once
        // and QTemporaryDir could then not remove the locked folder.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        // The locked folder must give exactly one problem line, and nothing else may be reported.
        QCOMPARE(work.problems,
                 QStringList{QDir::toNativeSeparators(locked) +
                             QStringLiteral(": папката не може да бъде прочетена, пропусната")});
    }
};

// Scanning needs no GUI, so a core application is enough.
QTEST_GUILESS_MAIN(ClassScanTest)
#include "ClassScanTest.moc"
