/*
 * Builds the fixed parts of a lesson's settings text: a heading, then for each setting its comment
 * lines followed by "key = ". The values are left out, so a writer adds only those, and a reader
 * finds a line's setting by exact key through a hash. settingsLayout keeps the last layout made on
 * each thread and makes a new one only when it is given different facts.
 */
#include "SettingsLayout.h"

#include "SettingsText.h"

#include <algorithm>

namespace setup {

SettingsLayout::SettingsLayout(const LessonFacts& facts)
    : m_settings(settingList(facts))
{
    const QStringList heading = {
        QStringLiteral("# Настройки на електронния урок „%1“ за файла %2.")
            .arg(facts.title, facts.fileName),
        QStringLiteral("# Всеки ред е „ключ = стойност“; редовете, които започват с „#“, са "
                       "коментари."),
        QStringLiteral("# Пропуснатата настройка получава стойността си по подразбиране."),
        QStringLiteral("# Файлът се записва с командата: %1 write <този текст>").arg(kToolName),
    };
    for (const QString& line : heading)
        m_heading += line + QLatin1Char('\n');
    // The sum of the heading and every lead lets the writer reserve the whole text in one
    // allocation.
    m_fixedLength = m_heading.size();
    for (qsizetype i = 0; i < m_settings.size(); ++i) {
        const Setting& setting = m_settings[i];
        QString lead;
        for (const QString& line : commentsBefore(setting, facts))
            lead += line + QLatin1Char('\n');
        m_keys.append(setting.key());
        m_leads.append(lead + m_keys.last() + QStringLiteral(" = "));
        m_fixedLength += m_leads.last().size();
    }
    // The hash holds views of the strings in m_keys, so those strings must stay unchanged while
    // the layout lives; with a repeated key, insert keeps the later index.
    for (qsizetype i = 0; i < m_keys.size(); ++i)
        m_byKey.insert(m_keys[i], i);
}

qsizetype SettingsLayout::indexOf(const Setting& setting) const
{
    const auto found = std::find(m_settings.begin(), m_settings.end(), setting);
    // The defaulted == compares kind and number, so a flag with number 3 matches only the entry
    // with that kind and number 3.
    return found != m_settings.end() ? found - m_settings.begin() : -1;
}

qsizetype SettingsLayout::indexOfKey(QStringView key) const
{
    return m_byKey.value(key, -1);
}

std::shared_ptr<const SettingsLayout> settingsLayout(const LessonFacts& facts)
{
    // Kept with the facts it was made for; a caller keeps the layout it was given even when
    // other facts replace it here.
    thread_local LessonFacts madeFor;
    thread_local std::shared_ptr<const SettingsLayout> layout;
    // Any caller still holding the previous pointer keeps that layout alive after it is replaced
    // here.
    if (!layout || !(madeFor == facts)) {
        layout = std::make_shared<const SettingsLayout>(facts);
        madeFor = facts;
    }
    return layout;
}

} // namespace setup
