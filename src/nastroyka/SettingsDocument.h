#pragma once

#include "setup/ConfigCheck.h"
#include "setup/LessonFacts.h"
#include "setup/SettingList.h"

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

namespace nastroyka {

using setup::ConfigRecords;
using setup::Setting;
using setup::SettingProblem;

// The configuration file being edited: its records, the file it came from, whether it has
// changed since, and the problems of its values, checked after every change.
class SettingsDocument : public QObject
{
    Q_OBJECT

public:
    explicit SettingsDocument(setup::LessonFacts facts, QObject* parent = nullptr);

    const setup::LessonFacts& facts() const { return m_facts; }
    const ConfigRecords& records() const { return m_records; }
    QString filePath() const { return m_filePath; }
    bool isModified() const { return m_modified; }

    QString valueText(const Setting& setting) const;
    qint32 number(const Setting& setting) const;
    // The flag as the lesson reads it: an odd value is on.
    bool isFlagOn(int n) const;

    // Takes the value as the settings text writes it. A value that cannot be stored is kept
    // as a problem of the setting until a readable one comes; the records keep the last one.
    void set(const Setting& setting, const QString& text);
    void setNumber(const Setting& setting, qint64 value);

    // Every problem: values that could not be stored first, then by the order of the settings.
    const QList<SettingProblem>& problems() const { return m_problems; }
    QStringList problemsOf(const Setting& setting) const;
    // A problem remains for which the lesson would not take the file, or which keeps a value
    // from being written.
    bool isRefused() const;
    // The opened file holds data where the lesson reads none; saving writes zeros there.
    bool hadUnusedData() const { return m_hadUnusedData; }

    // The lesson's built-in values, every flag off.
    void makeNew();
    // The sample settings, every feature on.
    void makeSample();
    // Reads a configuration file; the reason when it cannot, the document then unchanged.
    std::optional<QString> open(const QString& path);
    // Writes the file in one piece; the reason when it cannot, any old file then unchanged.
    std::optional<QString> save(const QString& path);

signals:
    // Every value was replaced (new, sample, opened file).
    void replaced();
    // A value, the problems or the unsaved mark changed.
    void changed();

private:
    void replace(const ConfigRecords& records, const QString& path, bool hadUnusedData);
    void recheck();

    const setup::LessonFacts m_facts;
    ConfigRecords m_records{};
    QString m_filePath;
    bool m_modified = false;
    bool m_hadUnusedData = false;
    QList<SettingProblem> m_unreadable; // typed values that could not be stored
    QList<SettingProblem> m_problems;
};

} // namespace nastroyka
