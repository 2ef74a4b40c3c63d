#include "LessonFolderLock.h"

#include "messages/MessageCatalogue.h"

#include <QDir>

namespace lesson {

LessonFolderLock::LessonFolderLock(const QString& folder)
    : m_folder(folder), m_lock(QDir(folder).filePath(QStringLiteral(".elektronen-urok.lock")))
{
    // Only a lesson that no longer runs gives the folder up, however long the other has run.
    m_lock.setStaleLockTime(0);
}

bool LessonFolderLock::take(core::Platform& platform)
{
    if (m_lock.tryLock(0) || m_lock.error() != QLockFile::LockFailedError)
        return true;
    messages::Greska_Otgowor1(platform, messages::lesson_code::kFolderInUse,
                              {QDir::toNativeSeparators(m_folder)});
    return false;
}

void LessonFolderLock::release()
{
    m_lock.unlock();
}

} // namespace lesson
