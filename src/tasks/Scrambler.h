#pragma once

#include <QString>

namespace tasks {

// The lesson's scrambled form of hint and solution lines: the characters XOR-ed, in the
// Windows-1251 code page, with a key that cycles with the position, stored back to front
// behind one filler character.
QString unscramble(const QString& stored);
QString scramble(const QString& plain);

} // namespace tasks
