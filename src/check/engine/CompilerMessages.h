#pragma once

#include <QString>

namespace check {

// The compiler's messages about the pupil's "program.cpp" as the pupil reads them best: the
// first error, with its line, on top, then everything the compiler said.
QString readableMessages(const QString& messages);

} // namespace check
