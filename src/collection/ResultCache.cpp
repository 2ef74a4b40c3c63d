#include "ResultCache.h"

#include "core/TextFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QStandardPaths>

namespace collection {

namespace {

const QString kState = QStringLiteral("state");
const QString kPassed = QStringLiteral("passed");
const QString kTotal = QStringLiteral("total");

std::optional<Verdict> verdictFrom(const QJsonObject& object)
{
    // Only a finished check's verdict is ever kept.
    const int state = object[kState].toInt(-1);
    if (state < int(Verdict::State::NotChecked) || state > int(Verdict::State::TimeLimit))
        return std::nullopt;
    return Verdict{Verdict::State(state), object[kPassed].toInt(), object[kTotal].toInt()};
}

} // namespace

ResultCache::ResultCache(QString path) : m_path(std::move(path))
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject all = QJsonDocument::fromJson(file.readAll()).object();
    for (auto entry = all.begin(); entry != all.end(); ++entry) {
        if (const std::optional<Verdict> verdict = verdictFrom(entry.value().toObject()))
            m_verdicts.emplace(entry.key().toLatin1(), *verdict);
    }
}

QByteArray ResultCache::key(int task, const QString& source, const QString& judge)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(judge.toUtf8());
    hash.addData(QByteArray(1, '\0'));
    hash.addData(QByteArray::number(task));
    hash.addData(QByteArray(1, '\0'));
    hash.addData(source.toUtf8());
    return hash.result().toHex();
}

std::optional<Verdict> ResultCache::find(int task, const QString& source,
                                         const QString& judge) const
{
    const QByteArray wanted = key(task, source, judge);
    const QMutexLocker lock(&m_mutex);
    const auto found = m_verdicts.find(wanted);
    if (found == m_verdicts.end())
        return std::nullopt;
    return found->second;
}

void ResultCache::keep(int task, const QString& source, const QString& judge,
                       const Verdict& verdict)
{
    // A check that could not be made is made again next time.
    if (verdict.state == Verdict::State::NotChecked || verdict.state == Verdict::State::Pending)
        return;
    const QByteArray wanted = key(task, source, judge);
    const QMutexLocker lock(&m_mutex);
    m_verdicts[wanted] = verdict;
}

QString userCachePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/elektronen-urok/proverki.json");
}

std::optional<QString> ResultCache::save() const
{
    QJsonObject all;
    {
        const QMutexLocker lock(&m_mutex);
        for (const auto& [key, verdict] : m_verdicts)
            all.insert(QString::fromLatin1(key), QJsonObject{{kState, int(verdict.state)},
                                                             {kPassed, verdict.passed},
                                                             {kTotal, verdict.total}});
    }
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    return core::writeFileAtomically(m_path, QJsonDocument(all).toJson(QJsonDocument::Compact));
}

} // namespace collection
