#include "EngineJudge.h"

#include "check/engine/CompilerLookup.h"
#include "check/engine/ProgramCheck.h"
#include "check/engine/Sandbox.h"
#include "content/LessonContent.h"
#include "content/TaskTests.h"

#include <QCryptographicHash>
#include <QEventLoop>

namespace collection {

namespace {

check::CheckResult runCheck(const check::CheckTools& tools, const QString& source,
                            const check::TaskCases& cases)
{
    check::ProgramCheck run(tools, source, cases, {}, check::CaseRun::EveryCase);
    check::CheckResult result;
    QEventLoop loop;
    QObject::connect(&run, &check::ProgramCheck::finished, &loop,
                     [&](const check::CheckResult& ended) {
                         result = ended;
                         loop.quit();
                     });
    run.start();
    if (run.stage() != check::ProgramCheck::Stage::Done)
        loop.exec();
    return result;
}

} // namespace

TaskTests lessonTests(const content::LessonContent& lesson)
{
    TaskTests tests;
    for (int task = 1; task < int(lesson.Uslowie_L.size()); ++task) {
        QList<check::TaskExample> further;
        for (const content::TaskTest& test : content::taskTests(task))
            further.append({test.input, test.expected});
        const QString sheet = lesson.Uslowie_L[task].items().join(QStringLiteral("\r\n"));
        if (const std::optional<check::TaskCases> cases = check::casesOf(sheet, further))
            tests[task] = *cases;
    }
    return tests;
}

EngineJudge::EngineJudge(TaskTests tests) : m_tests(std::move(tests))
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    m_tools = {check::findCompiler(environment).program, check::findSandbox(environment).program};
    // A change of the cases, the compiler or the isolation makes every kept verdict stale.
    QCryptographicHash hash(QCryptographicHash::Sha256);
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
    if (m_tools.compiler.isEmpty() || tests == m_tests.end() || tests->second.cases.isEmpty())
        return {Verdict::State::NotChecked, 0, 0};
    const int total = int(tests->second.cases.size());
    const check::CheckResult result = runCheck(m_tools, source, tests->second);
    const int passed = result.passedCases;
    switch (result.verdict) {
    case check::Verdict::Matches:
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
