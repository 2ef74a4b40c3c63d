#pragma once

#include "settings/ConfigFormat.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace testing_support {

// Builds lesson configuration files for tests. It starts from a file that keeps the
// built-in task tables, offers 15 of the 20 tasks, carries version 0.96 of 2009/10/28,
// the lesson code and every flag off.
class ConfigFileBuilder
{
public:
    ConfigFileBuilder();

    ConfigFileBuilder& flag(int number, int value = 1);
    // Every flag but the pupil's name (28), whose question at the start waits for a pupil.
    ConfigFileBuilder& allFlags(int value = 1);
    ConfigFileBuilder& takingPart(int tasks);
    ConfigFileBuilder& offered(int tasks);
    ConfigFileBuilder& version(int hundredths);
    ConfigFileBuilder& date(int yyyymmdd);
    ConfigFileBuilder& lessonCode(const QString& code);
    ConfigFileBuilder& readingFactor(int point, int factor);
    settings::ConfigRecord& record(int k) { return m_records.at(static_cast<std::size_t>(k - 1)); }

    QByteArray bytes() const;
    // Writes the file under the lesson's own name into the folder.
    void writeTo(const QString& folder, const QString& fileName = QStringLiteral("ZEB1.DFG")) const;

private:
    settings::ConfigRecords m_records{};
};

} // namespace testing_support
