#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace check {

// The isolation the compiler and the pupil's program run in: bubblewrap, or why there is none.
struct Sandbox
{
    QString program; // bwrap's absolute path; empty when it is missing or cannot isolate here
    QString problem; // why there is none

    bool available() const { return !program.isEmpty(); }
};

// Where the check's private folder appears inside the sandbox.
inline constexpr char kSandboxFolder[] = "/proverka";

// bwrap looked up in the absolute folders of PATH and tried once: it is of use only where the
// system lets it make user namespaces.
Sandbox findSandbox(const QProcessEnvironment& environment);

// bwrap's arguments that run `program` with `arguments` in new user, PID, network, IPC and
// UTS namespaces, in a new session, dying with its parent, with a read-only view of the system
// and `folder` as the only writable place, seen inside as kSandboxFolder and its working
// folder. Nothing else of the file system is there: no home, no lesson folder.
QStringList sandboxArguments(const QString& folder, const QString& program,
                             const QStringList& arguments);

} // namespace check
