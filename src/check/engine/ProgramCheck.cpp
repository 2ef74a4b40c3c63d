#include "ProgramCheck.h"

#include "ChildLimits.h"
#include "OutputWords.h"

#include <QDir>
#include <QSaveFile>

#include <csignal>

namespace check {

namespace {

const QString kSourceName = QStringLiteral("program.cpp");
const QString kProgramName = QStringLiteral("program");

// Appends what the process has to say, keeping at most `cap` bytes; returns whether more came.
bool appendCapped(QByteArray& kept, const QByteArray& more, qint64 cap)
{
    const qint64 room = cap - kept.size();
    kept.append(more.left(std::max<qint64>(room, 0)));
    return more.size() > room;
}

CheckResult notRun(const QString& detail)
{
    CheckResult result;
    result.detail = detail;
    return result;
}

CheckResult notCompiled(const QByteArray& messages, const QString& detail = {})
{
    CheckResult result;
    result.verdict = Verdict::NotCompiled;
    result.compilerMessages = QString::fromLocal8Bit(messages);
    result.detail = detail;
    return result;
}

} // namespace

ProgramCheck::ProgramCheck(QString compiler, QString source, TaskExample example,
                           CheckLimits limits, QObject* parent)
    : QObject(parent), m_compiler(std::move(compiler)), m_source(std::move(source)),
      m_example(std::move(example)), m_limits(limits)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        m_timedOut = true;
        stopRunning();
    });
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
    m_folder = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                               QStringLiteral("/elektronen-urok-proverka-XXXXXX"));
    if (!m_folder->isValid()) {
        finish(notRun(QStringLiteral("Не може да се създаде временна папка: %1")
                          .arg(m_folder->errorString())));
        return;
    }
    QSaveFile file(m_folder->filePath(kSourceName));
    QString source = m_source;
    source.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!file.open(QIODevice::WriteOnly) || file.write(source.toUtf8()) < 0 || !file.commit()) {
        finish(notRun(QStringLiteral("Програмата не може да се запише във временната папка: %1")
                          .arg(file.errorString())));
        return;
    }
    compile();
}

void ProgramCheck::compile()
{
    setStage(Stage::Compiling);
    m_compilerProcess.setWorkingDirectory(m_folder->path());
    m_compilerProcess.setProcessChannelMode(QProcess::MergedChannels);
    m_compilerProcess.setStandardInputFile(QProcess::nullDevice());
    confineChild(m_compilerProcess, {});
    connect(&m_compilerProcess, &QProcess::readyRead, this, [this] {
        appendCapped(m_messages, m_compilerProcess.readAll(), m_limits.outputBytes);
    });
    connect(&m_compilerProcess, &QProcess::finished, this, &ProgramCheck::compilerEnded);
    connect(&m_compilerProcess, &QProcess::errorOccurred, this,
            [this](QProcess::ProcessError error) { startFailed(m_compilerProcess, error); });
    m_deadline.start(m_limits.compileSeconds * 1000);
    m_compilerProcess.start(m_compiler, {QStringLiteral("-std=c++17"), QStringLiteral("-Wall"),
                                         QStringLiteral("-Wextra"), QStringLiteral("-O0"),
                                         QStringLiteral("-o"), kProgramName, kSourceName});
}

void ProgramCheck::compilerEnded(int exitCode, QProcess::ExitStatus status)
{
    m_deadline.stop();
    if (m_cancelled)
        return;
    appendCapped(m_messages, m_compilerProcess.readAll(), m_limits.outputBytes);
    if (m_timedOut) {
        finish(
            notCompiled(m_messages, QStringLiteral("Компилирането трае повече от %1 s и е спряно.")
                                        .arg(m_limits.compileSeconds)));
        return;
    }
    // The pupil's program is "program.cpp"; the private folder's path is only noise.
    m_messages.replace((m_folder->path() + QLatin1Char('/')).toLocal8Bit(), QByteArray());
    if (status != QProcess::NormalExit || exitCode != 0) {
        finish(notCompiled(m_messages));
        return;
    }
    run();
}

void ProgramCheck::run()
{
    setStage(Stage::Running);
    m_program.setWorkingDirectory(m_folder->path());
    // Only what the program prints on its standard output is compared.
    m_program.setStandardErrorFile(QProcess::nullDevice());
    confineChild(m_program, {m_limits.cpuSeconds, m_limits.memoryBytes, m_limits.outputBytes});
    connect(&m_program, &QProcess::started, this, [this] {
        m_leader = m_program.processId();
        m_program.write((m_example.input + QLatin1Char('\n')).toUtf8());
        m_program.closeWriteChannel();
        m_deadline.start(m_limits.wallSeconds * 1000);
    });
    connect(&m_program, &QProcess::readyReadStandardOutput, this, &ProgramCheck::readOutput);
    connect(&m_program, &QProcess::finished, this, &ProgramCheck::programEnded);
    connect(&m_program, &QProcess::errorOccurred, this,
            [this](QProcess::ProcessError error) { startFailed(m_program, error); });
    m_program.start(m_folder->filePath(kProgramName), {});
}

void ProgramCheck::readOutput()
{
    const QByteArray more = m_program.readAllStandardOutput();
    if (m_outputCut)
        return;
    if (appendCapped(m_output, more, m_limits.outputBytes)) {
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
    readOutput();
    finish(judge(exitCode, status));
}

CheckResult ProgramCheck::judge(int exitCode, QProcess::ExitStatus status) const
{
    CheckResult result;
    result.output = QString::fromUtf8(m_output);
    result.outputCut = m_outputCut;
    result.compilerMessages = QString::fromLocal8Bit(m_messages);
    // A program killed by a signal has the signal as its exit code.
    const bool crashed = status == QProcess::CrashExit;
    if (m_timedOut || (crashed && (exitCode == SIGXCPU || exitCode == SIGKILL) && !m_outputCut)) {
        result.verdict = Verdict::TimeLimit;
        result.detail = QStringLiteral("Позволени са %1 s процесорно време и %2 s общо.")
                            .arg(m_limits.cpuSeconds)
                            .arg(m_limits.wallSeconds);
    } else if (m_outputCut) {
        result.verdict = Verdict::Differs;
        result.detail = QStringLiteral("Програмата изведе повече от %1 KiB и е спряна.")
                            .arg(m_limits.outputBytes / 1024);
    } else if (crashed) {
        result.verdict = Verdict::Failed;
        result.exitCode = 128 + exitCode;
        result.detail = signalMeaning(exitCode, m_limits.memoryBytes);
    } else if (exitCode != 0) {
        result.verdict = Verdict::Failed;
        result.exitCode = exitCode;
    } else {
        result.verdict =
            sameWords(result.output, m_example.expected) ? Verdict::Matches : Verdict::Differs;
    }
    return result;
}

void ProgramCheck::startFailed(QProcess& process, QProcess::ProcessError error)
{
    if (error != QProcess::FailedToStart || m_cancelled)
        return;
    m_deadline.stop();
    finish(notRun(QStringLiteral("„%1“ не може да се стартира: %2")
                      .arg(QDir::toNativeSeparators(process.program()), process.errorString())));
}

void ProgramCheck::setStage(Stage stage)
{
    m_stage = stage;
    emit stageChanged(stage);
}

void ProgramCheck::finish(CheckResult result)
{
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
    if (m_cancelled)
        return;
    m_cancelled = true;
    m_deadline.stop();
    stopRunning();
    for (QProcess* process : {&m_compilerProcess, &m_program}) {
        if (process->state() != QProcess::NotRunning) {
            connect(process, &QProcess::finished, this, &QObject::deleteLater);
            return;
        }
    }
    deleteLater();
}

} // namespace check
