#include "ConfigCheck.h"

#include "SecondsText.h"
#include "settings/Flags.h"
#include "settings/ViewingTime.h"

#include <algorithm>
#include <limits>

namespace setup {

namespace {

using namespace settings;

// The lesson's own test of a plan point: the reading product must fit in 32 bits and give a
// viewing time its countdown can run. Empty when the point passes.
QString viewingTimeProblem(qsizetype length, qint16 factor)
{
    const ViewingTime time = viewingTime(length, factor);
    if (time.accepted)
        return {};
    // The factors that keep the time within the limits (the point has text, or it would pass).
    const qint64 least = -((kAddedSeconds - kShortestViewingTime) * 100 / length);
    const qint64 most = std::min<qint64>((kLongestViewingTime - kAddedSeconds) * 100 / length,
                                         std::numeric_limits<qint16>::max());
    return QStringLiteral("времето за разглеждане става %1 с, а урокът приема от %2 до %3 с; "
                          "за тази точка четенето трябва да е от %4 до %5")
        .arg(secondsText(time.seconds), QString::number(kShortestViewingTime),
             QString::number(kLongestViewingTime), QString::number(least), QString::number(most));
}

// A problem of a configuration file and where in the file it is, to list them in file order.
struct PlacedProblem
{
    int record;
    int position; // the value's index; the count and then the text come after the values
    Problem problem;
};
constexpr int kCountPosition = kValueCount;
constexpr int kTextPosition = kValueCount + 1;

// The place in a record, for the teacher: values are numbered from 1.
QString placeInFile(int record, int first, int last)
{
    QString field = QStringLiteral("текст");
    if (first == kCountPosition)
        field = QStringLiteral("брой");
    else if (first < kValueCount && first == last)
        field = QStringLiteral("стойност %1").arg(first + 1);
    else if (first < kValueCount)
        field = QStringLiteral("стойности %1–%2").arg(first + 1).arg(last + 1);
    return QStringLiteral("запис %1, %2").arg(QString::number(record), field);
}

PlacedProblem settingInFile(const SettingProblem& each)
{
    const Setting& setting = each.setting;
    const int position = setting.valueIndex() >= 0    ? setting.valueIndex()
                         : setting.kind == Kind::Code ? kTextPosition
                                                      : kCountPosition;
    const QString place = QStringLiteral("%1 (%2)").arg(
        placeInFile(setting.record(), position, position), setting.key());
    return {setting.record(), position, {place, each.reason, each.lessonRefuses}};
}

QString negativeCount(qint32 value)
{
    return QStringLiteral("броят на задачите е %1, а не може да е отрицателен").arg(value);
}

// Places that no setting carries hold zeros in a file this tool writes, and only then does a
// file read into a settings text and written back come out the same.
void addUnusedPlaces(const ConfigRecords& records, const LessonFacts& facts,
                     QList<PlacedProblem>& problems)
{
    const ConfigRecords carried = carriedRecords(records, facts);

    const QString reason =
        QStringLiteral("урокът не чете това място, а то не е празно (тази програма пише там нули)");
    const auto report = [&](int record, int first, int last) {
        problems.append({record, first, {placeInFile(record, first, last), reason}});
    };
    for (int k = 1; k <= kRecordCount; ++k) {
        const ConfigRecord& read = records[k - 1];
        const ConfigRecord& kept = carried[k - 1];
        // Neighbouring values that differ make one problem.
        for (int first = 0; first < kValueCount; ++first) {
            if (read.Values[first] == kept.Values[first])
                continue;
            int last = first;
            while (last + 1 < kValueCount && read.Values[last + 1] != kept.Values[last + 1])
                ++last;
            report(k, first, last);
            first = last;
        }
        if (read.Count != kept.Count)
            report(k, kCountPosition, kCountPosition);
        // A code longer than its places is the code's problem.
        const bool codeTooLong = k == kLimitsRecord && read.Text[0] > kTextCapacity;
        if (read.Text != kept.Text && !codeTooLong)
            report(k, kTextPosition, kTextPosition);
    }
}

} // namespace

QString describe(const Problem& problem)
{
    QString text = problem.place + QStringLiteral(": ") + problem.reason;
    if (problem.lessonRefuses)
        text += QStringLiteral(" — урокът не приема такъв файл");
    return text;
}

QList<SettingProblem> checkSettings(const ConfigRecords& records, const LessonFacts& facts)
{
    QList<SettingProblem> problems;
    // Const: walking a list that shares its items would copy them first.
    const QList<Setting> settings = settingList(facts);
    for (const Setting& setting : settings) {
        const auto report = [&](bool refuses, const QString& reason) {
            problems.append({setting, reason, refuses});
        };
        if (setting.kind == Kind::Code) {
            const ConfigRecord& identity = records[setting.record() - 1];
            const QString code = valueText(records, setting);
            if (identity.Text[0] > kTextCapacity)
                report(true, QStringLiteral("дължината на кода е записана като %1 знака, а местата "
                                            "за него са %2")
                                 .arg(int(identity.Text[0]))
                                 .arg(kTextCapacity));
            else if (code != facts.code)
                report(true, QStringLiteral("кодът е „%1“, а урокът приема само своя код „%2“")
                                 .arg(code, facts.code));
            continue;
        }

        const qint32 value = numericValue(records, setting);
        switch (setting.kind) {
        case Kind::Date:
            if (!versionDate(value))
                report(false, QStringLiteral("%1 не е дата във вида година-месец-ден").arg(value));
            break;
        case Kind::Flag:
            if (value != 0 && value != 1)
                report(false, QStringLiteral("стойността е %1, а флагът е 0 (изключен) или 1 "
                                             "(включен)")
                                  .arg(value));
            // The lesson reads an odd value as on.
            if (setting.number == flag::kScrambledTexts && value % 2 == 1)
                report(false, QStringLiteral("флагът е включен, а текстовете на този урок не са "
                                             "шифровани: урокът ще ги покаже неразбираеми"));
            break;
        case Kind::TakingPart:
            if (value < 0)
                report(true, negativeCount(value));
            else if (value > facts.tasks)
                report(false, QStringLiteral("участват %1 задачи, а урокът има само %2")
                                  .arg(value)
                                  .arg(facts.tasks));
            break;
        case Kind::Offered: {
            const qint32 takingPart = numericValue(records, {Kind::TakingPart});
            if (value < 0)
                report(true, negativeCount(value));
            else if (takingPart >= 0 && value > takingPart)
                report(true, QStringLiteral("в началото се предлагат %1 задачи, а в урока "
                                            "участват само %2")
                                 .arg(value)
                                 .arg(takingPart));
            else if (value > facts.tasks)
                report(true, QStringLiteral("в началото се предлагат %1 задачи, а урокът има само "
                                            "%2")
                                 .arg(value)
                                 .arg(facts.tasks));
            break;
        }
        case Kind::Level:
            if (value < 1 || value > 9)
                report(
                    false,
                    QStringLiteral("нивото на трудност е %1, а трябва да е от 1 до 9").arg(value));
            break;
        case Kind::HintTime:
            if (value < 1)
                report(false, QStringLiteral("времето до подсказката е %1 с, а трябва да е поне "
                                             "1 секунда")
                                  .arg(value));
            break;
        case Kind::TimeLimit:
            if (value < 1)
                report(false, QStringLiteral("времето за решаване е %1 с, а трябва да е поне "
                                             "1 секунда")
                                  .arg(value));
            break;
        case Kind::ReadingFactor: {
            const QString problem = viewingTimeProblem(facts.pointLengths[setting.number - 1],
                                                       static_cast<qint16>(value));
            if (!problem.isEmpty())
                report(true, problem);
            break;
        }
        case Kind::Code:
        case Kind::Version:
            break;
        }
    }
    return problems;
}

QList<Problem> checkConfigFile(const QByteArray& file, const LessonFacts& facts)
{
    if (file.size() != kConfigFileSize)
        return {{QStringLiteral("файлът"),
                 QStringLiteral("има %1, а конфигурационният файл има точно %2 байта")
                     .arg(file.size() == 1 ? QStringLiteral("1 байт")
                                           : QStringLiteral("%1 байта").arg(file.size()))
                     .arg(kConfigFileSize),
                 true}};
    const ConfigRecords records = settings::readConfigFile(file);
    QList<PlacedProblem> placed;
    for (const SettingProblem& each : checkSettings(records, facts))
        placed.append(settingInFile(each));
    addUnusedPlaces(records, facts, placed);
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        return std::pair(a.record, a.position) < std::pair(b.record, b.position);
    });
    QList<Problem> problems;
    for (const PlacedProblem& each : placed)
        problems.append(each.problem);
    return problems;
}

} // namespace setup
