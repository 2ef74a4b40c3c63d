#include "LessonFacts.h"

#include "content/LessonTables.h"
#include "content/NumberText.h"
#include "settings/LessonConfig.h"

#include <QRegularExpression>
#include <algorithm>

namespace setup {

namespace {

// About a minute and a half for each of the lesson's points of some 3000 characters: time to
// read the point and copy its part of the plan.
constexpr qint16 kDefaultReadingFactor = 3;

using namespace content::table;

qint32 wholeNumber(const QString& text)
{
    return static_cast<qint32>(content::integerPart(content::readNumber(text)));
}

// Defaults that keep the lesson as it is built, with every flag off.
ConfigRecords defaultRecords(const content::LessonContent& lesson, const LessonFacts& facts)
{
    ConfigRecords records{};
    auto record = [&records](int k) -> settings::ConfigRecord& { return records[k - 1]; };
    record(settings::kFlagsRecord).Count = facts.tasks;
    record(settings::kLevelsRecord).Count = wholeNumber(lesson.Uslowie_L[0].item(0));
    for (int task = 1; task <= facts.tasks; ++task) {
        const auto value = [&](std::size_t table) {
            return static_cast<qint16>(wholeNumber(lesson.Wremena[table].item(task)));
        };
        record(settings::kLevelsRecord).Values[task - 1] = value(kLevels);
        record(settings::kHintsRecord).Values[task - 1] = value(kHintTimes);
        record(settings::kLimitsRecord).Values[task - 1] = value(kTimeLimits);
    }
    record(settings::kHintsRecord).Count = wholeNumber(lesson.List_Ur[3].item(kServiceVersion));
    // The lesson shows its date as "2009/10/28"; the file keeps it as 20091028.
    QString date = lesson.List_Ur[3].item(kServiceDate);
    date.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    record(settings::kLimitsRecord).Count = date.toInt();
    settings::encodeConfigText(facts.code, record(settings::kLimitsRecord));
    for (int point = 1; point <= facts.pointLengths.size(); ++point)
        record(settings::kReadingRecord).Values[point - 1] = kDefaultReadingFactor;
    return records;
}

} // namespace

LessonFacts lessonFacts(const content::LessonContent& lesson)
{
    LessonFacts facts;
    facts.title = lesson.Plan_Dovel.item(0);
    facts.code = lesson.lessonCode();
    facts.fileName = settings::configFileName(lesson);
    // A record holds values for 40 tasks and 40 points at most; the lesson reads no more.
    facts.tasks = std::min(lesson.Uslowie_L[0].count() - 1, settings::kValueCount);
    for (int task = 1; task <= facts.tasks; ++task)
        facts.taskKinds.append(lesson.Wremena[kKinds].item(task));
    while (facts.tasksWithSheet < facts.tasks &&
           lesson.Uslowie_L[facts.tasksWithSheet + 1].count() > 0)
        ++facts.tasksWithSheet;
    const int points =
        std::min({lesson.Plan_Dovel.count() - 1, static_cast<int>(lesson.Podtochki.size()) - 1,
                  settings::kValueCount});
    static const QRegularExpression sortKey(QStringLiteral("^[0-9]+\\s*"));
    for (int point = 1; point <= points; ++point) {
        facts.pointTitles.append(lesson.Plan_Dovel.item(point).remove(sortKey));
        facts.pointLengths.append(lesson.Podtochki[point].size());
    }
    facts.defaults = defaultRecords(lesson, facts);
    return facts;
}

} // namespace setup
