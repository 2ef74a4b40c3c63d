#include "Pupil.h"

#include <QRegularExpression>

namespace pupilwork {

namespace {

const QString kStartFormat = QStringLiteral("yyyy-MM-dd HH:mm");
// Long enough for any name and class, short enough for every disk's name limit.
constexpr qsizetype kLongestFolderName = 64;

} // namespace

QString pupilText(const Pupil& pupil)
{
    return pupil.name.simplified() + QStringLiteral(", ") + pupil.className.simplified();
}

QString recordLine(const Pupil& pupil)
{
    return QStringLiteral("Ученик: ") + pupilText(pupil) + QStringLiteral("; компютър: ") +
           pupil.computer + QStringLiteral("; начало: ") + pupil.start.toString(kStartFormat);
}

std::optional<Pupil> readRecordLine(const QString& line)
{
    // The name comes first and may hold anything, so the fixed parts are matched from the end.
    static const QRegularExpression form(QStringLiteral(
        "^Ученик: (.*), ([^,;]*); компютър: ([^;]*); начало: (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d)$"));
    const QRegularExpressionMatch match = form.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    const QDateTime start = QDateTime::fromString(match.captured(4), kStartFormat);
    if (!start.isValid())
        return std::nullopt;
    return Pupil{match.captured(1), match.captured(2), match.captured(3), start};
}

QString folderName(const Pupil& pupil)
{
    const QString typed = pupil.name + QLatin1Char(' ') + pupil.className;
    QString name;
    for (const QChar c : typed)
        name += c.isLetterOrNumber() ? c : QLatin1Char(' ');
    name = name.simplified().left(kLongestFolderName).trimmed();
    return name.isEmpty() ? QStringLiteral("Ученик") : name;
}

} // namespace pupilwork
