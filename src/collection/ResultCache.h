#pragma once

#include "ClassWork.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <map>
#include <optional>

namespace collection {

// Verdicts kept by what was checked: the task, the program's text and the judge's identity.
// A second collection over the same files checks nothing again. Kept in one JSON file; a
// file that cannot be read starts an empty cache. Safe to use from several threads.
class ResultCache
{
public:
    explicit ResultCache(QString path);

    std::optional<Verdict> find(int task, const QString& source, const QString& judge) const;
    void keep(int task, const QString& source, const QString& judge, const Verdict& verdict);
    // Writes the cache file; the reason when it could not be written.
    std::optional<QString> save() const;

private:
    static QByteArray key(int task, const QString& source, const QString& judge);

    QString m_path;
    mutable QMutex m_mutex;
    std::map<QByteArray, Verdict> m_verdicts;
};

// The cache both the settings window and the setup tool use: in the user's cache folder
// (~/.cache/elektronen-urok/proverki.json on Linux).
QString userCachePath();

} // namespace collection
