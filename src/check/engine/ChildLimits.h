#pragma once

#include <QtGlobal>

class QProcess;
class QString;

namespace check {

// Limits set on a child process before its program starts; 0 leaves a limit as inherited.
struct ChildLimits
{
    int cpuSeconds = 0;
    qint64 memoryBytes = 0;
    qint64 fileBytes = 0;
    // How many processes and threads the user the child runs as may have at once, its own
    // ones counted in; see processCap.
    qint64 processes = 0;
};

// Makes the program that `process` starts lead a process group of its own (so that
// killGroup reaches whatever it starts), inherit no file descriptor beyond the standard three,
// die with the lesson, and run within the limits. A lesson that runs as root starts it as the
// user "nobody" instead: the kernel caps no process count of root's, and a pupil's program
// must never hold root's rights. Call before QProcess::start.
void confineChild(QProcess& process, const ChildLimits& limits);

// Gives a file or folder that a confined child must write or read to the user it runs as;
// nothing to do unless the lesson runs as root. Returns whether the child can use it: as
// "nobody" it must also be let through every folder above.
bool handOver(const QString& path);

// A process cap that leaves a confined child `room` more processes than its user runs now:
// the kernel counts every process of the user against the cap, the lesson's own among them.
qint64 processCap(qint64 room);

// Kills, at once, the process group that a program started by confineChild leads: the
// program and whatever it started. `leader` is the program's process id, 0 for none.
void killGroup(qint64 leader);

} // namespace check
