#include "check/engine/OutputWords.h"
#include "check/engine/TaskExample.h"
#include "content/LessonContent.h"
#include "content/TaskTests.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <deque>
#include <memory>

namespace {

// The complete programs inside a point text: from a line starting "#include" to the first
// line that is exactly "}" after the line of "int main".
QStringList programsIn(const QString& text)
{
    QStringList programs;
    QStringList current;
    bool inMain = false;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        if (current.isEmpty() && !line.startsWith(QStringLiteral("#include")))
            continue;
        current.append(line);
        inMain = inMain || line.startsWith(QStringLiteral("int main"));
        if (inMain && line == QStringLiteral("}")) {
            programs.append(current.join(QLatin1Char('\n')) + QLatin1Char('\n'));
            current.clear();
            inMain = false;
        }
    }
    return programs;
}

// Whether a line reads as C++: no Cyrillic letter outside its string literals. Comments in
// the lesson's code are in Latin letters, and its prose is in Cyrillic.
bool isCodeLine(const QString& line)
{
    static const QRegularExpression literal(QStringLiteral("\"[^\"]*\""));
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return !line.trimmed().isEmpty() && !QString(line).remove(literal).contains(cyrillic);
}

// The code fragments of a text outside its complete programs: runs of code lines with at
// least one statement. The first line of a glossary text is the term's name, not code.
QStringList fragmentsIn(const QString& text, bool glossary)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (glossary)
        lines.removeFirst();
    QStringList fragments;
    QStringList current;
    bool inProgram = false;
    const auto close = [&] {
        if (current.join(QLatin1Char('\n')).contains(QLatin1Char(';')))
            fragments.append(current.join(QLatin1Char('\n')));
        current.clear();
    };
    for (const QString& line : lines) {
        inProgram = inProgram || line.startsWith(QStringLiteral("#include"));
        if (inProgram) {
            inProgram = line != QStringLiteral("}");
            continue;
        }
        if (isCodeLine(line))
            current.append(line);
        else
            close();
    }
    close();
    return fragments;
}

// A fragment inside a program that declares the names the lesson's fragments use.
QString wrapped(const QString& fragment)
{
    return QStringLiteral(R"(#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <iostream>
using namespace std;
int main()
{
    [[maybe_unused]] int a[100] = {5, 3, 8, 1, 9};
    [[maybe_unused]] int b[100] = {};
    [[maybe_unused]] int n = 5, i = 0, x = 3, y = 4, s = 0, sum = 0, cnt = 0, maxV = 0;
    {
%1
    }
    return 0;
}
)")
        .arg(fragment);
}

struct Compiled
{
    bool ok = false;
    QString diagnostics;
};

// The compilers a pupil's school may have; the lesson's programs build cleanly with both. The
// programs are run as g++ builds them.
const QString kGcc = QStringLiteral("g++");
const QString kClang = QStringLiteral("clang++");
const QStringList kCompilers = {kGcc, kClang};
const QStringList kNoWarnings = {QStringLiteral("-Werror")};

// A compiler building `source` with `compiler` into `executable`, or, with an empty
// `executable`, only checking it, which is all a fragment needs and much quicker. It starts at
// once, so several can run side by side; result() waits for it.
class Compilation
{
public:
    Compilation(const QString& compiler, const QString& source, const QString& executable,
                const QStringList& warnings = kNoWarnings)
        : compiler(compiler)
    {
        if (!file.open()) {
            failure = file.errorString();
            return;
        }
        file.write(source.toUtf8());
        file.close();
        const QStringList output = executable.isEmpty()
                                       ? QStringList{QStringLiteral("-fsyntax-only")}
                                       : QStringList{QStringLiteral("-o"), executable};
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(compiler,
                      QStringList{QStringLiteral("-std=c++17"), QStringLiteral("-Wall"),
                                  QStringLiteral("-Wextra"), QStringLiteral("-pedantic")} +
                          warnings + output + QStringList{file.fileName()});
    }

    Compiled result()
    {
        if (!failure.isEmpty())
            return {false, failure};
        if (!process.waitForFinished(120000))
            return {false, compiler + QStringLiteral(" did not finish: ") + process.errorString()};
        return {process.exitCode() == 0 && process.exitStatus() == QProcess::NormalExit,
                QString::fromLocal8Bit(process.readAll())};
    }

private:
    QString compiler;
    QString failure;
    QTemporaryFile file{QDir::tempPath() + QStringLiteral("/lessonXXXXXX.cpp")};
    QProcess process;
};

Compiled compile(const QString& compiler, const QString& source, const QString& executable,
                 const QStringList& warnings = kNoWarnings)
{
    return Compilation(compiler, source, executable, warnings).result();
}

struct FragmentCheck
{
    QString compiler;
    QString fragment;
    QStringList warnings;
};

// The fragments checked in their small program, the results in the checks' order. As many
// compilers run at a time as there are cores, two to four: a compiler keeps one core busy.
QList<Compiled> checkedSideBySide(const QList<FragmentCheck>& checks)
{
    const auto sideBySide = std::size_t(std::clamp(QThread::idealThreadCount(), 2, 4));
    std::deque<std::unique_ptr<Compilation>> running;
    QList<Compiled> results;
    for (const FragmentCheck& check : checks) {
        if (running.size() == sideBySide) {
            results.append(running.front()->result());
            running.pop_front();
        }
        running.push_back(std::make_unique<Compilation>(check.compiler, wrapped(check.fragment),
                                                        QString(), check.warnings));
    }
    for (const auto& compilation : running)
        results.append(compilation->result());
    return results;
}

struct Run
{
    bool finished = false;
    int exitCode = -1;
    QString output;
};

// The program run as the check runs it: the input line and a line break on standard input.
Run run(const QString& executable, const QString& input)
{
    QProcess process;
    process.start(executable, {});
    if (!process.waitForStarted())
        return {};
    process.write((input + QLatin1Char('\n')).toUtf8());
    process.closeWriteChannel();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit, process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput())};
}

struct TaskCase
{
    QString name;
    content::TaskTest test;
};

// A task's statement as the pupil reads it: its lines from the first statement line to the
// first program line.
QString statementOf(const content::LessonContent& lesson, int task)
{
    const int first = lesson.Redowe_L[1].item(task).toInt();
    const int program = lesson.Redowe_L[2].item(task).toInt();
    return lesson.Uslowie_L[task].items().mid(first, program - first).join(QStringLiteral("\r\n"));
}

// The example of a task's statement, then the task's test cases.
QList<TaskCase> casesOf(const content::LessonContent& lesson, int task)
{
    QList<TaskCase> cases;
    if (const auto example = check::exampleIn(statementOf(lesson, task)))
        cases.append({QStringLiteral("example"), {example->input, example->expected}});
    for (const content::TaskTest& test : content::taskTests(task))
        cases.append({test.input.left(30), test});
    return cases;
}

// The names of the cases whose output differs from the expected one by the check's comparison,
// or that end abnormally or in failure.
QStringList failedCases(const QString& executable, const QList<TaskCase>& cases)
{
    QStringList failed;
    for (const TaskCase& c : cases) {
        const Run result = run(executable, c.test.input);
        if (!result.finished || result.exitCode != 0 ||
            !check::sameWords(result.output, c.test.expected))
            failed.append(c.name);
    }
    return failed;
}

QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Every program and fragment the lesson shows compiles cleanly and does what its text says, every
// model program solves its task, and each task's example and cases tell its right programs from
// the typical wrong ones.
class LessonProgramsTest : public QObject
{
    Q_OBJECT

    content::LessonContent lesson = content::builtInLesson();
    QTemporaryDir folder;

private slots:
    // The input each point's text gives its program, and what the text says it prints.
    void pointPrograms_printWhatTheTextSays_data()
    {
        QTest::addColumn<int>("point");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("point 1") << 1 << QString()
                                 << "Parva otsenka: 5 Posledna otsenka: 3 "
                                    "a[0] = 5 a[1] = 6 a[2] = 5 a[3] = 6 a[4] = 3";
        QTest::newRow("point 2") << 2 << "4 10 20 30 40"
                                 << "Broy elementi (1-100): a[0] = a[1] = a[2] = a[3] = "
                                    "40 30 20 10";
        QTest::newRow("point 2, n above the size") << 2 << "101" << "Broy elementi (1-100): "
                                                                    "Nevaliden broy!";
        QTest::newRow("point 3") << 3 << "5 1 2 3 2 1" << "Suma: 9 Reditsata e simetrichna.";
        QTest::newRow("point 3, not symmetric")
            << 3 << "3 1 2 4" << "Suma: 7 Reditsata ne e simetrichna.";
    }

    void pointPrograms_printWhatTheTextSays()
    {
        QFETCH(int, point);
        QFETCH(QString, input);
        QFETCH(QString, output);
        const QStringList programs = programsIn(lesson.Podtochki[point]);
        QCOMPARE(programs.size(), 1);
        // clang++ checks the program while g++ builds the one that runs.
        Compilation clangCheck(kClang, programs.first(), {});
        const QString executable = folder.filePath(QStringLiteral("point%1").arg(point));
        const Compiled result = compile(kGcc, programs.first(), executable);
        const QString checkedOnly = clangCheck.result().diagnostics;
        QVERIFY2(checkedOnly.isEmpty(), qPrintable(checkedOnly));
        QVERIFY2(result.ok, qPrintable(programs.first() + result.diagnostics));
        const Run ran = run(executable, input);
        QVERIFY(ran.finished);
        QVERIFY2(check::sameWords(ran.output, output), qPrintable(ran.output));
    }

    // The fragments of the points and the glossary compile inside a small program. A fragment
    // that shows a mistake ("GRESHNO") must compile, warnings aside: the mistake is the point.
    void fragments_compile()
    {
        QStringList fragments;
        for (int point = 1; point <= 3; ++point)
            fragments += fragmentsIn(lesson.Podtochki[point], false);
        QVERIFY(fragments.size() >= 8);
        for (int term = 1; term <= 20; ++term)
            fragments += fragmentsIn(lesson.Glos[term], true);
        QVERIFY(fragments.size() >= 25);
        QList<FragmentCheck> checks;
        for (const QString& fragment : fragments) {
            const bool showsMistake = fragment.contains(QStringLiteral("GRESHNO"));
            const QStringList warnings =
                showsMistake
                    ? QStringList{}
                    : QStringList{QStringLiteral("-Werror"), QStringLiteral("-Wno-unused-variable"),
                                  QStringLiteral("-Wno-unused-but-set-variable")};
            for (const QString& compiler : kCompilers)
                checks.append({compiler, fragment, warnings});
        }
        const QList<Compiled> results = checkedSideBySide(checks);
        QStringList failures;
        for (qsizetype i = 0; i < checks.size(); ++i) {
            if (!results[i].ok)
                failures.append(checks[i].compiler + QLatin1Char('\n') + checks[i].fragment +
                                QLatin1Char('\n') + results[i].diagnostics);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    void modelPrograms_solveTheirTasks_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("largestN");
        for (int task = 1; task <= 15; ++task)
            QTest::addRow("task %d", task) << task << (task == 5 ? 40 : 100);
    }

    // A task's model program, as the solution box shows it, builds cleanly with both compilers,
    // passes the example and every case, and refuses an n the array cannot hold.
    void modelPrograms_solveTheirTasks()
    {
        QFETCH(int, task);
        QFETCH(int, largestN);
        const QStringList lines =
            lesson.Uslowie_L[task].items().mid(lesson.Redowe_L[2].item(task).toInt());
        QCOMPARE(lines.value(0), QStringLiteral("#include<iostream>"));
        const QString program = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        // With "using namespace std;" a variable named max or min clashes with std::max.
        static const QRegularExpression stdName(QStringLiteral("\\b(max|min)\\b"));
        QVERIFY2(!program.contains(stdName), qPrintable(program));

        const QList<TaskCase> cases = casesOf(lesson, task);
        QCOMPARE(cases.value(0).name, QStringLiteral("example"));
        Compilation clangCheck(kClang, program, {});
        const QString executable = folder.filePath(QStringLiteral("model%1").arg(task));
        const Compiled compiled = compile(kGcc, program, executable);
        const QString checkedOnly = clangCheck.result().diagnostics;
        QVERIFY2(checkedOnly.isEmpty(), qPrintable(checkedOnly));
        QVERIFY2(compiled.ok && compiled.diagnostics.isEmpty(), qPrintable(compiled.diagnostics));
        const QStringList failed = failedCases(executable, cases);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QStringLiteral(", "))));
        for (int n : {0, largestN + 1}) {
            const Run refused = run(executable, QString::number(n));
            QVERIFY(refused.finished);
            QCOMPARE(refused.exitCode, 1);
        }
    }

    // One row a task: the folder of its right program and its typical wrong ones. The example
    // must catch every wrong program but those listed, which only a case beyond it can catch.
    void taskCases_tellRightFromWrong_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<QStringList>("caughtByCasesOnly");
        const QHash<int, QStringList> casesOnly = {
            {2, {QStringLiteral("wrong_skips_last"), QStringLiteral("wrong_skips_first")}},
            {3, {QStringLiteral("wrong_skips_first")}},
            {6, {QStringLiteral("wrong_no_positives_check")}},
            {7, {QStringLiteral("wrong_integer_mean")}},
        };
        for (int task = 1; task <= 15; ++task)
            QTest::addRow("task %d", task) << task << casesOnly.value(task);
    }

    void taskCases_tellRightFromWrong()
    {
        QFETCH(int, task);
        QFETCH(QStringList, caughtByCasesOnly);
        const QDir programs(QStringLiteral(LESSON_TEST_PROGRAMS "/task%1")
                                .arg(task, 2, 10, QLatin1Char('0')));
        const QList<TaskCase> cases = casesOf(lesson, task);
        QCOMPARE(cases.value(0).name, QStringLiteral("example"));

        const QString right = folder.filePath(QStringLiteral("right%1").arg(task));
        const Compiled compiled =
            compile(kGcc, fileText(programs.filePath(QStringLiteral("right.cpp"))),
                    right);
        QVERIFY2(compiled.ok, qPrintable(compiled.diagnostics));
        const QStringList rightFailed = failedCases(right, cases);
        QVERIFY2(rightFailed.isEmpty(), qPrintable(rightFailed.join(QStringLiteral(", "))));

        const QStringList wrongs =
            programs.entryList({QStringLiteral("wrong_*.cpp")}, QDir::Files, QDir::Name);
        QVERIFY(!wrongs.isEmpty());
        for (const QString& name : caughtByCasesOnly)
            QVERIFY2(wrongs.contains(name + QStringLiteral(".cpp")), qPrintable(name));
        for (const QString& file : wrongs) {
            const QString name = QFileInfo(file).completeBaseName();
            const QString wrong = folder.filePath(QStringLiteral("%1_%2").arg(name).arg(task));
            // A wrong program may warn; what it prints is the point.
            const Compiled built =
                compile(kGcc, fileText(programs.filePath(file)), wrong, {});
            QVERIFY2(built.ok, qPrintable(name + built.diagnostics));
            const QStringList failed = failedCases(wrong, cases);
            if (caughtByCasesOnly.contains(name))
                QVERIFY2(!failed.isEmpty(), qPrintable(name));
            else
                QVERIFY2(failed.contains(QStringLiteral("example")), qPrintable(name));
        }
    }
};

QTEST_GUILESS_MAIN(LessonProgramsTest)
#include "LessonProgramsTest.moc"
