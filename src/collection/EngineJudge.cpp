#include "EngineJudge.h"

#include "check/engine/CompilerLookup.h"
#include "check/engine/ProgramCheck.h"
#include "content/LessonContent.h"
#include "content/TaskTests.h"

#include <QCryptographicHash>
#include <QEventLoop>

namespace collection {

namespace {

check::CheckResult runOnce(const QString& compiler, const QString& source, const TestCase& test)
{
    check::ProgramCheck run(compiler, source, check::TaskExample{test.input, test.expected});
    check::CheckResult result;
    QEventLoop loop;
    QObject::connect(&run, &check::ProgramCheck::finished, &loop,
                     [&](const check::CheckResult& ended) {
                         result = ended;
                         loop.quit();
                     });
    run.start();
    loop.exec();
    return result;
}

} // namespace

TaskTests lessonTests(const content::LessonContent& lesson)
{
    TaskTests tests;
    for (int task = 1; task < int(lesson.Uslowie_L.size()); ++task) {
        const QString sheet = lesson.Uslowie_L[task].items().join(QStringLiteral("\r\n"));
        if (const std::optional<check::TaskExample> example = check::exampleIn(sheet))
            tests[task].append({example->input, example->expected});
        for (const content::TaskTest& test : content::taskTests(task))
            tests[task].append({test.input, test.expected});
    }
    return tests;
}

EngineJudge::EngineJudge(TaskTests tests)
    : m_tests(std::move(tests)),
      m_compiler(check::findCompiler(QProcessEnvironment::systemEnvironment()).program)
{
    // A change of the tests or of the compiler makes every kept verdict stale.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(m_compiler.toUtf8());
    for (const auto& [task, cases] : m_tests)
        for (const TestCase& test : cases)
            hash.addData((QString::number(task) + QLatin1Char('\0') + test.input +
                          QLatin1Char('\0') + test.expected + QLatin1Char('\0'))
                             .toUtf8());
    m_identity = QStringLiteral("example-check:") + QString::fromLatin1(hash.result().toHex());
}

Verdict EngineJudge::judge(int task, const QString& source)
{
    const auto tests = m_tests.find(task);
    if (m_compiler.isEmpty() || tests == m_tests.end() || tests->second.isEmpty())
        return {Verdict::State::NotChecked, 0, 0};
    Verdict verdict{Verdict::State::Ran, 0, int(tests->second.size())};
    for (const TestCase& test : tests->second) {
        const check::CheckResult result = runOnce(m_compiler, source, test);
        switch (result.verdict) {
        case check::Verdict::Matches:
            ++verdict.passed;
            break;
        case check::Verdict::Differs:
        case check::Verdict::Failed:
            break;
        case check::Verdict::NotCompiled:
            return {Verdict::State::NotCompiled, 0, verdict.total};
        case check::Verdict::TimeLimit:
            return {Verdict::State::TimeLimit, verdict.passed, verdict.total};
        case check::Verdict::NotRun:
            return {Verdict::State::NotChecked, 0, verdict.total};
        }
    }
    return verdict;
}

} // namespace collection
