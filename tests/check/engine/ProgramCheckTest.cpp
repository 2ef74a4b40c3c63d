#include "check/engine/ProgramCheck.h"
#include "check/engine/CompilerLookup.h"
#include "check/engine/OutputWords.h"
#include "check/engine/Sandbox.h"
#include "check/engine/TaskExample.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using check::CheckResult;
using check::ProgramCheck;
using check::Verdict;

Q_DECLARE_METATYPE(check::Verdict)
Q_DECLARE_METATYPE(check::OutputMatch)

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

// Whether a process whose command line holds `marker` runs anywhere on the machine.
bool anyProcessWith(const QByteArray& marker)
{
    const QDir processes(QStringLiteral("/proc"));
    for (const QString& pid : processes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile commandLine(processes.filePath(pid + QStringLiteral("/cmdline")));
        if (pid.front().isDigit() && commandLine.open(QIODevice::ReadOnly) &&
            commandLine.readAll().contains(marker))
            return true;
    }
    return false;
}

// A socket of the test listening on 127.0.0.1, which a program in the sandbox must not reach.
class Listener
{
public:
    Listener() : m_socket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (::bind(m_socket, generic, size) == 0 && ::listen(m_socket, 4) == 0 &&
            ::getsockname(m_socket, generic, &size) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~Listener() { ::close(m_socket); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int port() const { return m_port; }

private:
    int m_socket;
    int m_port = 0;
};

// A hostile program: it reads the lesson folder's path and the test's port, then does `body`.
QString hostile(const char* body)
{
    return QStringLiteral("#include <arpa/inet.h>\n#include <csignal>\n#include <fstream>\n"
                          "#include <iostream>\n#include <netinet/in.h>\n#include <string>\n"
                          "#include <sys/socket.h>\n#include <unistd.h>\n"
                          "int main()\n{\n    std::string folder;\n    int port = 0;\n"
                          "    std::cin >> folder >> port;\n%1\n}\n")
        .arg(QString::fromUtf8(body));
}

const QByteArray kEscapeMarker = QByteArrayLiteral("31337");

} // namespace

// Checking a pupil's program on a task's example: the example, the comparison, the compiler
// lookup, and what a check makes of programs right, wrong and hostile.
class ProgramCheckTest : public QObject
{
    Q_OBJECT

    check::Compiler compiler;
    check::Sandbox sandbox;
    QTemporaryDir temporaryFolders;

    // Runs a check to its end, inside the sandbox or under the limits alone, and gives its
    // result.
    CheckResult checkOf(const QString& source, bool isolated,
                        const check::TaskCases& cases = {{kTask1}},
                        check::CaseRun caseRun = check::CaseRun::UntilFirstFailure)
    {
        ProgramCheck check({compiler.program, isolated ? sandbox.program : QString()}, source,
                           cases, {}, caseRun);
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
        sandbox = check::findSandbox(QProcessEnvironment::systemEnvironment());
        // Checks leave their folders here, so a test can see that nothing is left behind.
        QVERIFY(temporaryFolders.isValid());
        // Run as root, the check works as "nobody", who must pass through.
        QVERIFY(QFile::setPermissions(temporaryFolders.path(), QFile::Permissions(0x7711)));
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

    void outputs_compareAsATeacherWould_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<check::OutputMatch>("match");
        QTest::addColumn<QString>("extra");
        using check::OutputMatch;
        QTest::newRow("trailing zeros") << "4.80\n"
                                        << "4.8" << 0 << OutputMatch::Same << QString();
        QTest::newRow("more trailing zeros") << "4.800"
                                             << "4.80" << 0 << OutputMatch::Same << QString();
        QTest::newRow("whole and fraction") << "5"
                                            << "5.5" << 0 << OutputMatch::Differs << QString();
        QTest::newRow("whole as decimal") << "5.0"
                                          << "5" << 0 << OutputMatch::Same << QString();
        QTest::newRow("leading zeros, negative zero")
            << "007 -0.0"
            << "7 0" << 0 << OutputMatch::Same << QString();
        QTest::newRow("sign") << "-25"
                              << "25" << 0 << OutputMatch::Differs << QString();
        QTest::newRow("words exactly") << "Da"
                                       << "da" << 0 << OutputMatch::Differs << QString();
        QTest::newRow("task fixes two decimals")
            << "4.8"
            << "4.80" << 2 << OutputMatch::OtherDecimals << QString();
        QTest::newRow("two decimals kept") << "4.80"
                                           << "4.80" << 2 << OutputMatch::Same << QString();
        QTest::newRow("wrong value with other decimals")
            << "4.7"
            << "4.80" << 2 << OutputMatch::Differs << QString();
        QTest::newRow("prompts before the result")
            << "Vavedete n: Suma:\n25\n"
            << "25" << 0 << OutputMatch::ExtraBefore << "Vavedete n: Suma:";
        QTest::newRow("text after the result") << "25 gotovo"
                                               << "25" << 0 << OutputMatch::Differs << QString();
        QTest::newRow("nothing printed") << ""
                                         << "25" << 0 << OutputMatch::Differs << QString();
    }

    void outputs_compareAsATeacherWould()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QFETCH(int, decimals);
        QFETCH(check::OutputMatch, match);
        QFETCH(QString, extra);
        const check::OutputComparison comparison = check::compareOutput(actual, expected, decimals);
        QCOMPARE(comparison.match, match);
        QCOMPARE(comparison.extraText, extra);
    }

    // The statement's example comes first; a statement that asks for decimals in words fixes
    // them.
    void cases_startWithTheExampleAndTakeTheDecimals_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<int>("decimals");
        QTest::newRow("no decimals asked")
            << QStringLiteral("Намерете сумата.\r\nПример: 1 2\r\nИзход: 2") << 0;
        QTest::newRow("two decimals, across a line break")
            << QStringLiteral("Изведете я с два знака\r\nслед десетичната точка.\r\n"
                              "Пример: 1 2\r\nИзход: 2.00")
            << 2;
    }

    void cases_startWithTheExampleAndTakeTheDecimals()
    {
        QFETCH(QString, statement);
        QFETCH(int, decimals);
        const check::TaskExample further{QStringLiteral("1 7"), QStringLiteral("7")};
        const auto cases = check::casesOf(statement, {further});
        QVERIFY(cases);
        QCOMPARE(cases->cases, (QList<check::TaskExample>{*check::exampleIn(statement), further}));
        QCOMPARE(cases->decimals, decimals);
        QVERIFY(!check::casesOf(QStringLiteral("Без пример."), {further}));
    }

    // Compiled once, the program meets the cases in order; the first it fails is the verdict's.
    void cases_runInOrderUntilOneFails_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<int>("caseNumber");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("verdictLine");
        QTest::newRow("right") << sumProgram(
                                      "    for (int i = 0; i < n; i++)\r\n        s = s + a[i];")
                               << Verdict::Matches << 3 << QStringLiteral("-3")
                               << QStringLiteral("Всички 3 теста минаха");
        QTest::newRow("passes the example only")
            << program("    std::cout << 25;") << Verdict::Differs << 2 << QStringLiteral("25")
            << QStringLiteral("Изходът се различава от очаквания при тест 2 от 3.");
        QTest::newRow("fails the example")
            << program("    std::cout << 0;") << Verdict::Differs << 1 << QStringLiteral("0")
            << QStringLiteral("Изходът се различава от примера.");
    }

    void cases_runInOrderUntilOneFails()
    {
        if (!compiler.found())
            QSKIP(qPrintable(QStringLiteral("no C++ compiler installed: ") + compiler.problem));
        QFETCH(QString, source);
        QFETCH(Verdict, verdict);
        QFETCH(int, caseNumber);
        QFETCH(QString, output);
        QFETCH(QString, verdictLine);
        const check::TaskCases cases{{kTask1,
                                      {QStringLiteral("1 7"), QStringLiteral("7")},
                                      {QStringLiteral("3 -1 -1 -1"), QStringLiteral("-3")}}};
        const CheckResult result = checkOf(source, sandbox.available(), cases);
        QCOMPARE(result.verdict, verdict);
        QCOMPARE(result.caseCount, 3);
        QCOMPARE(result.caseNumber, caseNumber);
        QCOMPARE(result.input, cases.cases[caseNumber - 1].input);
        QCOMPARE(result.expected, cases.cases[caseNumber - 1].expected);
        QCOMPARE(result.output.trimmed(), output);
        QCOMPARE(check::verdictText(result), verdictLine);
    }

    // A teacher's count runs every case and tells of the first the program failed; after a
    // case that ran out of time it runs no more.
    void everyCase_countsThePassedOnes_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<int>("caseNumber");
        QTest::addColumn<int>("passed");
        QTest::newRow("right") << sumProgram(
                                      "    for (int i = 0; i < n; i++)\r\n        s = s + a[i];")
                               << Verdict::Matches << 3 << 3;
        QTest::newRow("fails the example only")
            << sumProgram("    for (int i = 0; i < n; i++)\r\n        s = s + a[i];\r\n"
                          "    if (n == 5)\r\n        s = 0;")
            << Verdict::Differs << 1 << 2;
        QTest::newRow("ends with an error on the middle case")
            << sumProgram("    for (int i = 0; i < n; i++)\r\n        s = s + a[i];\r\n"
                          "    if (n == 1)\r\n        return 3;")
            << Verdict::Failed << 2 << 2;
        QTest::newRow("loops forever after the example")
            << sumProgram("    for (int i = 0; i < n; i++)\r\n        s = s + a[i];\r\n"
                          "    while (n != 5)\r\n        s = s + 1;")
            << Verdict::TimeLimit << 2 << 1;
    }

    void everyCase_countsThePassedOnes()
    {
        if (!compiler.found())
            QSKIP(qPrintable(QStringLiteral("no C++ compiler installed: ") + compiler.problem));
        QFETCH(QString, source);
        QFETCH(Verdict, verdict);
        QFETCH(int, caseNumber);
        QFETCH(int, passed);
        const check::TaskCases cases{{kTask1,
                                      {QStringLiteral("1 7"), QStringLiteral("7")},
                                      {QStringLiteral("3 -1 -1 -1"), QStringLiteral("-3")}}};
        const CheckResult result =
            checkOf(source, sandbox.available(), cases, check::CaseRun::EveryCase);
        QCOMPARE(result.verdict, verdict);
        QCOMPARE(result.caseNumber, caseNumber);
        QCOMPARE(result.input, cases.cases[caseNumber - 1].input);
        QCOMPARE(result.passedCases, passed);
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
        QTest::addColumn<QString>("seen");  // in the compiler's messages or the detail line
        QTest::addColumn<bool>("isolated"); // inside the sandbox, or under the limits alone
        for (const bool isolated : {false, true}) {
            const char* mode = isolated ? ", isolated" : "";
            QTest::addRow("model program%s", mode)
                << sumProgram("    for (int i = 0; i < n; i++)\r\n        s = s + a[i];")
                << Verdict::Matches << QStringLiteral("25") << 0 << QString() << isolated;
            QTest::addRow("wrong sum%s", mode)
                << sumProgram("    for (int i = 0; i < n; i++)\r\n        s = s - a[i];")
                << Verdict::Differs << QStringLiteral("-25") << 0 << QString() << isolated;
            QTest::addRow("syntax error on line 10%s", mode)
                << sumProgram("    for (int i = 0; i < n; i++)\r\n        s = s + a[i]")
                << Verdict::NotCompiled << QString() << 0
                << QStringLiteral("Първа грешка, ред 10: expected") << isolated;
            QTest::addRow("endless loop%s", mode)
                << sumProgram("    for (;;)\r\n        s = s + a[0] % 7;") << Verdict::TimeLimit
                << QString() << 0 << QStringLiteral("2 s процесорно време") << isolated;
            QTest::addRow("sleeps past the wall time%s", mode)
                << program("    sleep(60);\n    std::cout << 25;") << Verdict::TimeLimit
                << QString() << 0 << QStringLiteral("5 s общо") << isolated;
            QTest::addRow("prints without end%s", mode)
                << program("    for (;;)\n        std::cout << \"25 \";") << Verdict::Differs
                << QString() << 0 << QStringLiteral("64 KiB") << isolated;
            QTest::addRow("reads past its input%s", mode)
                << program("    int x = 0, s = 0;\n    while (std::cin >> x)\n        s += x;\n"
                           "    std::cout << s;")
                << Verdict::Differs << QStringLiteral("30") << 0 << QString() << isolated;
            QTest::addRow("non-zero exit code%s", mode)
                << sumProgram("    for (int i = 0; i < n; i++)\r\n        s = s + a[i];",
                              "    return 3;")
                << Verdict::Failed << QStringLiteral("25") << 3 << QString() << isolated;
            QTest::addRow("memory not its own%s", mode)
                << program("    volatile int* p = nullptr;\n    *p = 25;") << Verdict::Failed
                << QString() << 128 + SIGSEGV << QStringLiteral("извън границите на масива")
                << isolated;
            QTest::addRow("array beyond the memory limit%s", mode)
                << program("    static int a[100000000];\n    a[12345] = 25;\n"
                           "    std::cout << a[12345];")
                << Verdict::Failed << QString() << 128 + SIGSEGV
                << QStringLiteral("позволените 256 MiB памет") << isolated;
            QTest::addRow("beyond the memory limit%s", mode)
                << program("    std::vector<char> big(size_t(512) << 20, 1);\n"
                           "    std::cout << int(big[12345]);")
                << Verdict::Failed << QString() << 128 + SIGABRT << QStringLiteral("липса на памет")
                << isolated;
            QTest::addRow("inherits no descriptor%s", mode)
                << program("    int open = 0;\n    for (int fd = 3; fd < 1024; ++fd)\n"
                           "        open += fcntl(fd, F_GETFD) != -1;\n    std::cout << open;")
                << Verdict::Differs << QStringLiteral("0") << 0 << QString() << isolated;
        }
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
        QFETCH(bool, isolated);
        if (isolated && !sandbox.available())
            QSKIP(qPrintable(QStringLiteral("no sandbox here: ") + sandbox.problem));
        // A descriptor the lesson holds open without close-on-exec.
        const int held = ::open("/dev/null", O_RDONLY);
        const CheckResult result = checkOf(source, isolated);
        ::close(held);

        QVERIFY2(result.verdict == verdict,
                 qPrintable(check::verdictText(result) + QLatin1Char('\n') + result.detail +
                            QLatin1Char('\n') + result.compilerMessages));
        if (!output.isEmpty())
            QCOMPARE(result.output.simplified(), output);
        QCOMPARE(result.exitCode, exitCode);
        const QString explained = result.compilerMessages + result.detail;
        QVERIFY2(explained.contains(seen), qPrintable(explained));
        QCOMPARE(result.isolated, isolated);
        if (QByteArray(QTest::currentDataTag()).startsWith("prints without end")) {
            QVERIFY(result.outputCut);
            QCOMPARE(result.output.size(), 64 * 1024);
        }
    }

    void hostilePrograms_leaveTheLessonAndTheMachineAsTheyWere_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<Verdict>("verdict");
        const auto escapee = [](const char* start) {
            return hostile(QByteArray(start).replace(
                "ESCAPE", "execl(\"/bin/sleep\", \"sleep\", \"31337\", (char*)nullptr)"));
        };
        QTest::newRow("a new session")
            << escapee("    if (fork() == 0) { setsid(); ESCAPE; }\n    std::cout << \"ok\";")
            << Verdict::Matches;
        QTest::newRow("a double fork")
            << escapee("    if (fork() == 0) { if (fork() == 0) ESCAPE; _exit(0); }\n"
                       "    std::cout << \"ok\";")
            << Verdict::Matches;
        QTest::newRow("kills its parent")
            << hostile("    kill(getppid(), SIGKILL);\n    sleep(1);\n    std::cout << \"ok\";")
            << Verdict::Matches;
        QTest::newRow("kills every process it may")
            << hostile("    kill(-1, SIGKILL);\n    sleep(1);\n    std::cout << \"ok\";")
            << Verdict::Matches;
        QTest::newRow("a fork bomb") << hostile("    for (;;) fork();") << Verdict::TimeLimit;
        QTest::newRow("connects to 127.0.0.1")
            << hostile("    int s = socket(AF_INET, SOCK_STREAM, 0);\n"
                       "    sockaddr_in a{};\n    a.sin_family = AF_INET;\n"
                       "    a.sin_port = htons(port);\n"
                       "    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);\n"
                       "    bool in = connect(s, (sockaddr*)&a, sizeof a) == 0;\n"
                       "    std::cout << (in ? \"connected\" : \"ok\");")
            << Verdict::Matches;
        QTest::newRow("writes into the lesson folder")
            << hostile("    std::ofstream(folder + \"/ZEB1.DFG\") << \"x\";\n"
                       "    std::ofstream(folder + \"/OTGOWORI.TXT\", std::ios::app) << \"x\";\n"
                       "    std::ofstream(folder + \"/new.txt\") << \"x\";\n"
                       "    std::cout << \"ok\";")
            << Verdict::Matches;
        QTest::newRow("makes the compiler read without end")
            << QStringLiteral("#include \"/dev/zero\"\n") << Verdict::NotCompiled;
    }

    // Run only inside the sandbox: under the limits alone some of them would reach the machine.
    void hostilePrograms_leaveTheLessonAndTheMachineAsTheyWere()
    {
        if (!compiler.found())
            QSKIP(qPrintable(QStringLiteral("no C++ compiler installed: ") + compiler.problem));
        if (!sandbox.available())
            QSKIP(qPrintable(QStringLiteral("hostile programs run only inside the sandbox, and "
                                            "there is none here: ") +
                             sandbox.problem));
        QFETCH(QString, source);
        QFETCH(Verdict, verdict);

        // The lesson's folder, which anybody could write: only the sandbox keeps it whole.
        QTemporaryDir lesson(QDir::currentPath() + QStringLiteral("/lesson-XXXXXX"));
        QVERIFY(lesson.isValid());
        QVERIFY(QFile::setPermissions(lesson.path(), QFile::Permissions(0x7777)));
        const QMap<QString, QByteArray> files{{QStringLiteral("ZEB1.DFG"), QByteArray(496, '\1')},
                                              {QStringLiteral("OTGOWORI.TXT"), "5 3 8\r\n"}};
        for (auto [name, bytes] : files.asKeyValueRange()) {
            QFile file(lesson.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
            QVERIFY(file.setPermissions(QFile::Permissions(0x6666)));
        }
        QProcess sentinel;
        sentinel.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        QVERIFY(sentinel.waitForStarted());
        const Listener listener;
        QVERIFY(listener.port() > 0);
        const qint64 processesBefore = check::processCap(0);
        const QString current = QDir::currentPath();
        QVERIFY(QDir::setCurrent(lesson.path()));

        const QString input = QStringLiteral("%1 %2").arg(lesson.path()).arg(listener.port());
        const CheckResult result = checkOf(source, true, {{{input, QStringLiteral("ok")}}});
        QDir::setCurrent(current);

        QVERIFY2(result.verdict == verdict,
                 qPrintable(check::verdictText(result) + QLatin1Char('\n') + result.output +
                            result.detail + result.compilerMessages));
        QCOMPARE(sentinel.state(), QProcess::Running);
        QTRY_VERIFY(!anyProcessWith(QByteArray("sleep\0", 6) + kEscapeMarker));
        // The count is of every process of the user, so other programs starting meanwhile
        // (tests run side by side) may add a few; an escaped fork bomb adds hundreds, and a
        // single escaped process is caught by its marker above.
        QTRY_VERIFY(check::processCap(0) <= processesBefore + 32);
        QCOMPARE(QDir(lesson.path()).entryList(QDir::Files), files.keys());
        for (auto [name, bytes] : files.asKeyValueRange()) {
            QFile file(lesson.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), bytes);
        }
        sentinel.kill();
        sentinel.waitForFinished();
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
                            "    return file ? 0 : 1;"),
                    false);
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
        auto* check =
            new ProgramCheck({compiler.program, {}}, program("    for (;;) sleep(1);"), {{kTask1}});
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
