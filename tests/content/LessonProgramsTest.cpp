#include "content/LessonContent.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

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
#include <iostream>
using namespace std;
int main()
{
    [[maybe_unused]] int a[100] = {5, 3, 8, 1, 9};
    [[maybe_unused]] int b[100] = {};
    [[maybe_unused]] int n = 5, i = 0, x = 3, y = 4, s = 0, sum = 0, cnt = 0, max = 0;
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

Compiled compile(const QString& source, const QString& executable,
                 const QStringList& warnings = {QStringLiteral("-Werror")})
{
    QFile file(executable + QStringLiteral(".cpp"));
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    file.write(source.toUtf8());
    file.close();
    QProcess compiler;
    compiler.setProcessChannelMode(QProcess::MergedChannels);
    compiler.start(QStringLiteral("g++"),
                   QStringList{QStringLiteral("-std=c++17"), QStringLiteral("-Wall"),
                               QStringLiteral("-Wextra")} +
                       warnings + QStringList{QStringLiteral("-o"), executable, file.fileName()});
    if (!compiler.waitForFinished(120000))
        return {false, QStringLiteral("g++ did not finish: ") + compiler.errorString()};
    return {compiler.exitCode() == 0 && compiler.exitStatus() == QProcess::NormalExit,
            QString::fromLocal8Bit(compiler.readAll())};
}

struct Run
{
    bool finished = false;
    int exitCode = -1;
    QString output; // standard output with its white space simplified
};

Run run(const QString& executable, const QString& input)
{
    QProcess process;
    process.start(executable, {});
    if (!process.waitForStarted())
        return {};
    process.write((input + QLatin1Char('\n')).toUtf8());
    process.closeWriteChannel();
    if (!process.waitForFinished(10000))
        return {};
    return {true, process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput()).simplified()};
}

// The start of a pupil's solution: n and the n numbers read into an array.
const char* const kReadArray = R"(#include <cstdio>
#include <iostream>
int main()
{
    int n = 0;
    int a[100];
    std::cin >> n;
    for (int i = 0; i < n; i++)
        std::cin >> a[i];
)";

QString afterLabel(const QStringList& lines, const QString& label)
{
    for (const QString& line : lines) {
        if (line.startsWith(label))
            return line.mid(label.size()).trimmed();
    }
    return {};
}

} // namespace

// Every program and fragment the lesson shows compiles, task 1's model program solves its example,
// and the examples of the tasks catch the typical mistakes.
class LessonProgramsTest : public QObject
{
    Q_OBJECT

    content::LessonContent lesson = content::builtInLesson();
    QTemporaryDir folder;

private slots:
    void pointExamples_compileWithoutWarnings()
    {
        for (int point = 1; point <= 3; ++point) {
            const QStringList programs = programsIn(lesson.Podtochki[point]);
            QVERIFY2(!programs.isEmpty(), qPrintable(QStringLiteral("point %1").arg(point)));
            for (int i = 0; i < programs.size(); ++i) {
                const Compiled result = compile(
                    programs[i], folder.filePath(QStringLiteral("point%1_%2").arg(point).arg(i)));
                QVERIFY2(result.ok, qPrintable(programs[i] + result.diagnostics));
            }
        }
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
        for (int i = 0; i < fragments.size(); ++i) {
            const bool showsMistake = fragments[i].contains(QStringLiteral("GRESHNO"));
            const QStringList warnings =
                showsMistake
                    ? QStringList{}
                    : QStringList{QStringLiteral("-Werror"), QStringLiteral("-Wno-unused-variable"),
                                  QStringLiteral("-Wno-unused-but-set-variable")};
            const Compiled result =
                compile(wrapped(fragments[i]), folder.filePath(QStringLiteral("fragment%1").arg(i)),
                        warnings);
            QVERIFY2(result.ok, qPrintable(fragments[i] + QLatin1Char('\n') + result.diagnostics));
        }
    }

    void taskOneModelProgram_solvesItsExample()
    {
        const QStringList sheet = lesson.Uslowie_L[1].items();
        const QStringList program = sheet.mid(11);
        QCOMPARE(program.size(), 23);
        QCOMPARE(program.first(), QStringLiteral("#include<iostream>"));
        const QString executable = folder.filePath(QStringLiteral("task1"));
        const Compiled compiled =
            compile(program.join(QLatin1Char('\n')) + QLatin1Char('\n'), executable);
        QVERIFY2(compiled.ok, qPrintable(compiled.diagnostics));

        const QStringList statement = sheet.mid(2, 9);
        const QString input = afterLabel(statement, QStringLiteral("Пример:"));
        const QString expected = afterLabel(statement, QStringLiteral("Изход:"));
        QVERIFY(!input.isEmpty() && !expected.isEmpty());
        const Run result = run(executable, input);
        QVERIFY(result.finished);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.output, expected);
    }

    // A task's example must catch the typical mistake: a right solution prints the expected
    // output, a solution with the mistake prints something else.
    void taskExamples_tellRightFromWrong_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::newRow("task 2: maximum started at 0")
            << 2
            << QStringLiteral("int m = a[0];\nfor (int i = 1; i < n; i++) if (a[i] > m) m = a[i];\n"
                              "std::printf(\"%d\\n\", m);")
            << QStringLiteral("int m = 0;\nfor (int i = 0; i < n; i++) if (a[i] > m) m = a[i];\n"
                              "std::printf(\"%d\\n\", m);");
        QTest::newRow("task 3: minimum started at 0")
            << 3
            << QStringLiteral("int m = a[0];\nfor (int i = 1; i < n; i++) if (a[i] < m) m = a[i];\n"
                              "std::printf(\"%d\\n\", m);")
            << QStringLiteral("int m = 0;\nfor (int i = 0; i < n; i++) if (a[i] < m) m = a[i];\n"
                              "std::printf(\"%d\\n\", m);");
        QTest::newRow("task 4: integer division")
            << 4
            << QStringLiteral("int s = 0;\nfor (int i = 0; i < n; i++) s += a[i];\n"
                              "std::printf(\"%g\\n\", double(s) / n);")
            << QStringLiteral("int s = 0;\nfor (int i = 0; i < n; i++) s += a[i];\n"
                              "std::printf(\"%d\\n\", s / n);");
        QTest::newRow("task 6: integer division")
            << 6
            << QStringLiteral("int s = 0, k = 0;\n"
                              "for (int i = 0; i < n; i++) if (a[i] > 0) { s += a[i]; k++; }\n"
                              "std::printf(\"%.2f\\n\", k > 0 ? double(s) / k : 0.0);")
            << QStringLiteral("int s = 0, k = 0;\n"
                              "for (int i = 0; i < n; i++) if (a[i] > 0) { s += a[i]; k++; }\n"
                              "std::printf(\"%.2f\\n\", k > 0 ? double(s / k) : 0.0);");
    }

    void taskExamples_tellRightFromWrong()
    {
        QFETCH(int, task);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        const QStringList statement = lesson.Uslowie_L[task].items().mid(2);
        const QString input = afterLabel(statement, QStringLiteral("Пример:"));
        const QString expected = afterLabel(statement, QStringLiteral("Изход:"));
        QVERIFY(!input.isEmpty() && !expected.isEmpty());
        const auto outputOf = [&](const QString& body,
                                  const QString& name) -> std::optional<QString> {
            const QString executable = folder.filePath(name.arg(task));
            const QString source = QString::fromLatin1(kReadArray) + body + QStringLiteral("\n}\n");
            if (!compile(source, executable).ok)
                return std::nullopt;
            const Run result = run(executable, input);
            return result.finished ? std::optional(result.output) : std::nullopt;
        };
        const std::optional<QString> rightOutput = outputOf(right, QStringLiteral("right%1"));
        QVERIFY(rightOutput);
        QCOMPARE(*rightOutput, expected);
        const std::optional<QString> wrongOutput = outputOf(wrong, QStringLiteral("wrong%1"));
        QVERIFY(wrongOutput);
        QVERIFY2(*wrongOutput != expected, qPrintable(expected));
    }
};

QTEST_GUILESS_MAIN(LessonProgramsTest)
#include "LessonProgramsTest.moc"
