#include "LessonFit.h"

#include "LessonTables.h"

#include <algorithm>

namespace content {

namespace {

// The highest entry index that every one of the given capacities reaches.
int lastCommonEntry(std::initializer_list<int> counts)
{
    return std::min(counts) - 1;
}

QString tooLong(const char* list, int last, int room)
{
    return QStringLiteral("%1 reaches entry %2, the tables only %3")
        .arg(QLatin1String(list))
        .arg(last)
        .arg(room);
}

} // namespace

QStringList misfits(const LessonContent& lesson)
{
    QStringList problems;
    const int lastPlanEntry = lesson.Plan_Dovel.count() - 1;
    if (lastPlanEntry < 1)
        problems << QStringLiteral("the plan has no entry after its title");
    const int planRoom = lastCommonEntry({static_cast<int>(lesson.Podtochki.size()),
                                          lesson.Wremena[table::kViewingTimes].count(),
                                          lesson.Spi_GR[table::kPlanPictures].count()});
    if (lastPlanEntry > planRoom)
        problems << tooLong("the plan", lastPlanEntry, planRoom);
    const int lastTerm = lesson.glos_All.count() - 1;
    const int termRoom = lastCommonEntry(
        {static_cast<int>(lesson.Glos.size()), lesson.Spi_GR[table::kTermPictures].count()});
    if (lastTerm > termRoom)
        problems << tooLong("the glossary", lastTerm, termRoom);
    return problems;
}

} // namespace content
