#include "Sandbox.h"

#include "ChildLimits.h"
#include "CompilerLookup.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace check {

namespace {

// The folders of the system the compiler and the program need, read-only. On a merged /usr
// the top-level ones are links into it, and stay links inside.
void addSystem(QStringList& arguments)
{
    arguments << QStringLiteral("--ro-bind") << QStringLiteral("/usr") << QStringLiteral("/usr");
    for (const char* top : {"/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32"}) {
        const QString path = QString::fromLatin1(top);
        const QFileInfo entry(path);
        if (entry.isSymLink())
            arguments << QStringLiteral("--symlink") << entry.symLinkTarget() << path;
        else if (entry.isDir())
            arguments << QStringLiteral("--ro-bind") << path << path;
    }
    // The dynamic linker's cache and the alternatives that name the compiler; nothing else of /etc.
    for (const char* file :
         {"/etc/ld.so.cache", "/etc/ld.so.conf", "/etc/ld.so.conf.d", "/etc/alternatives"})
        arguments << QStringLiteral("--ro-bind-try") << QString::fromLatin1(file)
                  << QString::fromLatin1(file);
}

} // namespace

QStringList sandboxArguments(const QString& folder, const QString& program,
                             const QStringList& arguments)
{
    const QString inside = QString::fromLatin1(kSandboxFolder);
    QStringList result{QStringLiteral("--unshare-user"),    QStringLiteral("--unshare-pid"),
                       QStringLiteral("--unshare-net"),     QStringLiteral("--unshare-ipc"),
                       QStringLiteral("--unshare-uts"),     QStringLiteral("--unshare-cgroup-try"),
                       QStringLiteral("--die-with-parent"), QStringLiteral("--new-session")};
    addSystem(result);
    // A compiler installed outside /usr is seen where it lies, read-only.
    const QFileInfo programFile(program);
    const QString programFolder = programFile.canonicalPath();
    if (!program.startsWith(inside) && programFile.exists() &&
        !programFolder.startsWith(QStringLiteral("/usr/")))
        result << QStringLiteral("--ro-bind") << programFolder << programFolder;
    result << QStringLiteral("--proc") << QStringLiteral("/proc") << QStringLiteral("--dev")
           << QStringLiteral("/dev") << QStringLiteral("--bind") << folder << inside
           << QStringLiteral("--chdir") << inside << QStringLiteral("--clearenv")
           << QStringLiteral("--setenv") << QStringLiteral("PATH")
           << QStringLiteral("/usr/bin:/bin") << QStringLiteral("--setenv")
           << QStringLiteral("TMPDIR") << inside << QStringLiteral("--setenv")
           << QStringLiteral("LANG") << QStringLiteral("C.UTF-8") << QStringLiteral("--") << program
           << arguments;
    return result;
}

Sandbox findSandbox(const QProcessEnvironment& environment)
{
    const QString bwrap = findProgram(QStringLiteral("bwrap"), environment);
    if (bwrap.isEmpty())
        return {{}, QStringLiteral("Няма bubblewrap (bwrap).")};
    // The system may forbid user namespaces; one run of /bin/true tells.
    QProcess trial;
    confineChild(trial, {});
    trial.setProcessChannelMode(QProcess::MergedChannels);
    trial.start(bwrap, sandboxArguments(QDir::tempPath(), QStringLiteral("/bin/true"), {}));
    const bool ran = trial.waitForFinished(10000) && trial.exitStatus() == QProcess::NormalExit &&
                     trial.exitCode() == 0;
    if (!ran) {
        trial.kill();
        trial.waitForFinished(1000);
        return {{},
                QStringLiteral("bubblewrap не може да създаде изолирана среда тук: %1")
                    .arg(QString::fromLocal8Bit(trial.readAll()).trimmed())};
    }
    return {bwrap, {}};
}

} // namespace check
