/*
 * Resolves the C++ compiler for a check from a given environment instead of the lesson's own.
 * findCompiler takes CXX when it is set, and otherwise tries g++ and then clang++, each through
 * findProgram. findProgram accepts an absolute path only when it names an executable file, and
 * otherwise searches only PATH's absolute folders. A miss gives an empty program and a message for
 * the pupil.
 */
#include "CompilerLookup.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace check {

QString findProgram(const QString& name, const QProcessEnvironment& environment)
{
    if (QDir::isAbsolutePath(name)) {
        const QFileInfo file(name);
        return file.isFile() && file.isExecutable() ? name : QString();
    }
    QStringList folders;
    for (const QString& folder : environment.value(QStringLiteral("PATH"))
                                     .split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        // Relative and empty entries are dropped: PATH ":/usr/bin:bin" leaves only /usr/bin.
        if (QDir::isAbsolutePath(folder))
            folders.append(folder);
    }
    // With no folder at all findExecutable would search the lesson's own PATH.
    return folders.isEmpty() ? QString() : QStandardPaths::findExecutable(name, folders);
}

Compiler findCompiler(const QProcessEnvironment& environment)
{
    const QString chosen = environment.value(QStringLiteral("CXX")).trimmed();
    if (!chosen.isEmpty()) {
        // A bare name in CXX goes through the same PATH search. A CXX that is set but not found is
        // an error, not a reason to fall back to g++.
        const QString program = findProgram(chosen, environment);
        if (program.isEmpty())
            return {{},
                    QStringLiteral("Компилаторът „%1“, посочен в променливата CXX, не е намерен.")
                        .arg(chosen)};
        return {program, {}};
    }
    for (const QString& name : {QStringLiteral("g++"), QStringLiteral("clang++")}) {
        if (QString program = findProgram(name, environment); !program.isEmpty())
            return {program, {}};
    }
    return {{},
            QStringLiteral("Няма компилатор на C++ (g++ или clang++), затова програмата не може "
                           "да се провери. Инсталирайте g++, например с пакета build-essential.")};
}

} // namespace check
