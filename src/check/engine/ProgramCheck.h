#pragma once

#include "CheckResult.h"
#include "ChildLimits.h"
#include "TaskExample.h"

#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <optional>

namespace check {

// The guard around a pupil's program: how long and with how much memory the compiler may
// work, and how long the program may take and how much it may use.
struct CheckLimits
{
    int compileSeconds = 30;
    qint64 compileMemoryBytes = qint64(1024) * 1024 * 1024;
    int cpuSeconds = 2;
    int wallSeconds = 5;
    qint64 memoryBytes = qint64(256) * 1024 * 1024;
    qint64 outputBytes = 64 * 1024;
    int processes = 64; // beyond those its user already runs
};

// How far a check goes: the pupil's check stops at the first case the program fails; a
// teacher's count of the cases a program passes runs every case, except after one that ran
// out of time (a program that loops forever would cost the whole limit on every case).
enum class CaseRun { UntilFirstFailure, EveryCase };

// The programs a check runs: the compiler, and bwrap, which isolates it and the pupil's
// program; without bwrap both run under the limits alone.
struct CheckTools
{
    QString compiler;
    QString sandbox;
};

// One check of a program on a task's cases: writes the source into a private temporary
// folder, compiles it there once and runs it with each case's input in turn until one fails,
// each process in a group of its own under the limits, all without blocking the event loop.
// It reports its stages and, once, its result. Everything it made goes with it.
class ProgramCheck : public QObject
{
    Q_OBJECT

public:
    enum class Stage { Waiting, Compiling, Running, Done };

    ProgramCheck(CheckTools tools, QString source, TaskCases cases, CheckLimits limits = {},
                 CaseRun caseRun = CaseRun::UntilFirstFailure, QObject* parent = nullptr);
    // Kills whatever still runs.
    ~ProgramCheck() override;

    void start();
    // Stops the check: whatever runs is killed, nothing more is reported, and the check
    // deletes itself, with its folder, once its processes are gone.
    void cancel();

    Stage stage() const { return m_stage; }

signals:
    void stageChanged(check::ProgramCheck::Stage stage);
    void finished(const check::CheckResult& result);

private:
    void startConfined(QProcess& process, const QString& program, const QStringList& arguments,
                       const ChildLimits& limits);
    void compile();
    void compilerEnded(int exitCode, QProcess::ExitStatus status);
    void runCase();
    void readOutput();
    void programEnded(int exitCode, QProcess::ExitStatus status);
    void startFailed(QProcess& process, QProcess::ProcessError error);
    CheckResult judge(int exitCode, QProcess::ExitStatus status) const;
    CheckResult resultOf(Verdict verdict, const QString& detail = {}) const;
    void setStage(Stage stage);
    void finish(CheckResult result);
    void stopRunning();

    const CheckTools m_tools;
    const QString m_source;
    const TaskCases m_cases;
    const CheckLimits m_limits;
    const CaseRun m_caseRun;
    Stage m_stage = Stage::Waiting;
    bool m_cancelled = false;
    bool m_timedOut = false;
    bool m_outputCut = false;
    qsizetype m_case = 0; // the case that runs, from 0
    int m_passed = 0;     // the cases the program has passed so far
    std::optional<CheckResult> m_firstFailure;
    qint64 m_leader = 0; // the running program's process id, which leads its group
    qint64 m_processCap = 0;
    QByteArray m_messages;
    QByteArray m_output;
    QTimer m_deadline;
    // The processes go before the folder they work in.
    std::unique_ptr<QTemporaryDir> m_folder;
    QProcess m_compilerProcess;
    QProcess m_program;
};

// Runs a check to its end in an event loop of its own, for a caller with no loop of its own
// to come back to (the command line, a worker thread), and gives its result.
CheckResult checkToEnd(const CheckTools& tools, const QString& source, const TaskCases& cases,
                       CaseRun caseRun = CaseRun::UntilFirstFailure);

} // namespace check
