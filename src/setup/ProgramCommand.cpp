/*
 * Runs a check of a pupil's program from the command line and turns its verdict into an exit code.
 * Each step guards the next: the task number is read and bounded, the source file is read as
 * UTF-8, a compiler and a sandbox are looked up in the system environment, and the task's cases
 * are taken from the lesson. The first step that fails writes its reason to err and returns
 * kNotChecked. Only then does check::checkToEnd run, and printResult writes its verdict to out.
 */
#include "ProgramCommand.h"

#include "check/engine/CompilerLookup.h"
#include "check/engine/ProgramCheck.h"
#include "check/engine/Sandbox.h"
#include "collection/LessonCases.h"
#include "content/LessonTables.h"

#include <QFile>
#include <QFileInfo>

namespace setup {

namespace {

// The exit codes the header promises: every case passed, the program failed, or no check was done.
constexpr int kPassed = 0;
constexpr int kFailed = 1;
constexpr int kNotChecked = 2;

void printResult(const check::CheckResult& result, QTextStream& out)
{
    out << check::verdictText(result) << '\n';
    // Input, expected output and the program's trimmed output are shown only for a numbered case
    // that did not match.
    if (result.caseNumber > 0 && result.verdict != check::Verdict::Matches) {
        if (const QString which = check::caseText(result); !which.isEmpty())
            out << which << '\n';
        out << QStringLiteral("Вход: ") << result.input << '\n'
            << QStringLiteral("Очакван изход: ") << result.expected << '\n'
            << QStringLiteral("Изход на програмата: ") << result.output.trimmed() << '\n';
    }
    if (!result.detail.isEmpty())
        out << result.detail << '\n';
    if (!result.compilerMessages.isEmpty())
        out << QStringLiteral("Съобщения на компилатора:\n") << result.compilerMessages << '\n';
    if (!result.isolated)
        out << check::withoutIsolationText() << '\n';
}

} // namespace

int checkProgram(const content::LessonContent& lesson, const ProgramCommand& command,
                 QTextStream& out, QTextStream& err)
{
    bool isNumber = false;
    const int task = command.task.toInt(&isNumber);
    // A typed "0", a non-number or a number above kTasksWithSheets is refused before any file is
    // read.
    if (!isNumber || task < 1 || task > content::kTasksWithSheets) {
        err << QStringLiteral("Няма задача „%1“: задачите са от 1 до %2.\n")
                   .arg(command.task)
                   .arg(content::kTasksWithSheets);
        return kNotChecked;
    }
    QFile file(command.sourcePath);
    if (!QFileInfo(command.sourcePath).isFile() || !file.open(QIODevice::ReadOnly)) {
        err << QStringLiteral("Програмата „%1“ не може да бъде прочетена.\n")
                   .arg(command.sourcePath);
        return kNotChecked;
    }
    const QString source = QString::fromUtf8(file.readAll());

    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const check::Compiler compiler = check::findCompiler(environment);
    if (!compiler.found()) {
        err << compiler.problem << '\n';
        return kNotChecked;
    }
    const check::Sandbox sandbox = check::findSandbox(environment);
    // Without demandsSandbox a missing sandbox does not stop the check, and printResult adds a
    // note when the result was not isolated.
    if (!sandbox.available() && command.demandsSandbox) {
        err << QStringLiteral("Програмата не се проверява без изолация: %1\n").arg(sandbox.problem);
        return kNotChecked;
    }
    const std::optional<check::TaskCases> cases = collection::taskCases(lesson, task);
    if (!cases) {
        err << QStringLiteral("Условието на задача %1 няма пример.\n").arg(task);
        return kNotChecked;
    }
    const check::CheckResult result =
        check::checkToEnd({compiler.program, sandbox.program}, source, *cases);
    printResult(result, out);
    // NotRun also counts as not checked, and every other verdict that is not a match counts as a
    // failure.
    switch (result.verdict) {
    case check::Verdict::Matches:
        return kPassed;
    case check::Verdict::NotRun:
        return kNotChecked;
    default:
        return kFailed;
    }
}

} // namespace setup
