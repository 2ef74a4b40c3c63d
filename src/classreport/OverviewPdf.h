#pragma once

#include "collection/OverviewTable.h"

#include <QDate>
#include <QString>
#include <optional>

namespace classreport {

// Writes the overview as a PDF file of landscape A4 pages: each page starts with the lesson's
// name and the date and repeats the column heading; the totals end the last page. Needs a
// QGuiApplication. Returns the reason when the file could not be written.
std::optional<QString> writeOverviewPdf(const collection::OverviewTable& table,
                                        const QString& lessonName, const QDate& date,
                                        const QString& path);

} // namespace classreport
