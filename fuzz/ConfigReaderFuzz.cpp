// The lesson's reader of the configuration file, against any bytes.

#include "FuzzSupport.h"
#include "content/LessonTables.h"
#include "settings/LessonConfig.h"
#include "setup/ConfigCheck.h"
#include "setup/SettingsText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

using fuzz::require;
using fuzz::textTables;

QByteArray textRoundTrip(const QByteArray& file)
{
    const QString text =
        setup::formatSettingsText(settings::readConfigFile(file), fuzz::lessonFacts());
    return settings::writeConfigFile(
        setup::parseSettingsText(text.toUtf8(), fuzz::lessonFacts()).records);
}

QString listed(const QList<setup::Problem>& problems)
{
    QStringList lines;
    for (const setup::Problem& problem : problems)
        lines += setup::describe(problem);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const content::LessonContent& builtIn = fuzz::builtInLesson();
    // The tables as built in do not depend on the input: taken once.
    static const QList<QStringList> builtInTables = textTables(builtIn);
    content::LessonContent lesson = builtIn;
    const settings::ConfigOutcome outcome = settings::applyLessonConfig(lesson, file);
    const bool accepted = outcome.result == settings::ConfigResult::Applied;

    const QList<setup::Problem> problems = setup::checkConfigFile(file, fuzz::lessonFacts());
    const bool toolRefuses = std::any_of(problems.begin(), problems.end(),
                                         [](const setup::Problem& p) { return p.lessonRefuses; });
    require(accepted != toolRefuses, "the lesson and the setup tool's checker agree", [&] {
        return QStringLiteral("lesson result %1; checker:\n%2")
            .arg(static_cast<int>(outcome.result))
            .arg(listed(problems));
    });

    if (!accepted) {
        // Only another lesson's file leaves a trace: its code, for the teacher to see. With
        // the code as built in again, every table must be as built in.
        if (outcome.result == settings::ConfigResult::WrongLessonCode)
            lesson.List_Ur[3].setItem(content::table::kServiceCode,
                                      builtIn.List_Ur[3].item(content::table::kServiceCode));
        require(textTables(lesson) == builtInTables, "a refused file changes no table");
        return 0;
    }

    // Read into a settings text and written back, the file gives the lesson the same tables;
    // it comes back byte for byte when it holds nothing the checker objects to, and always
    // once it has been through the text.
    const QByteArray written = textRoundTrip(file);
    if (problems.isEmpty())
        require(written == file, "a clean file survives read, text, write byte for byte");
    else
        require(textRoundTrip(written) == written, "a written file survives read, text, write");
    content::LessonContent again = builtIn;
    require(settings::applyLessonConfig(again, written).result == settings::ConfigResult::Applied &&
                textTables(again) == textTables(lesson),
            "the file written back gives the lesson the same tables");
    return 0;
}
