#include "LessonConfig.h"

#include "FileStatus.h"
#include "ViewingTime.h"
#include "content/LessonTables.h"
#include "content/NumberText.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <algorithm>
#include <functional>

namespace settings {

namespace {

using namespace content::table;

constexpr int kPointTexts = std::tuple_size_v<decltype(content::LessonContent::Podtochki)>;
static_assert(kPointTexts - 1 <= kValueCount, "a record holds a reading factor for every point");

// Stored tasks: the task index after its heading.
int storedTasks(const content::LessonContent& lesson)
{
    return lesson.Uslowie_L[0].count() - 1;
}

// Plan points that have a text.
int planPoints(const content::LessonContent& lesson)
{
    return std::min(lesson.Plan_Dovel.count() - 1, kPointTexts - 1);
}

// The viewing time of a plan point with the reading factor of the record.
ViewingTime pointViewingTime(const content::LessonContent& lesson, const ConfigRecord& record,
                             int point)
{
    return viewingTime(lesson.Podtochki[point].size(), record.Values[point - 1]);
}

// Whether the file's counts fit the lesson and every plan point gets a viewing time that
// the countdown can run down: at least a second, at most what its counter holds.
bool withinLimits(const content::LessonContent& lesson, const QByteArray& file)
{
    const qint32 takingPart = readConfigRecord(file, kFlagsRecord).Count;
    if (takingPart < 0)
        return false;
    const qint32 offered = readConfigRecord(file, kLevelsRecord).Count;
    if (offered < 0 || offered > std::min(takingPart, storedTasks(lesson)))
        return false;
    const ConfigRecord reading = readConfigRecord(file, kReadingRecord);
    for (int point = 1; point <= planPoints(lesson); ++point) {
        if (!pointViewingTime(lesson, reading, point).accepted)
            return false;
    }
    return true;
}

// The configuration file in the folder: its exact name, or else the one file whose name
// differs only in letter case, as copies from Windows media often do. Empty when there is none.
QString findConfigFile(const QDir& folder, const QString& name)
{
    if (ReportFileStatus(folder.path(), name) == 1)
        return folder.filePath(name);
    QStringList matches = folder.entryList(QDir::Files);
    matches.removeIf(
        [&name](const QString& entry) { return entry.compare(name, Qt::CaseInsensitive) != 0; });
    return matches.size() == 1 ? folder.filePath(matches.front()) : QString();
}

ConfigOutcome refused(ConfigResult result)
{
    return {result, 0};
}

// Record 1: the tasks taking part and the settings flags, kept in both flag tables.
void applyFlags(content::LessonContent& lesson, const ConfigRecord& record)
{
    // The index keeps its heading whatever the count says.
    while (storedTasks(lesson) > std::max(record.Count, 0))
        lesson.Uslowie_L[0].removeLast();
    core::TextList& copy = lesson.List_Un[4];
    copy.clear();
    copy.add(QStringLiteral(" "));
    for (int i = 0; i < kValueCount; ++i) {
        // An odd value switches the flag on; a negative odd one gives "-1", which reads as off.
        const QString flag = QString::number(record.Values[i] % 2);
        lesson.Otgowori.setItem(i + 1, flag);
        copy.add(flag);
    }
}

// Writes the value of each stored task into the table, item i for task i.
template <class Value>
void writeTaskValues(core::TextList& table, int tasks, const ConfigRecord& record, Value value)
{
    for (int i = 0; i < tasks; ++i)
        table.setItem(i + 1, QString::number(value(record.Values[i])));
}

} // namespace

QString configFileName(const content::LessonContent& lesson)
{
    return lesson.lessonCode() + QStringLiteral(".DFG");
}

ConfigOutcome LoadLessonConfig(content::LessonContent& lesson, const QString& directory)
{
    const QString path = findConfigFile(QDir(directory), configFileName(lesson));
    if (path.isEmpty())
        return refused(ConfigResult::Missing);
    QFile file(path);
    // A byte more than the file should hold tells a longer file from a good one; a file that
    // cannot be read reads as empty, and the teacher hears that the file is bad.
    return applyLessonConfig(lesson, file.open(QIODevice::ReadOnly) ? file.read(kConfigFileSize + 1)
                                                                    : QByteArray());
}

ConfigResult checkLessonConfig(const content::LessonContent& lesson, const QByteArray& bytes)
{
    if (bytes.size() != kConfigFileSize)
        return ConfigResult::WrongSize;

    // The code comes first: another lesson's file need not fit this lesson's counts, and
    // the teacher must hear that it belongs to another lesson.
    const ConfigRecord identity = readConfigRecord(bytes, kLimitsRecord);
    if (identity.Text[0] > kTextCapacity)
        return ConfigResult::OutOfLimits;
    if (DecodeConfigText(identity) != lesson.lessonCode())
        return ConfigResult::WrongLessonCode;
    if (!withinLimits(lesson, bytes))
        return ConfigResult::OutOfLimits;
    return ConfigResult::Applied;
}

ConfigOutcome applyLessonConfig(content::LessonContent& lesson, const QByteArray& bytes)
{
    const ConfigResult result = checkLessonConfig(lesson, bytes);
    if (result == ConfigResult::WrongLessonCode)
        lesson.List_Ur[3].setItem(kServiceCode,
                                  DecodeConfigText(readConfigRecord(bytes, kLimitsRecord)));
    if (result != ConfigResult::Applied)
        return refused(result);

    for (int k = 1; k <= kRecordCount; ++k)
        ApplyConfigRecord(lesson, readConfigRecord(bytes, k), k);
    return {ConfigResult::Applied, readConfigRecord(bytes, kLevelsRecord).Count};
}

void ApplyConfigRecord(content::LessonContent& lesson, const ConfigRecord& record, int k)
{
    // A record holds values for 40 tasks at most.
    const int tasks = std::min(storedTasks(lesson), kValueCount);
    switch (k) {
    case kFlagsRecord:
        applyFlags(lesson, record);
        break;
    case kLevelsRecord:
        writeTaskValues(lesson.Wremena[kLevels], tasks, record,
                        [](int level) { return level % 10; });
        lesson.Uslowie_L[0].setItem(0, QString::number(record.Count));
        break;
    case kHintsRecord:
        writeTaskValues(lesson.Wremena[kHintTimes], tasks, record, std::identity());
        lesson.List_Ur[3].setItem(kServiceVersion, content::withSignBlank(record.Count));
        break;
    case kLimitsRecord:
        writeTaskValues(lesson.Wremena[kTimeLimits], tasks, record, std::identity());
        lesson.List_Ur[3].setItem(kServiceDate, content::withSignBlank(record.Count));
        lesson.List_Ur[3].setItem(kServiceCode, DecodeConfigText(record));
        break;
    case kReadingRecord:
        // Fixed notation: the countdown reads the time back without exponents.
        for (int point = 1; point <= planPoints(lesson); ++point) {
            const double seconds = pointViewingTime(lesson, record, point).seconds;
            lesson.Wremena[kViewingTimes].setItem(
                point, QString::number(seconds, 'f', QLocale::FloatingPointShortest));
        }
        break;
    default: // record 6 is spare
        break;
    }
}

} // namespace settings
