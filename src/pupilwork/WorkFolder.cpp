#include "WorkFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace pupilwork {

WorkFolder::WorkFolder(const QString& lessonFolder) : m_folder(lessonFolder) {}

WorkFolder::WorkFolder(const QString& lessonFolder, const QString& pupilFolderName)
    : m_folder(QDir(lessonFolder).filePath(pupilFolderName)), m_keepEarlierRuns(true)
{
}

WorkFolder::Target WorkFolder::target(const QString& bareName)
{
    const QDir folder(m_folder);
    if (!m_keepEarlierRuns)
        return {folder.filePath(bareName), std::nullopt};
    const auto chosen = m_chosen.find(bareName);
    if (chosen != m_chosen.end())
        return {folder.filePath(chosen->second), std::nullopt};
    if (!QDir().mkpath(m_folder))
        return {folder.filePath(bareName),
                QStringLiteral("папката на ученика не може да бъде създадена")};

    const QFileInfo bare(bareName);
    QString name = bareName;
    for (int run = 2; QFileInfo::exists(folder.filePath(name)); ++run)
        name = bare.completeBaseName() + QLatin1Char('-') + QString::number(run) +
               QLatin1Char('.') + bare.suffix();
    m_chosen.emplace(bareName, name);
    return {folder.filePath(name), std::nullopt};
}

NumberedName splitNumberedName(const QString& fileName)
{
    static const QRegularExpression numbered(QStringLiteral("^(.*)-([1-9][0-9]{0,5})\\.([^.]*)$"));
    const QRegularExpressionMatch match = numbered.match(fileName);
    if (!match.hasMatch())
        return {fileName, 1};
    return {match.captured(1) + QLatin1Char('.') + match.captured(3), match.captured(2).toInt()};
}

} // namespace pupilwork
