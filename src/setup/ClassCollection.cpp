#include "ClassCollection.h"

#include "Commands.h"
#include "classreport/OverviewOutput.h"
#include "collection/ClassCheck.h"
#include "collection/ClassScan.h"
#include "collection/EngineJudge.h"
#include "collection/OverviewTable.h"
#include "content/LessonContent.h"

#include <QDir>

namespace setup {

int collectClassWork(const content::LessonContent& lesson, const QStringList& folders,
                     const QString& cachePath, QTextStream& out, QTextStream& err)
{
    collection::ClassWork work = collection::scanClassWork(folders, lesson.lessonCode());
    for (const QString& problem : work.problems)
        err << problem << '\n';
    if (work.pupils.isEmpty()) {
        err << QStringLiteral("В папките няма работи на ученици от този урок.\n");
        return kProblems;
    }

    collection::EngineJudge judge(collection::lessonTests(lesson));
    collection::ResultCache cache(cachePath);
    const collection::CheckCounts counts =
        collection::checkAndWait(work, judge, cache, [&err](int done, int total) {
            err << QStringLiteral("\rПроверени програми: %1 от %2").arg(done).arg(total);
            err.flush();
        });
    err << '\n';
    QStringList problems;
    if (const std::optional<QString> failure = cache.save())
        problems.append(QDir::toNativeSeparators(cachePath) + QStringLiteral(": ") + *failure);

    const collection::OverviewTable table = collection::overviewTable(work);
    problems += classreport::writeOverview(work, table, lesson.Plan_Dovel.item(0),
                                           QDate::currentDate(), QDir::currentPath());
    for (const QString& problem : problems)
        err << problem << '\n';
    out << QStringLiteral("Ученици: %1; програми: %2, от тях с резултат от предишна проверка: %3.\n")
               .arg(work.pupils.size())
               .arg(counts.programs)
               .arg(counts.fromCache)
        << QStringLiteral("Записани в %1: %2, %3 и папката %4 с копия в UTF-8.\n")
               .arg(QDir::toNativeSeparators(QDir::currentPath()), classreport::kCsvName,
                    classreport::kPdfName, classreport::kCopiesName);
    return problems.isEmpty() ? kSuccess : kProblems;
}

} // namespace setup
