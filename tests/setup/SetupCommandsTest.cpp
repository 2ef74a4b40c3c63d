/*
 * Tests the settings tool from its command line to the lesson that reads its output. Each test
 * runs setup::runSetup on arguments inside a fresh temporary folder, and captures the exit code
 * and both output streams in a Run. The write tests then check the bytes the tool left on disk, or
 * load them back through settings::LoadLessonConfig into a copy of the built-in lesson. The
 * data-driven tests pair each input with the exit code and a phrase that the output must contain.
 */
#include "FileSizeLimit.h"
#include "TestFiles.h"
#include "settings/LessonConfig.h"
#include "settings/SettingFlag.h"
#include "setup/Commands.h"
#include "setup/SettingsText.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using testing_support::readFile;
using testing_support::writeFile;

namespace {

// One call of the tool: its exit code and everything it printed to each stream.
struct Run
{
    int exitCode;
    QString out;
    QString err;
};

// Runs the tool in-process, with its two streams writing into the returned strings rather than the
// console.
Run runSetup(const QStringList& arguments)
{
    Run run{0, {}, {}};
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.exitCode = setup::runSetup(arguments, out, err);
    return run;
}

} // namespace

// The tool's commands, and the lesson's own reader taking the file the tool writes.
class SetupCommandsTest : public QObject
{
    Q_OBJECT

    const content::LessonContent builtIn = content::builtInLesson();
    // Relies on builtIn being declared above it, so that builtIn is initialised first.
    const setup::LessonFacts facts = setup::lessonFacts(builtIn);
    std::unique_ptr<QTemporaryDir> folder;

    // Valid only after init() has made the folder for the current test.
    QString path(const QString& name) const { return folder->filePath(name); }

private slots:
    void init()
    {
        // Replacing the pointer deletes the previous test's folder, so each test starts with an
        // empty directory.
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }

    void writtenFile_isAppliedByTheLesson()
    {
        // A short text that names a few keys; every key it leaves out must keep its default.
        QVERIFY(writeFile(path(QStringLiteral("настройки.txt")),
                          "# Кратък текст: останалото е по подразбиране.\n"
                          "флаг 1 = 1\nфлаг 4 = 1\nфлаг 10 = 1\nфлаг 19 = 1\n"
                          "задачи в урока = 12\nзадачи в началото = 7\n"
                          "задача 3 ниво = 4\nзадача 12 време = 777\nзадача 5 подсказка = 33\n"
                          "точка 2 четене = 5\nверсия = 1.02\nдата = 2024-09-15\n"));
        // The output is named ZEB1.DFG inside the same folder, which is the folder the lesson
        // loader is pointed at below.
        const Run run = runSetup({QStringLiteral("write"), path(QStringLiteral("настройки.txt")),
                                  path(QStringLiteral("ZEB1.DFG"))});
        QCOMPARE(run.exitCode, setup::kSuccess);
        QVERIFY(run.err.isEmpty());

        content::LessonContent lesson = builtIn;
        const settings::ConfigOutcome outcome = settings::LoadLessonConfig(lesson, folder->path());
        QCOMPARE(outcome.result, settings::ConfigResult::Applied);
        // The count comes from the text's "задачи в началото = 7" line.
        QCOMPARE(outcome.offeredTasks, 7);
        for (int n = 1; n <= settings::kValueCount; ++n) {
            // Only flags 1, 4, 10 and 19 were set, so every other flag must read 0 in both tables.
            const int on = n == 1 || n == 4 || n == 10 || n == 19 ? 1 : 0;
            QCOMPARE(settings::SettingFlag(lesson.Otgowori, n), on);
            QCOMPARE(settings::SettingFlag(lesson.List_Un[4], n), on);
        }
        // The offered count 7 takes the first item, and the next twelve built-in items stay as
        // they were.
        QCOMPARE(lesson.Uslowie_L[0].items(),
                 QStringList{QStringLiteral("7")} + builtIn.Uslowie_L[0].items().mid(1, 12));
        QCOMPARE(lesson.Wremena[4].item(3), QStringLiteral("4"));
        QCOMPARE(lesson.Wremena[1].item(12), QStringLiteral("777"));
        QCOMPARE(lesson.Wremena[0].item(5), QStringLiteral("33"));
        // Task 6's hint is left out of the text, so it must still equal the built-in value.
        QCOMPARE(lesson.Wremena[0].item(6), builtIn.Wremena[0].item(6));
        for (int point = 1; point <= 3; ++point) {
            const int factor = point == 2 ? 5 : 3;
            // Point 2 uses the text's reading factor 5, and the others use 3. For example, a size
            // of 400 at factor 5 gives 400*5/100+2 = 22 seconds.
            const double seconds = lesson.Podtochki[point].size() * factor / 100.0 + 2;
            QCOMPARE(lesson.Wremena[2].item(point).toDouble(), seconds);
        }
        // The output file's base name is recorded in the lesson's list.
        QCOMPARE(lesson.List_Ur[3].item(1), QStringLiteral("ZEB1"));
        // The version 1.02 is stored with a leading space and without its point. The date is
        // stored the same way, as its digits without dashes.
        QCOMPARE(lesson.List_Ur[3].item(3), QStringLiteral(" 102"));
        QCOMPARE(lesson.List_Ur[3].item(10), QStringLiteral(" 20240915"));
    }

    void badText_writesNothing()
    {
        const QString text = path(QStringLiteral("настройки.txt"));
        const QString file = path(QStringLiteral("ZEB1.DFG"));
        // The second line misspells the key, so the whole text must be rejected.
        QVERIFY(writeFile(text, "флаг 1 = 1\nфлак 10 = 1\n"));
        // A file already at the output path must survive a rejected text untouched.
        QVERIFY(writeFile(file, "the file before"));
        const Run run = runSetup({QStringLiteral("write"), text, file});
        QCOMPARE(run.exitCode, setup::kProblems);
        QVERIFY2(run.err.contains(QStringLiteral("ред 2: непознат ключ „флак 10“")),
                 qPrintable(run.err));
        QCOMPARE(readFile(file), QByteArray("the file before"));
        // Only the text and the earlier file remain, so no partial or temporary output is left
        // behind.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files).size(), 2);
    }

    // A full disk: the earlier file stays whole and the tool fails with the reason.
    void write_onAFullDisk_keepsTheEarlierFile_data()
    {
        // Each row sets the size limit the child process runs under. Zero allows no bytes, and 300
        // lets a write begin and then fail.
        QTest::addColumn<int>("room");
        QTest::newRow("no room") << 0;
        QTest::newRow("room for part of the file") << 300;
    }

    void write_onAFullDisk_keepsTheEarlierFile()
    {
        QFETCH(int, room);
        const QString text = path(QStringLiteral("настройки.txt"));
        const QString file = path(QStringLiteral("ZEB1.DFG"));
        QVERIFY(writeFile(text, "флаг 1 = 1\n"));
        // The earlier file is a complete configuration file, so any partial overwrite would show
        // in the final comparison.
        const QByteArray earlier = settings::writeConfigFile(facts.defaults);
        QVERIFY(writeFile(file, earlier));
        // The child's exit code is the tool's, or 99 when it claimed to have written the file.
        const int result = testing_support::runWithFileSizeLimit(room, [&] {
            const Run run = runSetup({QStringLiteral("write"), text, file});
            const bool reported = run.err.contains(
                QStringLiteral("не може да бъде записан: Файлът е твърде голям за диска ("));
            // The tool's code passes through only if it printed nothing to standard output and
            // named the full-disk reason. Otherwise the child returns 99, which fails the
            // comparison below.
            return run.out.isEmpty() && reported ? run.exitCode : 99;
        });
        QCOMPARE(result, setup::kProblems);
        QCOMPARE(readFile(file), earlier);
    }

    // Writing over the settings text, or under a name the lesson never reads, is a slip the
    // tool stops unless told it is meant.
    void write_refusesTheTextItselfAndOtherNames_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("force");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        QTest::newRow("the text itself")
            << "настройки.txt" << false << setup::kWrongUse << "самият текст";
        // A different spelling of the same path must still be recognised as the text itself.
        QTest::newRow("the text by another path")
            << "./настройки.txt" << false << setup::kWrongUse << "самият текст";
        QTest::newRow("not a configuration file")
            << "настройки2.txt" << false << setup::kWrongUse << "завършва на .DFG";
        // With --force, a name the lesson does not read is still written.
        QTest::newRow("not a configuration file, forced")
            << "настройки2.txt" << true << setup::kSuccess << "Записан е";
        QTest::newRow("the text itself, forced")
            << "настройки.txt" << true << setup::kSuccess << "Записан е";
    }

    void write_refusesTheTextItselfAndOtherNames()
    {
        QFETCH(QString, output);
        QFETCH(bool, force);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        const QString text = path(QStringLiteral("настройки.txt"));
        QVERIFY(writeFile(text, "флаг 1 = 1\n"));
        const QString file = path(output);
        QStringList arguments = {QStringLiteral("write"), text, file};
        // The option goes straight after the command, ahead of both paths.
        if (force)
            arguments.insert(1, QStringLiteral("--force"));
        const Run run = runSetup(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(QString(run.out + run.err).contains(says), qPrintable(run.out + run.err));
        if (exitCode == setup::kSuccess) {
            // A successful write always produces a file of exactly the configuration size.
            QCOMPARE(readFile(file).size(), settings::kConfigFileSize);
        } else {
            // On refusal, the text keeps its content and no other file appears in the folder.
            QCOMPARE(readFile(text), QByteArray("флаг 1 = 1\n"));
            QCOMPARE(QDir(folder->path()).entryList(QDir::Files).size(), 1);
        }
    }

    void check_listsAHundredProblemsAndCountsTheRest()
    {
        QByteArray text;
        // Every line has the same misspelled key, which gives 150 problems.
        for (int line = 1; line <= 150; ++line)
            text += "флак " + QByteArray::number(line) + " = 1\n";
        QVERIFY(writeFile(path(QStringLiteral("настройки.txt")), text));
        const Run run = runSetup({QStringLiteral("check"), path(QStringLiteral("настройки.txt"))});
        QCOMPARE(run.exitCode, setup::kProblems);
        QCOMPARE(run.out.count(QStringLiteral("непознат ключ")), 100);
        QVERIFY(run.out.contains(QStringLiteral("ред 100: ")));
        QVERIFY2(run.out.contains(QStringLiteral("\n  … и още 50\nПроблеми: 150.\n")),
                 qPrintable(run.out));
    }

    void write_warnsOfAnotherName()
    {
        const QString text = path(QStringLiteral("настройки.txt"));
        QVERIFY(writeFile(text, "флаг 1 = 1\n"));
        // A lower-case name is accepted, but the output must mention ZEB1.DFG.
        const Run run = runSetup({QStringLiteral("write"), text, path(QStringLiteral("урок.dfg"))});
        QCOMPARE(run.exitCode, setup::kSuccess);
        QVERIFY(run.out.contains(QStringLiteral("ZEB1.DFG")));
    }

    void read_printsTheWholeText()
    {
        QVERIFY(
            writeFile(path(QStringLiteral("ZEB1.DFG")), settings::writeConfigFile(facts.defaults)));
        const Run run = runSetup({QStringLiteral("read"), path(QStringLiteral("ZEB1.DFG"))});
        QCOMPARE(run.exitCode, setup::kSuccess);
        // Reading a defaults file prints exactly the text formatSettingsText makes from the same
        // records.
        QCOMPARE(run.out, setup::formatSettingsText(facts.defaults, facts));
        QVERIFY(run.err.isEmpty());
    }

    void read_showsAFileWithProblems()
    {
        setup::ConfigRecords records = facts.defaults;
        // Index 30 of the first record appears as flag 31 in the printed text.
        records[0].Values[30] = 1;
        QVERIFY(writeFile(path(QStringLiteral("ZEB1.DFG")), settings::writeConfigFile(records)));
        const Run run = runSetup({QStringLiteral("read"), path(QStringLiteral("ZEB1.DFG"))});
        // A file with a problem is still printed in full on standard output, while the problem
        // goes to the error stream and sets the exit code.
        QCOMPARE(run.exitCode, setup::kProblems);
        QVERIFY(run.out.contains(QStringLiteral("\nфлаг 31 = 1\n")));
        QVERIFY(run.err.contains(QStringLiteral("флаг 31")));
    }

    void check_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        const QByteArray good = settings::writeConfigFile(facts.defaults);
        QTest::newRow("good file") << "ZEB1.DFG" << good << setup::kSuccess << "Няма проблеми";
        // A lower-case name cut to 599 bytes must be reported with its actual byte count.
        QTest::newRow("file in small letters, cut short")
            << "zeb1.dfg" << good.left(599) << setup::kProblems << "има 599 байта";
        QTest::newRow("good text")
            << "настройки.txt" << QByteArray("флаг 1 = 1\n") << setup::kSuccess << "Няма проблеми";
        QTest::newRow("text with a typo")
            << "настройки.txt" << QByteArray("флак 1 = 1\n") << setup::kProblems << "ред 1";
        // A configuration file's bytes under a name not ending in .DFG are flagged, and the
        // message mentions .DFG.
        QTest::newRow("file under a text's name")
            << "ZEB1.bak" << good << setup::kProblems << ".DFG";
        // An empty name means nothing is written, and the check is aimed at a path that does not
        // exist.
        QTest::newRow("no file") << "" << QByteArray() << setup::kProblems << "Няма файл";
    }

    void check()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        if (!name.isEmpty())
            QVERIFY(writeFile(path(name), bytes));
        const Run run = runSetup(
            {QStringLiteral("check"), path(name.isEmpty() ? QStringLiteral("липсва.DFG") : name)});
        QCOMPARE(run.exitCode, exitCode);
        const QString output = run.out + run.err;
        QVERIFY2(output.contains(says), qPrintable(output));
    }

    void wrongUse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Each row is a misuse: a missing command, an unknown command, or the wrong number of
        // paths.
        QTest::newRow("nothing") << QStringList();
        QTest::newRow("unknown command")
            << QStringList{QStringLiteral("copy"), QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("write without a text") << QStringList{QStringLiteral("write")};
        QTest::newRow("read of two files")
            << QStringList{QStringLiteral("read"), QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("check of nothing") << QStringList{QStringLiteral("check")};
    }

    void wrongUse()
    {
        QFETCH(QStringList, arguments);
        const Run run = runSetup(arguments);
        QCOMPARE(run.exitCode, setup::kWrongUse);
        // Misuse prints nothing to standard output and points to --help on the error stream.
        QVERIFY(run.out.isEmpty());
        QVERIFY(run.err.contains(QStringLiteral("--help")));
    }

    void help()
    {
        const Run run = runSetup({QStringLiteral("--help")});
        QCOMPARE(run.exitCode, setup::kSuccess);
        // The help must name all three commands and show the key forms with an example line.
        for (const char* says :
             {"write", "read", "check", "флаг N", "точка N четене", "флаг 10 = 1"})
            QVERIFY2(run.out.contains(QString::fromUtf8(says)), says);
    }
};

// Runs the tests under a core application without a GUI.
QTEST_GUILESS_MAIN(SetupCommandsTest)
#include "SetupCommandsTest.moc"
