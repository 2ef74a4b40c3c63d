/*
 * Formats a signed second count, dropping zero hours and minutes, so 3725 gives "1 ч 2 мин 5 с"
 * and 0 gives "0 с".
 */
#include "Duration.h"

namespace nastroyka {

QString durationText(qint64 seconds)
{
    const QString sign = seconds < 0 ? QStringLiteral("−") : QString();
    const qint64 left = seconds < 0 ? -seconds : seconds;
    const qint64 hours = left / 3600;
    const qint64 minutes = left / 60 % 60;
    QString text;
    if (hours > 0)
        text = QStringLiteral("%1 ч %2 мин ").arg(hours).arg(minutes);
    else if (minutes > 0)
        text = QStringLiteral("%1 мин ").arg(minutes);
    // Seconds always show; minutes show as 0 when there are hours, as in "2 ч 0 мин 5 с".
    return sign + text + QStringLiteral("%1 с").arg(left % 60);
}

} // namespace nastroyka
