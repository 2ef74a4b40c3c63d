#pragma once

#include <QtGlobal>

class QProcess;

namespace check {

// Limits set on a child process before its program starts; 0 leaves a limit as inherited.
struct ChildLimits
{
    int cpuSeconds = 0;
    qint64 memoryBytes = 0;
    qint64 fileBytes = 0;
};

// Makes the program that `process` starts lead a process group of its own (so that
// killGroup reaches whatever it starts), inherit no file descriptor beyond the standard three,
// die with the lesson, and run within the limits. Call before QProcess::start.
void confineChild(QProcess& process, const ChildLimits& limits);

// Kills, at once, the process group that a program started by confineChild leads: the
// program and whatever it started. `leader` is the program's process id, 0 for none.
void killGroup(qint64 leader);

} // namespace check
