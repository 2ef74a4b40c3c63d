/*
 * Writes the three results of a class overview into one folder, under the names the header fixes:
 * the CSV table, the PDF table and the pupils' UTF-8 copies. Each write is tried even when an
 * earlier one fails, and every failure comes back as its own line.
 */
#include "OverviewOutput.h"

#include "OverviewPdf.h"
#include "collection/OverviewFiles.h"
#include "core/TextFile.h"

#include <QDir>

namespace classreport {

QStringList writeOverview(const collection::ClassWork& work,
                          const collection::OverviewTable& table, const QString& lessonName,
                          const QDate& date, const QString& folder)
{
    const QDir into(folder);
    QStringList problems;
    const auto note = [&problems](const QString& path, const std::optional<QString>& failure) {
        if (failure)
            problems.append(QDir::toNativeSeparators(path) + QStringLiteral(": ") + *failure);
    };
    note(into.filePath(kCsvName),
         core::writeFileAtomically(into.filePath(kCsvName), collection::overviewCsv(table)));
    note(into.filePath(kPdfName),
         writeOverviewPdf(table, lessonName, date, into.filePath(kPdfName)));
    problems += collection::writeTextCopies(work, into.filePath(kCopiesName));
    return problems;
}

} // namespace classreport
