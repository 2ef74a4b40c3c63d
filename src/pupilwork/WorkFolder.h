#pragma once

#include <QString>
#include <map>
#include <optional>

namespace pupilwork {

// Where a run of the lesson writes its files (the answers record, the saved solutions).
// Without the pupil's name it is the lesson folder, and every run writes the same bare names
// there, as the lesson always has. With the name it is the pupil's own subfolder, shared by
// every run of that pupil: a file an earlier run left there is never replaced; this run then
// writes a numbered name beside it ("ZEB1_07-2.TXT"), and keeps to that name for the rest of
// the run.
class WorkFolder
{
public:
    explicit WorkFolder(const QString& lessonFolder);
    WorkFolder(const QString& lessonFolder, const QString& pupilFolderName);

    // The folder the files go to.
    QString folder() const { return m_folder; }
    bool isPupilFolder() const { return m_keepEarlierRuns; }

    // The path this run writes the file of that bare name to; the folder is made when missing.
    // Returns the reason, in Bulgarian for the user, when the folder cannot be made.
    struct Target
    {
        QString path;
        std::optional<QString> failure;
    };
    Target target(const QString& bareName);

private:
    QString m_folder;
    bool m_keepEarlierRuns = false;
    // The name this run chose for each bare name it has written.
    std::map<QString, QString> m_chosen;
};

// The bare name a file in a pupil's folder was written under, and its run number: 1 for the
// bare name itself, 2 for "ZEB1_07-2.TXT" and so on.
struct NumberedName
{
    QString bareName;
    int run = 1;
};
NumberedName splitNumberedName(const QString& fileName);

} // namespace pupilwork
