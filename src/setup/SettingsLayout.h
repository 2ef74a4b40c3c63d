#pragma once

#include "LessonFacts.h"
#include "SettingList.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>

namespace setup {

// What a lesson's settings text holds besides the values: the heading, and before each
// value the setting's comments and key. It depends on the lesson alone, while every line of
// every text read or written needs it, so it is made once per lesson.
class SettingsLayout
{
public:
    explicit SettingsLayout(const LessonFacts& facts);

    // The first lines of the text, each with its line end.
    const QString& heading() const { return m_heading; }
    // Every setting, in the order of the text.
    const QList<Setting>& settings() const { return m_settings; }
    // Setting i's key, as the text writes it.
    const QString& key(qsizetype i) const { return m_keys[i]; }
    // The lines before setting i's value, with their line ends, then its key and " = ".
    const QString& lead(qsizetype i) const { return m_leads[i]; }
    // The characters of the heading and every lead together.
    qsizetype fixedLength() const { return m_fixedLength; }

    // The place of the setting in settings(); -1 when the lesson has no such setting.
    qsizetype indexOf(const Setting& setting) const;
    // The place of the setting whose key is exactly this; -1 for any other text.
    qsizetype indexOfKey(QStringView key) const;

private:
    QString m_heading;
    QList<Setting> m_settings;
    QStringList m_keys;
    QStringList m_leads;
    qsizetype m_fixedLength = 0;
    QHash<QStringView, qsizetype> m_byKey; // views of m_keys, to look keys up in place
};

// The layout of the settings text of the lesson these facts describe; made again only when
// the facts change.
std::shared_ptr<const SettingsLayout> settingsLayout(const LessonFacts& facts);

} // namespace setup
