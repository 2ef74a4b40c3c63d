#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace check {

// The C++ compiler a check uses, or why there is none.
struct Compiler
{
    QString program; // absolute path; empty when none was found
    QString problem; // why none was found, for the pupil

    bool found() const { return !program.isEmpty(); }
};

// The compiler named by CXX when it is set, otherwise g++ and then clang++, looked up only in
// the absolute folders of PATH: an empty or relative entry would mean the lesson folder, where
// anybody may put a program of that name.
Compiler findCompiler(const QProcessEnvironment& environment);

// A program by its name, or an absolute path, in the absolute folders of the environment's
// PATH; empty when there is none.
QString findProgram(const QString& name, const QProcessEnvironment& environment);

} // namespace check
