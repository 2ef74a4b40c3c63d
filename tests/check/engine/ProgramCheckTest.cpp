#include "check/engine/ProgramCheck.h"
#include "check/engine/CompilerLookup.h"
#include "check/engine/OutputWords.h"
#include "check/engine/TaskExample.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

using check::CheckResult;
using check::ProgramCheck;
using check::Verdict;

Q_DECLARE_METATYPE(check::Verdict)

namespace {

// Task 1's example: the sum of the five elements.
const check::TaskExample kTask1{QStringLiteral("5 3 8 1 9 4"), QStringLiteral("25")};

// A program for task 1 whose summing loop is `body`, the rest as the model program has it.
QString sumProgram(const char* body, const char* afterOutput = "")
{
    return QStringLiteral("#include <iostream>\r\n"
                          "using namespace std;\r\n"
                          "int main()\r\n"
                          "{\r\n"
                          "    int a[100], n, s = 0;\r\n"
                          "    cin >> n;\r\n"
                          "    for (int i = 0; i < n; i++)\r\n"
                          "        cin >> a[i];\r\n"
                          "%1\r\n"
                          "    cout << s << endl;\r\n"
                          "%2\r\n"
                          "    return 0;\r\n"
                          "}\r\n")
        .arg(QString::fromUtf8(body), QString::fromUtf8(afterOutput));
}

// A whole program with the usual headers.
QString program(const char* body)
{
    return QStringLiteral("#include <cstdio>\n#include <cstdlib>\n#include <iostream>\n"
                          "#include <vector>\n#include <fcntl.h>\n#include <unistd.h>\n"
                          "int main()\n{\n%1\n}\n")
        .arg(QString::fromUtf8(body));
}

[[nodiscard]] bool makeProgram(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n") < 0)
        return false;
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QProcessEnvironment environment(std::initializer_list<std::pair<QString, QString>> variables)
{
    QProcessEnvironment result;
    for (const auto& [name, value] : variables)
        result.insert(name, value);
    return result;
}

// Whether the process has ended: it is no more, or only a zombie that waits for its parent.
bool isGone(const QString& pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray fields = stat.readAll();
    return fields.mid(fields.lastIndexOf(')') + 2, 1) == "Z";
}

} // namespace

// Checking a pupil's program on a task's example: the example, the comparison, the compiler
// lookup, and what a check makes of programs right, wrong and hostile.
class ProgramCheckTest : public QObject
{
    Q_OBJECT

    check::Compiler compiler;
    QTemporaryDir temporaryFolders;

    // Runs a check to its end and gives its result.
    CheckResult checkOf(const QString& source, const check::TaskExample& example = kTask1)
    {
        ProgramCheck check(compiler.program, source, example);
        QSignalSpy finished(&check, &ProgramCheck::finished);
        check.start();
        if (finished.isEmpty() && !finished.wait(90000)) {
            CheckResult none;
            none.detail = QStringLiteral("the check did not finish");
            return none;
        }
        return finished.first().first().value<CheckResult>();
    }

private slots:
    void initTestCase()
    {
        compiler = check::findCompiler(QProcessEnvironment::systemEnvironment());
        // Checks leave their folders here, so a test can see that nothing is left behind.
        QVERIFY(temporaryFolders.isValid());
        qputenv("TMPDIR", temporaryFolders.path().toLocal8Bit());
    }

    void example_comesFromTheStatementsLastLines_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("as the tasks window shows it")
            << QStringLiteral(
                   "\r\nВъведете n и n числа.\r\nПример: 5 3 8 1 9 4\r\nИзход: 25\r\n\r\n")
            << true << QStringLiteral("5 3 8 1 9 4") << QStringLiteral("25");
        QTest::newRow("LF lines, blanks around")
            << QStringLiteral("Условие\n  Пример:   4 5 6 8 3  \nИзход:5.5") << true
            << QStringLiteral("4 5 6 8 3") << QStringLiteral("5.5");
        QTest::newRow("label inside a sentence is no example")
            << QStringLiteral("Вижте Пример: 1\nИзход: 2") << false << QString() << QString();
        QTest::newRow("no output line")
            << QStringLiteral("Пример: 1 2") << false << QString() << QString();
    }

    void example_comesFromTheStatementsLastLines()
    {
        QFETCH(QString, statement);
        QFETCH(bool, found);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const auto example = check::exampleIn(statement);
        QCOMPARE(example.has_value(), found);
        if (found)
            QCOMPARE(*example, (check::TaskExample{input, expected}));
    }

    void outputs_compareByWords_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("same");
        QTest::newRow("line end") << QStringLiteral("25\n") << QStringLiteral("25") << true;
        QTest::newRow("blanks, tabs, CR LF")
            << QStringLiteral("  123\t208\r\n1111 \r\n") << QStringLiteral("123 208 1111") << true;
        QTest::newRow("digits split") << QStringLiteral("1 2") << QStringLiteral("12") << false;
        QTest::newRow("extra word") << QStringLiteral("25 0") << QStringLiteral("25") << false;
        QTest::newRow("nothing printed") << QString() << QStringLiteral("25") << false;
        QTest::newRow("other notation") << QStringLiteral("5.50") << QStringLiteral("5.5") << false;
    }

    void outputs_compareByWords()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QFETCH(bool, same);
        QCOMPARE(check::sameWords(actual, expected), same);
    }

    void compiler_isLookedUpInAbsoluteFoldersOnly_data()
    {
        QTest::addColumn<QStringList>("programs"); // made in folder "bin" and in the current one
        QTest::addColumn<QString>("path");         // "BIN" stands for the folder
        QTest::addColumn<QString>("cxx");
        QTest::addColumn<QString>("found"); // a name in "bin", or empty for none
        QTest::addColumn<QString>("problem");

        const QStringList both{QStringLiteral("g++"), QStringLiteral("clang++")};
        QTest::newRow("g++ first") << both << QStringLiteral("/nonexistent:BIN") << QString()
                                   << QStringLiteral("g++") << QString();
        QTest::newRow("clang++ without g++")
            << QStringList{QStringLiteral("clang++")} << QStringLiteral("BIN") << QString()
            << QStringLiteral("clang++") << QString();
        QTest::newRow("empty PATH")
            << both << QString() << QString() << QString() << QStringLiteral("g++ или clang++");
        QTest::newRow("relative folders only") << both << QStringLiteral(".::bin") << QString()
                                               << QString() << QStringLiteral("g++ или clang++");
        QTest::newRow("CXX by name") << both << QStringLiteral("BIN") << QStringLiteral("clang++")
                                     << QStringLiteral("clang++") << QString();
        QTest::newRow("CXX missing")
            << both << QStringLiteral("BIN") << QStringLiteral("c++-17") << QString()
            << QStringLiteral("„c++-17“, посочен в променливата CXX");
    }

    void compiler_isLookedUpInAbsoluteFoldersOnly()
    {
        QFETCH(QStringList, programs);
        QFETCH(QString, path);
        QFETCH(QString, cxx);
        QFETCH(QString, found);
        QFETCH(QString, problem);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("bin")));
        const QString bin = folder.filePath(QStringLiteral("bin"));
        for (const QString& name : programs) {
            QVERIFY(makeProgram(QDir(bin).filePath(name)));
            QVERIFY(makeProgram(folder.filePath(name)));
        }
        const QString current = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        QProcessEnvironment variables = environment(
            {{QStringLiteral("PATH"), QString(path).replace(QStringLiteral("BIN"), bin)}});
        if (!cxx.isEmpty())
            variables.insert(QStringLiteral("CXX"), cxx);
        const check::Compiler result = check::findCompiler(variables);
        QDir::setCurrent(current);

        QCOMPARE(result.program, found.isEmpty() ? QString() : QDir(bin).filePath(found));
        QCOMPARE(result.found(), !found.isEmpty());
        QVERIFY2(result.problem.contains(problem), qPrintable(result.problem));
    }

    void programs_getTheirVerdict_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<QString>("output"); // the words the program printed
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("seen"); // in the compiler's messages or the detail line

        QTest::newRow("model program")
            << sumProgram("    for (int i = 0; i < n; i++)\r\n        s = s + a[i];")
            << Verdict::Matches << QStringLiteral("25") << 0 << QString();
        QTest::newRow("wrong sum")
            << sumProgram("    for (int i = 0; i < n; i++)\r\n        s = s - a[i];")
            << Verdict::Differs << QStringLiteral("-25") << 0 << QString();
        QTest::newRow("syntax error on line 10")
            << sumProgram("    for (int i = 0; i < n; i++)\r\n        s = s + a[i]")
            << Verdict::NotCompiled << QString() << 0 << QStringLiteral("program.cpp:10:");
        QTest::newRow("endless loop")
            << sumProgram("    for (;;)\r\n        s = s + a[0] % 7;") << Verdict::TimeLimit
            << QString() << 0 << QStringLiteral("2 s процесорно време");
        QTest::newRow("sleeps past the wall time")
            << program("    sleep(60);\n    std::cout << 25;") << Verdict::TimeLimit << QString()
            << 0 << QStringLiteral("5 s общо");
        QTest::newRow("prints without end")
            << program("    for (;;)\n        std::cout << \"25 \";") << Verdict::Differs
            << QString() << 0 << QStringLiteral("64 KiB");
        QTest::newRow("reads past its input")
            << program("    int x = 0, s = 0;\n    while (std::cin >> x)\n        s += x;\n"
                       "    std::cout << s;")
            << Verdict::Differs << QStringLiteral("30") << 0 << QString();
        QTest::newRow("non-zero exit code")
            << sumProgram("    for (int i = 0; i < n; i++)\r\n        s = s + a[i];",
                          "    return 3;")
            << Verdict::Failed << QStringLiteral("25") << 3 << QString();
        QTest::newRow("memory not its own")
            << program("    volatile int* p = nullptr;\n    *p = 25;") << Verdict::Failed
            << QString() << 128 + SIGSEGV << QStringLiteral("извън границите на масива");
        QTest::newRow("array beyond the memory limit")
            << program("    static int a[100000000];\n    a[12345] = 25;\n"
                       "    std::cout << a[12345];")
            << Verdict::Failed << QString() << 128 + SIGSEGV
            << QStringLiteral("позволените 256 MiB памет");
        QTest::newRow("beyond the memory limit")
            << program("    std::vector<char> big(size_t(512) << 20, 1);\n"
                       "    std::cout << int(big[12345]);")
            << Verdict::Failed << QString() << 128 + SIGABRT << QStringLiteral("липса на памет");
        QTest::newRow("inherits no descriptor")
            << program("    int open = 0;\n    for (int fd = 3; fd < 1024; ++fd)\n"
                       "        open += fcntl(fd, F_GETFD) != -1;\n    std::cout << open;")
            << Verdict::Differs << QStringLiteral("0") << 0 << QString();
    }

    // The verdict, what the window shows of the output, and the line that explains it.
    void programs_getTheirVerdict()
    {
        if (!compiler.found())
            QSKIP(qPrintable(QStringLiteral("no C++ compiler installed: ") + compiler.problem));
        QFETCH(QString, source);
        QFETCH(Verdict, verdict);
        QFETCH(QString, output);
        QFETCH(int, exitCode);
        QFETCH(QString, seen);
        // A descriptor the lesson holds open without close-on-exec.
        const int held = ::open("/dev/null", O_RDONLY);
        const CheckResult result = checkOf(source);
        ::close(held);

        QVERIFY2(result.verdict == verdict,
                 qPrintable(check::verdictText(result) + QLatin1Char('\n') + result.detail +
                            QLatin1Char('\n') + result.compilerMessages));
        if (!output.isEmpty())
            QCOMPARE(result.output.simplified(), output);
        QCOMPARE(result.exitCode, exitCode);
        const QString explained = result.compilerMessages + result.detail;
        QVERIFY2(explained.contains(seen), qPrintable(explained));
        if (qstrcmp(QTest::currentDataTag(), "prints without end") == 0) {
            QVERIFY(result.outputCut);
            QCOMPARE(result.output.size(), 64 * 1024);
        }
    }

    // The program is stopped with whatever it started, and the private folder goes with the
    // check.
    void programAndItsChildren_areStoppedAndNothingIsLeft()
    {
        if (!compiler.found())
            QSKIP(qPrintable(QStringLiteral("no C++ compiler installed: ") + compiler.problem));
        const CheckResult result =
            checkOf(program("    pid_t child = fork();\n"
                            "    if (child == 0) { sleep(60); return 0; }\n"
                            "    std::cout << child << std::endl;\n"
                            "    std::FILE* file = std::fopen(\"written.txt\", \"w\");\n"
                            "    return file ? 0 : 1;"));
        QCOMPARE(result.verdict, Verdict::Differs);
        const QString child = result.output.trimmed();
        QVERIFY(child.toInt() > 0);
        QTRY_VERIFY(isGone(child));
        QVERIFY(QDir(temporaryFolders.path()).isEmpty());
        QVERIFY(!QFile::exists(QStringLiteral("written.txt")));
    }

    void cancelledCheck_reportsNothingAndStopsItsProgram()
    {
        if (!compiler.found())
            QSKIP(qPrintable(QStringLiteral("no C++ compiler installed: ") + compiler.problem));
        auto* check = new ProgramCheck(compiler.program, program("    for (;;) sleep(1);"), kTask1);
        QSignalSpy stages(check, &ProgramCheck::stageChanged);
        QSignalSpy finished(check, &ProgramCheck::finished);
        QSignalSpy destroyed(check, &QObject::destroyed);
        check->start();
        QTRY_VERIFY_WITH_TIMEOUT(check->stage() == ProgramCheck::Stage::Running, 60000);
        check->cancel();
        QTRY_COMPARE(destroyed.size(), 1);
        QVERIFY(finished.isEmpty());
        QVERIFY(QDir(temporaryFolders.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(ProgramCheckTest)
#include "ProgramCheckTest.moc"
