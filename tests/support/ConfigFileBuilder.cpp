#include "ConfigFileBuilder.h"

#include "content/LessonTables.h"
#include "content/NumberText.h"
#include "settings/Flags.h"

#include <QDir>
#include <QFile>

namespace testing_support {

ConfigFileBuilder::ConfigFileBuilder()
{
    const auto tables = content::timeAndKindTables();
    for (int i = 0; i < settings::kValueCount; ++i) {
        const auto value = [&](int table) {
            return static_cast<qint16>(
                content::readNumber(tables[static_cast<std::size_t>(table)].item(i + 1)));
        };
        record(2).Values[static_cast<std::size_t>(i)] = value(4);
        record(3).Values[static_cast<std::size_t>(i)] = value(0);
        record(4).Values[static_cast<std::size_t>(i)] = value(1);
    }
    takingPart(20).offered(15).version(96).date(20091028).lessonCode(QStringLiteral("ZEB1"));
}

ConfigFileBuilder& ConfigFileBuilder::flag(int number, int value)
{
    record(1).Values.at(static_cast<std::size_t>(number - 1)) = static_cast<qint16>(value);
    return *this;
}

ConfigFileBuilder& ConfigFileBuilder::allFlags(int value)
{
    // Every flag but the pupil's name, whose question at the start waits for a pupil; a test
    // that wants it sets it.
    for (int number = 1; number <= settings::kValueCount; ++number)
        flag(number, number == settings::flag::kPupilName ? 0 : value);
    return *this;
}

ConfigFileBuilder& ConfigFileBuilder::takingPart(int tasks)
{
    record(1).Count = tasks;
    return *this;
}

ConfigFileBuilder& ConfigFileBuilder::offered(int tasks)
{
    record(2).Count = tasks;
    return *this;
}

ConfigFileBuilder& ConfigFileBuilder::version(int hundredths)
{
    record(3).Count = hundredths;
    return *this;
}

ConfigFileBuilder& ConfigFileBuilder::date(int yyyymmdd)
{
    record(4).Count = yyyymmdd;
    return *this;
}

ConfigFileBuilder& ConfigFileBuilder::lessonCode(const QString& code)
{
    settings::encodeConfigText(code, record(4));
    return *this;
}

ConfigFileBuilder& ConfigFileBuilder::readingFactor(int point, int factor)
{
    record(5).Values.at(static_cast<std::size_t>(point - 1)) = static_cast<qint16>(factor);
    return *this;
}

QByteArray ConfigFileBuilder::bytes() const
{
    return settings::writeConfigFile(m_records);
}

void ConfigFileBuilder::writeTo(const QString& folder, const QString& fileName) const
{
    QFile file(QDir(folder).filePath(fileName));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes());
}

} // namespace testing_support
