// Times "Проверка" of a program file on a task's cases, split into compiling and running, as
// the engine does it: the compiler and the sandbox found as the lesson finds them.
// check-timing N PROGRAM.cpp [ROUNDS]

#include "check/engine/CompilerLookup.h"
#include "check/engine/ProgramCheck.h"
#include "check/engine/Sandbox.h"
#include "collection/LessonCases.h"
#include "content/LessonContent.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <algorithm>

namespace {

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3) {
        out << "check-timing N PROGRAM.cpp [ROUNDS]\n";
        return 2;
    }
    const int task = arguments[1].toInt();
    QFile file(arguments[2]);
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    const QString source = QString::fromUtf8(file.readAll());
    const int rounds = arguments.value(3, QStringLiteral("5")).toInt();

    const auto cases = collection::taskCases(content::builtInLesson(), task);
    const auto environment = QProcessEnvironment::systemEnvironment();
    const check::CheckTools tools{check::findCompiler(environment).program,
                                  check::findSandbox(environment).program};

    QList<qint64> compiling, running, total;
    for (int round = 0; round < rounds; ++round) {
        check::ProgramCheck programCheck(tools, source, *cases);
        QElapsedTimer clock;
        qint64 compiled = 0;
        QObject::connect(&programCheck, &check::ProgramCheck::stageChanged,
                         [&](check::ProgramCheck::Stage stage) {
                             if (stage == check::ProgramCheck::Stage::Running && compiled == 0)
                                 compiled = clock.elapsed();
                             if (stage == check::ProgramCheck::Stage::Done) {
                                 const qint64 all = clock.elapsed();
                                 compiling.append(compiled);
                                 running.append(all - compiled);
                                 total.append(all);
                                 QCoreApplication::quit();
                             }
                         });
        clock.start();
        programCheck.start();
        QCoreApplication::exec();
    }
    out << "check, " << (tools.sandbox.isEmpty() ? "without sandbox" : "in the sandbox") << ", "
        << cases->cases.size() << " cases, median of " << rounds << ": compile "
        << median(compiling) << " ms, run " << median(running) << " ms, click to verdict "
        << median(total) << " ms\n";
    return 0;
}
