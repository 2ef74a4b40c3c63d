#include "PupilFolder.h"

#include "SavedText.h"
#include "core/CodePage.h"
#include "pupilwork/LessonFiles.h"
#include "pupilwork/Pupil.h"
#include "pupilwork/WorkFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace collection {

namespace {

// A record or a saved solution is a few kilobytes; anything far larger is not the lesson's.
constexpr qint64 kLargestLessonFile = 1024 * 1024;
// The tasks a record can name.
constexpr int kLastTask = 98;

// One text a pupil left for a task, and when its file was written.
struct Candidate
{
    int task = 0;
    Left left = Left::Nothing;
    QString text;
    QString file;
    QDateTime written;
    bool fromRecord = false;
};

// The file's text; a line in `problems` and nothing when it cannot be used.
std::optional<QString> readLessonText(const QString& path, QStringList& problems)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (file.size() > kLargestLessonFile) {
        problems.append(shown + QStringLiteral(": не е файл на урока (твърде голям), пропуснат"));
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        problems.append(shown + QStringLiteral(": не може да бъде прочетен, пропуснат"));
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // The lesson writes text: a zero byte means a picture, a program or a document.
    if (bytes.contains('\0')) {
        problems.append(shown + QStringLiteral(": не е файл на урока, пропуснат"));
        return std::nullopt;
    }
    return core::fromWindows1251(bytes);
}

struct RecordReading
{
    std::optional<pupilwork::Pupil> pupil;
    QList<Candidate> answers;
};

// An answers record: the pupil's line when there is one, the heading, then for each task a
// line "Задача  N" and the answer's lines. Nothing when it is not of that form.
std::optional<RecordReading> readRecord(const QString& text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // Every line ends in CR LF, so the last piece is empty.
    if (lines.size() < 2 || !lines.last().isEmpty())
        return std::nullopt;
    lines.removeLast();
    RecordReading record;
    qsizetype at = 0;
    record.pupil = pupilwork::readRecordLine(lines.at(0));
    if (record.pupil)
        ++at;
    if (at >= lines.size() || lines.at(at) != pupilwork::kAnswersRecordHeading)
        return std::nullopt;
    static const QRegularExpression taskLine(QStringLiteral("^Задача  ?([0-9]{1,2})$"));
    QList<std::pair<int, QStringList>> answers; // each task with its answer's lines
    for (++at; at < lines.size(); ++at) {
        const QRegularExpressionMatch match = taskLine.match(lines.at(at));
        if (match.hasMatch()) {
            const int task = match.captured(1).toInt();
            if (task < 1 || task > kLastTask)
                return std::nullopt;
            answers.append(std::pair(task, QStringList()));
        } else if (answers.isEmpty()) {
            // An answer's line before any task line: not a record the lesson wrote.
            return std::nullopt;
        } else {
            answers.last().second.append(lines.at(at));
        }
    }
    for (const auto& [task, answerLines] : answers) {
        const QString text = answerLines.join(QLatin1Char('\n'));
        record.answers.append({task, leftIn(text), text, {}, {}, true});
    }
    return record;
}

} // namespace

LessonFileNames::LessonFileNames(const QString& lessonCode) : m_lessonCode(lessonCode) {}

bool LessonFileNames::isRecord(const QString& fileName) const
{
    const QString bare = pupilwork::splitNumberedName(fileName).bareName;
    return bare.compare(pupilwork::kAnswersRecordPlain, Qt::CaseInsensitive) == 0 ||
           bare.compare(pupilwork::kAnswersRecordScrambled, Qt::CaseInsensitive) == 0;
}

int LessonFileNames::solutionTask(const QString& fileName) const
{
    const QString bare = pupilwork::splitNumberedName(fileName).bareName;
    const QRegularExpression form(QStringLiteral("^") + QRegularExpression::escape(m_lessonCode) +
                                      QStringLiteral("_([0-9]{2})\\.TXT$"),
                                  QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(bare);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

std::optional<PupilWork> readPupilFolder(const QString& folder, const LessonFileNames& names,
                                         QStringList& problems)
{
    PupilWork pupil;
    pupil.folder = folder;
    QList<Candidate> candidates;
    QDateTime namedAt;
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& file : files) {
        if (!names.isLessonFile(file.fileName()))
            continue;
        const std::optional<QString> text = readLessonText(file.filePath(), problems);
        if (!text)
            continue;
        const QDateTime written = file.lastModified();
        if (const int task = names.solutionTask(file.fileName()); task > 0) {
            const SavedSolution saved = readSolutionText(*text);
            candidates.append({task, saved.left, saved.text, file.filePath(), written, false});
            pupil.files.append(file.filePath());
            continue;
        }
        const std::optional<RecordReading> record = readRecord(*text);
        if (!record) {
            problems.append(QDir::toNativeSeparators(file.filePath()) +
                            QStringLiteral(": повреден запис с отговори, пропуснат"));
            continue;
        }
        pupil.files.append(file.filePath());
        for (Candidate answer : record->answers) {
            answer.file = file.filePath();
            answer.written = written;
            candidates.append(answer);
        }
        // The latest run's record says who the pupil is.
        if (record->pupil && (!namedAt.isValid() || written >= namedAt)) {
            namedAt = written;
            pupil.name = record->pupil->name;
            pupil.className = record->pupil->className;
            pupil.computer = record->pupil->computer;
            pupil.start = record->pupil->start;
        }
    }
    if (pupil.files.isEmpty())
        return std::nullopt;
    if (pupil.name.isEmpty())
        pupil.name = QFileInfo(folder).fileName();

    // For each task the most the pupil left; of equals, the latest, a record before a
    // solution file of the same moment, since the record is written when the lesson ends.
    const auto better = [](const Candidate& a, const Candidate& b) {
        if (a.left != b.left)
            return a.left > b.left;
        if (a.written != b.written)
            return a.written > b.written;
        return a.fromRecord && !b.fromRecord;
    };
    std::stable_sort(candidates.begin(), candidates.end(), better);
    for (const Candidate& candidate : candidates) {
        if (candidate.left != Left::Nothing && !pupil.tasks.count(candidate.task))
            pupil.tasks[candidate.task] = {candidate.left, candidate.text, candidate.file, {}};
    }
    return pupil;
}

} // namespace collection
