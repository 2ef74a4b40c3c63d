#include "content/LessonContent.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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

struct Compiled
{
    bool ok = false;
    QString diagnostics;
};

Compiled compile(const QString& source, const QString& executable)
{
    QFile file(executable + QStringLiteral(".cpp"));
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    file.write(source.toUtf8());
    file.close();
    QProcess compiler;
    compiler.setProcessChannelMode(QProcess::MergedChannels);
    compiler.start(QStringLiteral("g++"), {QStringLiteral("-std=c++17"), QStringLiteral("-Wall"),
                                           QStringLiteral("-Wextra"), QStringLiteral("-Werror"),
                                           QStringLiteral("-o"), executable, file.fileName()});
    if (!compiler.waitForFinished(120000))
        return {false, QStringLiteral("g++ did not finish: ") + compiler.errorString()};
    return {compiler.exitCode() == 0 && compiler.exitStatus() == QProcess::NormalExit,
            QString::fromLocal8Bit(compiler.readAll())};
}

QString afterLabel(const QStringList& lines, const QString& label)
{
    for (const QString& line : lines) {
        if (line.startsWith(label))
            return line.mid(label.size()).trimmed();
    }
    return {};
}

} // namespace

// Every program the lesson shows compiles cleanly, and task 1's model program solves its example.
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

    void taskOneModelProgram_solvesItsExample()
    {
        const QStringList sheet = lesson.Uslowie_L[1].items();
        const QStringList program = sheet.mid(11);
        QCOMPARE(program.size(), 23);
        QCOMPARE(program.first(), QStringLiteral("#include<iostream>"));
        const QString executable = folder.filePath(QStringLiteral("task1"));
        const Compiled result =
            compile(program.join(QLatin1Char('\n')) + QLatin1Char('\n'), executable);
        QVERIFY2(result.ok, qPrintable(result.diagnostics));

        const QStringList statement = sheet.mid(2, 9);
        const QString input = afterLabel(statement, QStringLiteral("Пример:"));
        const QString expected = afterLabel(statement, QStringLiteral("Изход:"));
        QVERIFY(!input.isEmpty() && !expected.isEmpty());
        QProcess run;
        run.start(executable, {});
        QVERIFY(run.waitForStarted());
        run.write((input + QLatin1Char('\n')).toUtf8());
        run.closeWriteChannel();
        QVERIFY(run.waitForFinished(10000));
        QCOMPARE(run.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(run.readAllStandardOutput()).simplified(), expected);
    }
};

QTEST_GUILESS_MAIN(LessonProgramsTest)
#include "LessonProgramsTest.moc"
