#pragma once

#include "ClassWork.h"

#include <QStringList>

namespace collection {

// Finds every pupil's work under the folders (a USB stick, a shared folder, copies of each
// computer's lesson folder), at any depth: every folder that holds the lesson's files is one
// pupil's. Symbolic links are not followed, so a loop cannot keep it walking. A folder that
// cannot be read, or is missing, gets a line and is skipped. Pupils come sorted by name and
// class; two of the same name and class are both kept and told apart by their label.
ClassWork scanClassWork(const QStringList& folders, const QString& lessonCode);

} // namespace collection
