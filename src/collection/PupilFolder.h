#pragma once

#include "ClassWork.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace collection {

// The names of the files a lesson writes, by its code ("ZEB1").
class LessonFileNames
{
public:
    explicit LessonFileNames(const QString& lessonCode);

    bool isRecord(const QString& fileName) const;
    // The task of a solution file ("ZEB1_07.TXT", "ZEB1_07-2.TXT"); 0 for any other name.
    int solutionTask(const QString& fileName) const;
    bool isLessonFile(const QString& fileName) const
    {
        return isRecord(fileName) || solutionTask(fileName) > 0;
    }

private:
    QString m_lessonCode;
};

// Reads the lesson's files in one folder: the answers records and the solution files, in
// Windows-1251. The pupil is the one the records name, or, for a plain lesson folder, the
// folder itself. A file that cannot be used (damaged, not the lesson's, unreadable) is
// skipped with a line in `problems`. Nothing when the folder holds no usable file.
std::optional<PupilWork> readPupilFolder(const QString& folder, const LessonFileNames& names,
                                         QStringList& problems);

} // namespace collection
