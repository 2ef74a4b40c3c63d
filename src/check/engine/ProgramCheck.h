#pragma once

#include "CheckResult.h"
#include "TaskExample.h"

#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

namespace check {

// The guard around a pupil's program: how long the compiler and the program may take and how
// much the program may use.
struct CheckLimits
{
    int compileSeconds = 30;
    int cpuSeconds = 2;
    int wallSeconds = 5;
    qint64 memoryBytes = qint64(256) * 1024 * 1024;
    qint64 outputBytes = 64 * 1024;
};

// One check of a program on a task's example: writes the source into a private temporary
// folder, compiles it there and runs it with the example's input, each process in a group of
// its own under the limits, all without blocking the event loop. It reports its stages and,
// once, its result. Everything it made goes with it.
class ProgramCheck : public QObject
{
    Q_OBJECT

public:
    enum class Stage { Waiting, Compiling, Running, Done };

    ProgramCheck(QString compiler, QString source, TaskExample example, CheckLimits limits = {},
                 QObject* parent = nullptr);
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
    void compile();
    void compilerEnded(int exitCode, QProcess::ExitStatus status);
    void run();
    void readOutput();
    void programEnded(int exitCode, QProcess::ExitStatus status);
    void startFailed(QProcess& process, QProcess::ProcessError error);
    CheckResult judge(int exitCode, QProcess::ExitStatus status) const;
    void setStage(Stage stage);
    void finish(CheckResult result);
    void stopRunning();

    const QString m_compiler;
    const QString m_source;
    const TaskExample m_example;
    const CheckLimits m_limits;
    Stage m_stage = Stage::Waiting;
    bool m_cancelled = false;
    bool m_timedOut = false;
    bool m_outputCut = false;
    qint64 m_leader = 0; // the running program's process id, which leads its group
    QByteArray m_messages;
    QByteArray m_output;
    QTimer m_deadline;
    // The processes go before the folder they work in.
    std::unique_ptr<QTemporaryDir> m_folder;
    QProcess m_compilerProcess;
    QProcess m_program;
};

} // namespace check
