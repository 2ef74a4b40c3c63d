#include "RestoreQuestion.h"

namespace journal {

QStringList restoreQuestionDetails(const JournalRecord& record)
{
    const QDateTime local = record.writtenAt.toLocalTime();
    return {local.toString(QStringLiteral("dd.MM.yyyy")), local.toString(QStringLiteral("HH:mm")),
            QString::number(answeredTaskCount(record))};
}

} // namespace journal
