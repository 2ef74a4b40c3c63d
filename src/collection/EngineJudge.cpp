/*
 * Adapts the lesson's program check to the ProgramJudge interface. The constructor finds the
 * compiler and the sandbox and derives a cache identity from them and from every test. judge maps
 * the check's verdict to a Verdict of passed and total cases.
 */
#include "EngineJudge.h"

#include "check/engine/CompilerLookup.h"
#include "check/engine/ProgramCheck.h"
#include "check/engine/Sandbox.h"

#include <QCryptographicHash>

namespace collection {

EngineJudge::EngineJudge(TaskTests tests) : m_tests(std::move(tests))
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    m_tools = {check::findCompiler(environment).program, check::findSandbox(environment).program};
    // A change of the cases, the compiler or the isolation makes every kept verdict stale.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A NUL ends each piece so neighbouring values cannot run together: task 1 with 23 decimals
    // hashes apart from task 12 with 3. The map yields tasks in order, so the same tests always
    // give the same identity.
    hash.addData((m_tools.compiler + QLatin1Char('\0') + m_tools.sandbox).toUtf8());
    for (const auto& [task, cases] : m_tests) {
        hash.addData((QString::number(task) + QLatin1Char('\0') + QString::number(cases.decimals) +
                      QLatin1Char('\0'))
                         .toUtf8());
        for (const check::TaskExample& test : cases.cases)
            hash.addData(
                (test.input + QLatin1Char('\0') + test.expected + QLatin1Char('\0')).toUtf8());
    }
    m_identity = QStringLiteral("task-cases:") + QString::fromLatin1(hash.result().toHex());
}

Verdict EngineJudge::judge(int task, const QString& source)
{
    const auto tests = m_tests.find(task);
    // Without a compiler, or with no cases for the task, nothing is run and the total is 0.
    if (m_tools.compiler.isEmpty() || tests == m_tests.end() || tests->second.cases.isEmpty())
        return {Verdict::State::NotChecked, 0, 0};
    const int total = int(tests->second.cases.size());
    const check::CheckResult result =
        check::checkToEnd(m_tools, source, tests->second, check::CaseRun::EveryCase);
    const int passed = result.passedCases;
    switch (result.verdict) {
    case check::Verdict::Matches:
        // A match counts every case as passed; NotRun falls through to NotChecked but keeps the
        // total.
        return {Verdict::State::Ran, total, total};
    case check::Verdict::Differs:
    case check::Verdict::OtherDecimals:
    case check::Verdict::ExtraText:
    case check::Verdict::Failed:
        return {Verdict::State::Ran, passed, total};
    case check::Verdict::NotCompiled:
        return {Verdict::State::NotCompiled, 0, total};
    case check::Verdict::TimeLimit:
        return {Verdict::State::TimeLimit, passed, total};
    case check::Verdict::NotRun:
        break;
    }
    return {Verdict::State::NotChecked, 0, total};
}

} // namespace collection
