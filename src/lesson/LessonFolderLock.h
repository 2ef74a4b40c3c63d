#pragma once

#include "core/Platform.h"

#include <QLockFile>
#include <QString>

namespace lesson {

// A lesson folder is used by one lesson at a time: two lessons there would each replace the
// other's answers record and journal. A lesson holds the folder's hidden lock file while it
// runs; the lock of a lesson that ended without letting go (killed, crashed, switched off) is
// taken over.
class LessonFolderLock
{
public:
    explicit LessonFolderLock(const QString& folder);

    // Takes the folder for this run, for as long as the lock lives; false when another lesson,
    // still running, uses it: this run has said so, naming the folder, and must end without
    // touching it. A folder that cannot hold the lock file cannot take the lesson's files
    // either, so the run goes on there.
    bool take(core::Platform& platform);
    // Lets the folder go: the run ends without the lock's own end.
    void release();

private:
    QString m_folder;
    QLockFile m_lock;
};

} // namespace lesson
