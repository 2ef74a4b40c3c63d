#pragma once

#include <QStringList>
#include <QTextStream>

namespace setup {

// Exit codes of the tool.
constexpr int kSuccess = 0;
constexpr int kProblems = 1; // the files have problems, or cannot be read or written
constexpr int kWrongUse = 2; // an unknown command, a wrong number of arguments, or a name
                             // that write refuses without --force

// Runs the setup tool for the built-in lesson. The arguments come without the program's
// name; reports go to out, problems with the files and with the call to err.
int runSetup(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace setup
