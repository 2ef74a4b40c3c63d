#pragma once

#include "collection/ClassWork.h"
#include "collection/OverviewTable.h"

#include <QDate>
#include <QStringList>

namespace classreport {

// The names of what the overview leaves in a folder.
inline const QString kCsvName = QStringLiteral("klas.csv");
inline const QString kPdfName = QStringLiteral("klas.pdf");
inline const QString kCopiesName = QStringLiteral("klas"); // the UTF-8 copies, a folder a pupil

// Writes the overview into the folder: the CSV and the PDF file and the UTF-8 copies of each
// pupil's files. Returns a line for everything that could not be written.
QStringList writeOverview(const collection::ClassWork& work,
                          const collection::OverviewTable& table, const QString& lessonName,
                          const QDate& date, const QString& folder);

} // namespace classreport
