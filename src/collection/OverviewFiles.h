#pragma once

#include "ClassWork.h"
#include "OverviewTable.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace collection {

// The overview as CSV text: UTF-8 with a byte order mark, so that spreadsheet programs show
// the Cyrillic as it is; fields apart by ";", which the spreadsheets of a Bulgarian desktop
// expect; lines ending in CR LF.
QByteArray overviewCsv(const OverviewTable& table);

// Copies each pupil's files as UTF-8 text into a folder of the pupil's under `folder`, named
// like the pupil's own folder. Returns a line for each file that could not be written.
QStringList writeTextCopies(const ClassWork& work, const QString& folder);

} // namespace collection
