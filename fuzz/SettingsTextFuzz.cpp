// The setup tool's reader of settings texts, against any text.

#include "FuzzSupport.h"
#include "settings/LessonConfig.h"
#include "setup/SettingsText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>

using fuzz::require;

namespace {

// Whether the place is "ред <line>", alone or followed by more after a blank.
bool namesLine(QStringView place, int line)
{
    std::array<char, std::numeric_limits<int>::digits10 + 2> digits{};
    const QLatin1StringView number(digits.data(),
                                   std::to_chars(digits.begin(), digits.end(), line).ptr);
    const QStringView prefix = u"ред ";
    if (!place.startsWith(prefix) || !place.sliced(prefix.size()).startsWith(number))
        return false;
    const QStringView after = place.sliced(prefix.size() + number.size());
    return after.isEmpty() || after.startsWith(QLatin1Char(' '));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const setup::LessonFacts& facts = fuzz::lessonFacts();
    const setup::ParsedSettings parsed = setup::parseSettingsText(text, facts);

    // Every problem names a line of the text, or a setting the text leaves out. Any line end
    // (LF, CR, or CR LF, which counts twice here) ends a line.
    const qsizetype lines = text.count('\n') + text.count('\r') + 1;
    for (const setup::Problem& problem : parsed.problems) {
        const auto detail = [&problem] { return setup::describe(problem); };
        if (problem.line == 0) {
            require(problem.place.contains(QStringLiteral("липсва в текста")),
                    "a problem without a line is a setting the text leaves out", detail);
            continue;
        }
        require(problem.line <= lines && namesLine(problem.place, problem.line),
                "every problem names a line of the text", detail);
    }

    // The lesson takes the file written from the text exactly when the tool finds nothing in
    // the text that the lesson refuses.
    const QByteArray file = settings::writeConfigFile(parsed.records);
    const bool accepted = settings::checkLessonConfig(fuzz::builtInLesson(), file) ==
                          settings::ConfigResult::Applied;
    const bool toolRefuses =
        std::any_of(parsed.problems.begin(), parsed.problems.end(),
                    [](const setup::Problem& problem) { return problem.lessonRefuses; });
    require(accepted != toolRefuses, "the lesson and the setup tool agree on the written file");

    // A text without problems gives a file that reads back into a text without problems and
    // writes the same bytes again.
    if (parsed.problems.isEmpty()) {
        const QString again = setup::formatSettingsText(settings::readConfigFile(file), facts);
        const setup::ParsedSettings reread = setup::parseSettingsText(again.toUtf8(), facts);
        require(reread.problems.isEmpty() && settings::writeConfigFile(reread.records) == file,
                "a clean text survives text, file, text, file");
    }
    return 0;
}
