/*
 * Drives one check through its stages, moved on by process signals. start writes the source into a
 * temporary folder and hands it over, compile runs the confined compiler, and compilerEnded either
 * ends with NotCompiled or starts the first case. Each programEnded judges one case and then
 * starts the next or finishes. One single-shot timer is the deadline, first for the compiler and
 * then for each case. stopRunning kills process groups when that timer fires or the output
 * overflows, m_cancelled silences every later handler, and finish is the only place that sets Done
 * and emits the result.
 */
#include "ProgramCheck.h"

#include "CompilerMessages.h"
#include "OutputWords.h"
#include "Sandbox.h"
#include "core/TextFile.h"

#include <QDir>
#include <QEventLoop>

#include <csignal>

namespace check {

namespace {

const QString kSourceName = QStringLiteral("program.cpp");
const QString kProgramName = QStringLiteral("program");

// Appends what the process has to say, keeping at most `cap` bytes; returns whether more came.
bool appendCapped(QByteArray& kept, const QByteArray& more, qint64 cap)
{
    // room goes negative once kept holds more than cap, and the clamp to 0 then appends nothing.
    // With cap 10, kept 8 and 5 more bytes, 2 are appended and it returns true.
    const qint64 room = cap - kept.size();
    kept.append(more.left(std::max<qint64>(room, 0)));
    return more.size() > room;
}

} // namespace

ProgramCheck::ProgramCheck(CheckTools tools, QString source, TaskCases cases, CheckLimits limits,
                           CaseRun caseRun, QObject* parent)
    : QObject(parent), m_tools(std::move(tools)), m_source(std::move(source)),
      m_cases(std::move(cases)), m_limits(limits), m_caseRun(caseRun)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        // Set before the kill so that the finished handler that follows reports a timeout, not a
        // crash.
        m_timedOut = true;
        stopRunning();
    });

    // The compiler's errors and warnings end up in one stream, which becomes the messages. Input
    // from the null device keeps it from waiting on a terminal.
    m_compilerProcess.setProcessChannelMode(QProcess::MergedChannels);
    m_compilerProcess.setStandardInputFile(QProcess::nullDevice());
    connect(&m_compilerProcess, &QProcess::readyRead, this, [this] {
        // Compiler output past the cap is dropped, but the compilation goes on.
        appendCapped(m_messages, m_compilerProcess.readAll(), m_limits.outputBytes);
    });
    connect(&m_compilerProcess, &QProcess::finished, this, &ProgramCheck::compilerEnded);
    connect(&m_compilerProcess, &QProcess::errorOccurred, this,
            [this](QProcess::ProcessError error) { startFailed(m_compilerProcess, error); });

    // Only what the program prints on its standard output is compared.
    m_program.setStandardErrorFile(QProcess::nullDevice());
    connect(&m_program, &QProcess::started, this, [this] {
        // Taken now because programEnded still needs it for killGroup, and QProcess gives 0 once
        // the process has ended.
        m_leader = m_program.processId();
        // The input goes in only after the start, with a closing newline so that a line read ends.
        // Closing the channel gives the program end of file, and the wall clock starts from here.
        m_program.write((m_cases.cases[m_case].input + QLatin1Char('\n')).toUtf8());
        m_program.closeWriteChannel();
        m_deadline.start(m_limits.wallSeconds * 1000);
    });
    connect(&m_program, &QProcess::readyReadStandardOutput, this, &ProgramCheck::readOutput);
    connect(&m_program, &QProcess::finished, this, &ProgramCheck::programEnded);
    connect(&m_program, &QProcess::errorOccurred, this,
            [this](QProcess::ProcessError error) { startFailed(m_program, error); });
}

ProgramCheck::~ProgramCheck()
{
    stopRunning();
    // Killed, they end at once; waiting here spares QProcess a warning and leaves no zombie.
    for (QProcess* process : {&m_compilerProcess, &m_program})
        process->waitForFinished(1000);
}

void ProgramCheck::start()
{
    if (m_cases.cases.isEmpty()) {
        finish(resultOf(Verdict::NotRun, QStringLiteral("Задачата няма пример.")));
        return;
    }
    // QTemporaryDir fills the XXXXXX with a unique suffix and removes the folder when m_folder is
    // destroyed.
    m_folder = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                               QStringLiteral("/elektronen-urok-proverka-XXXXXX"));
    if (!m_folder->isValid()) {
        finish(resultOf(Verdict::NotRun, QStringLiteral("Не може да се създаде временна папка: %1")
                                             .arg(m_folder->errorString())));
        return;
    }
    QString source = m_source;
    source.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString sourcePath = m_folder->filePath(kSourceName);
    // A source cut short by a full disk would be judged as the pupil's mistake.
    if (const auto failure = core::writeFileAtomically(sourcePath, source.toUtf8())) {
        finish(resultOf(Verdict::NotRun,
                        QStringLiteral("Програмата не може да се запише във временната папка: %1")
                            .arg(*failure)));
        return;
    }
    // Both the folder and the file must be usable by the child's user. Otherwise the check ends
    // before anything runs.
    if (!handOver(m_folder->path()) || !handOver(sourcePath)) {
        finish(resultOf(Verdict::NotRun,
                        QStringLiteral("Временната папка „%1“ не е достъпна за потребителя "
                                       "nobody, с чиито права се проверява програмата.")
                            .arg(QDir::toNativeSeparators(m_folder->path()))));
        return;
    }
    compile();
}

void ProgramCheck::startConfined(QProcess& process, const QString& program,
                                 const QStringList& arguments, const ChildLimits& limits)
{
    // The relative names program.cpp and program resolve in this folder.
    process.setWorkingDirectory(m_folder->path());
    confineChild(process, limits);
    if (m_tools.sandbox.isEmpty())
        process.start(program, arguments);
    else
        process.start(m_tools.sandbox, sandboxArguments(m_folder->path(), program, arguments));
}

void ProgramCheck::compile()
{
    setStage(Stage::Compiling);
    // Counted once: the user's processes hardly change between the cases.
    m_processCap = processCap(m_limits.processes);
    // compileSeconds serves both as this wall-clock deadline and as the compiler's CPU limit.
    m_deadline.start(m_limits.compileSeconds * 1000);
    // The compiled file's size is limited by compileMemoryBytes, passed as both the memory and the
    // file limit.
    startConfined(m_compilerProcess, m_tools.compiler,
                  {QStringLiteral("-std=c++17"), QStringLiteral("-Wall"), QStringLiteral("-Wextra"),
                   QStringLiteral("-O0"), QStringLiteral("-fno-diagnostics-color"),
                   QStringLiteral("-o"), kProgramName, kSourceName},
                  {m_limits.compileSeconds, m_limits.compileMemoryBytes,
                   m_limits.compileMemoryBytes, m_processCap});
}

void ProgramCheck::compilerEnded(int exitCode, QProcess::ExitStatus status)
{
    // Stopped first so that a late deadline cannot set m_timedOut or kill the next case.
    m_deadline.stop();
    if (m_cancelled)
        return;
    // Takes what arrived after the last readyRead, still within the cap.
    appendCapped(m_messages, m_compilerProcess.readAll(), m_limits.outputBytes);
    // The pupil's program is "program.cpp"; the private folder's path is only noise.
    m_messages.replace((m_folder->path() + QLatin1Char('/')).toLocal8Bit(), QByteArray());
    // Inside the sandbox "/proverka/program.cpp:3:5: error" thus becomes "program.cpp:3:5: error",
    // the form readableMessages looks for.
    m_messages.replace(QByteArray(kSandboxFolder).append('/'), QByteArray());
    // A kill by the limits is reported with the limits, not as the pupil's error. The defaults
    // read 30 s and 1073741824 / 1048576 = 1024 MiB.
    if (m_timedOut || status != QProcess::NormalExit) {
        finish(resultOf(Verdict::NotCompiled,
                        QStringLiteral("Компилаторът е спрян: може да работи до %1 s и с до "
                                       "%2 MiB памет.")
                            .arg(m_limits.compileSeconds)
                            .arg(m_limits.compileMemoryBytes / (1024 * 1024))));
        return;
    }
    if (exitCode != 0) {
        finish(resultOf(Verdict::NotCompiled));
        return;
    }
    runCase();
}

void ProgramCheck::runCase()
{
    setStage(Stage::Running);
    // The same members serve every case; a stale m_timedOut or m_outputCut would fail a case that
    // ran fine.
    m_output.clear();
    m_outputCut = false;
    m_timedOut = false;
    // 0 makes killGroup do nothing if the program ends before it ever started.
    m_leader = 0;
    // Inside the sandbox the folder is seen as kSandboxFolder, so the binary is named by that
    // path.
    const QString program = m_tools.sandbox.isEmpty() ? m_folder->filePath(kProgramName)
                                                      : QString::fromLatin1(kSandboxFolder) +
                                                            QLatin1Char('/') + kProgramName;
    // The output limit is also the file-size limit, and the process cap counted before compiling
    // is reused.
    startConfined(m_program, program, {},
                  {m_limits.cpuSeconds, m_limits.memoryBytes, m_limits.outputBytes, m_processCap});
}

void ProgramCheck::readOutput()
{
    // Read even after the cut, so that QProcess's buffer does not keep growing while the kill
    // takes effect.
    const QByteArray more = m_program.readAllStandardOutput();
    if (m_outputCut)
        return;
    if (appendCapped(m_output, more, m_limits.outputBytes)) {
        // The flag makes judge report the overflow instead of taking the SIGKILL that follows as a
        // time limit.
        m_outputCut = true;
        stopRunning();
    }
}

void ProgramCheck::programEnded(int exitCode, QProcess::ExitStatus status)
{
    m_deadline.stop();
    // Whatever the program started goes with it.
    killGroup(m_leader);
    if (m_cancelled)
        return;
    // Collects output that came together with the end.
    readOutput();
    const CheckResult result = judge(exitCode, status);
    if (result.verdict == Verdict::Matches)
        ++m_passed;
    else if (!m_firstFailure)
        m_firstFailure = result;
    // UntilFirstFailure goes on only after a pass; EveryCase goes on after any verdict but
    // TimeLimit. With EveryCase and three cases where only case 2 differs, case 3 still runs, and
    // the result is case 2's with passedCases 2.
    const bool goOn = result.verdict == Verdict::Matches ||
                      (m_caseRun == CaseRun::EveryCase && result.verdict != Verdict::TimeLimit);
    if (goOn && m_case + 1 < m_cases.cases.size()) {
        ++m_case;
        runCase();
        return;
    }
    // The result tells of the first case the program failed, if any.
    finish(m_firstFailure.value_or(result));
}

CheckResult ProgramCheck::judge(int exitCode, QProcess::ExitStatus status) const
{
    // Starts as Matches and takes the first verdict that applies, in this order: time, overflow,
    // signal, exit code, output.
    CheckResult result = resultOf(Verdict::Matches);
    result.output = QString::fromUtf8(m_output);
    result.outputCut = m_outputCut;
    // A program killed by a signal has the signal as its exit code.
    const bool crashed = status == QProcess::CrashExit;
    // Inside the sandbox the program's own exit code comes through bwrap; a signal that ends
    // it comes as 128 + the signal, as a shell says.
    const bool signalled = !m_tools.sandbox.isEmpty() && exitCode > 128 && exitCode < 128 + 65;
    // In the sandbox, exit code 137 gives signal 9. The range 129 to 192 maps to signals 1 to 64.
    const int signal = crashed ? exitCode : signalled ? exitCode - 128 : 0;
    // SIGKILL counts as running out of time unless readOutput's cut caused it.
    if (m_timedOut || ((signal == SIGXCPU || signal == SIGKILL) && !m_outputCut)) {
        result.verdict = Verdict::TimeLimit;
        result.detail = QStringLiteral("Позволени са %1 s процесорно време и %2 s общо.")
                            .arg(m_limits.cpuSeconds)
                            .arg(m_limits.wallSeconds);
    } else if (m_outputCut) {
        result.verdict = Verdict::Differs;
        result.detail = QStringLiteral("Програмата изведе повече от %1 KiB и е спряна.")
                            .arg(m_limits.outputBytes / 1024);
    } else if (signal != 0) {
        result.verdict = Verdict::Failed;
        // Reported shell-style as 128 plus the signal, with or without the sandbox.
        result.exitCode = 128 + signal;
        result.detail = signalMeaning(signal, m_limits.memoryBytes);
    } else if (exitCode != 0) {
        result.verdict = Verdict::Failed;
        result.exitCode = exitCode;
    } else {
        // Only a clean exit reaches the comparison; resultOf filled result.expected from the
        // running case.
        const OutputComparison comparison =
            compareOutput(result.output, result.expected, m_cases.decimals);
        switch (comparison.match) {
        case OutputMatch::Same:
            break;
        case OutputMatch::OtherDecimals:
            result.verdict = Verdict::OtherDecimals;
            result.decimals = m_cases.decimals;
            break;
        case OutputMatch::ExtraBefore:
            result.verdict = Verdict::ExtraText;
            result.extraText = comparison.extraText;
            break;
        case OutputMatch::Differs:
            result.verdict = Verdict::Differs;
            break;
        }
    }
    return result;
}

CheckResult ProgramCheck::resultOf(Verdict verdict, const QString& detail) const
{
    CheckResult result;
    result.verdict = verdict;
    result.detail = detail;
    // isolated tells whether bwrap ran the compiler and the program.
    result.isolated = !m_tools.sandbox.isEmpty();
    result.caseCount = int(m_cases.cases.size());
    result.compilerMessages = readableMessages(QString::fromLocal8Bit(m_messages));
    // Case fields are filled only while running, so a compile failure names no case; caseNumber
    // counts from 1.
    if (m_stage == Stage::Running) {
        result.caseNumber = int(m_case) + 1;
        result.input = m_cases.cases[m_case].input;
        result.expected = m_cases.cases[m_case].expected;
    }
    return result;
}

void ProgramCheck::startFailed(QProcess& process, QProcess::ProcessError error)
{
    // A crash or kill arrives through finished and is judged there; only a failed start ends the
    // check here.
    if (error != QProcess::FailedToStart || m_cancelled)
        return;
    // The compile deadline is already running when the compiler fails to start.
    m_deadline.stop();
    finish(resultOf(Verdict::NotRun,
                    QStringLiteral("„%1“ не може да се стартира: %2")
                        .arg(QDir::toNativeSeparators(process.program()), process.errorString())));
}

void ProgramCheck::setStage(Stage stage)
{
    m_stage = stage;
    emit stageChanged(stage);
}

void ProgramCheck::finish(CheckResult result)
{
    // Every result, NotRun ones too, carries the cases passed so far.
    result.passedCases = m_passed;
    setStage(Stage::Done);
    emit finished(result);
}

void ProgramCheck::stopRunning()
{
    for (QProcess* process : {&m_compilerProcess, &m_program}) {
        if (process->state() != QProcess::NotRunning) {
            killGroup(process->processId());
            // The group may not exist yet while the process is still starting.
            process->kill();
        }
    }
}

void ProgramCheck::cancel()
{
    // A second cancel would connect deleteLater once more.
    if (m_cancelled)
        return;
    m_cancelled = true;
    m_deadline.stop();
    stopRunning();
    // Deletion waits for a still running process to end, so the folder outlives it.
    for (QProcess* process : {&m_compilerProcess, &m_program}) {
        if (process->state() != QProcess::NotRunning) {
            connect(process, &QProcess::finished, this, &QObject::deleteLater);
            return;
        }
    }
    // With nothing running, the event loop deletes the check later.
    deleteLater();
}

CheckResult checkToEnd(const CheckTools& tools, const QString& source, const TaskCases& cases,
                       CaseRun caseRun)
{
    // Runs with the default CheckLimits.
    ProgramCheck run(tools, source, cases, {}, caseRun);
    CheckResult result;
    QEventLoop loop;
    QObject::connect(&run, &ProgramCheck::finished, &loop, [&](const CheckResult& ended) {
        result = ended;
        loop.quit();
    });
    run.start();
    // start can finish at once, for example with no case or no folder, and emit finished before
    // the loop runs. Then quit comes too early, and exec would wait forever.
    if (run.stage() != ProgramCheck::Stage::Done)
        loop.exec();
    return result;
}

} // namespace check
