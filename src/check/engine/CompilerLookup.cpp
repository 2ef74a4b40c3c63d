#include "CompilerLookup.h"

#include <QDir>
#include <QFileInfo>

namespace check {

namespace {

bool isProgram(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && file.isExecutable();
}

QString inFolders(const QString& name, const QStringList& folders)
{
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (isProgram(path))
            return QFileInfo(path).absoluteFilePath();
    }
    return {};
}

QStringList absoluteFolders(const QString& path)
{
    QStringList folders;
    for (const QString& folder : path.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder))
            folders.append(folder);
    }
    return folders;
}

} // namespace

Compiler findCompiler(const QProcessEnvironment& environment)
{
    const QStringList folders = absoluteFolders(environment.value(QStringLiteral("PATH")));
    const QString chosen = environment.value(QStringLiteral("CXX")).trimmed();
    if (!chosen.isEmpty()) {
        const QString program = QDir::isAbsolutePath(chosen)
                                    ? (isProgram(chosen) ? chosen : QString())
                                    : inFolders(chosen, folders);
        if (program.isEmpty())
            return {{},
                    QStringLiteral("Компилаторът „%1“, посочен в променливата CXX, не е намерен.")
                        .arg(chosen)};
        return {program, {}};
    }
    for (const QString& name : {QStringLiteral("g++"), QStringLiteral("clang++")}) {
        if (QString program = inFolders(name, folders); !program.isEmpty())
            return {program, {}};
    }
    return {{},
            QStringLiteral("Няма компилатор на C++ (g++ или clang++), затова програмата не може "
                           "да се провери. Инсталирайте g++, например с пакета build-essential.")};
}

} // namespace check
