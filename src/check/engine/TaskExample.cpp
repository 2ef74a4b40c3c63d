#include "TaskExample.h"

#include <QRegularExpression>

namespace check {

namespace {

// What follows the label on the first line that starts with it.
std::optional<QString> afterLabel(const QStringList& lines, const QString& label)
{
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(label))
            return trimmed.mid(label.size()).trimmed();
    }
    return std::nullopt;
}

} // namespace

std::optional<TaskExample> exampleIn(const QString& statement)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r?\n"));
    const QStringList lines = statement.split(lineBreak);
    const auto input = afterLabel(lines, QStringLiteral("Пример:"));
    const auto expected = afterLabel(lines, QStringLiteral("Изход:"));
    if (!input || !expected)
        return std::nullopt;
    return TaskExample{*input, *expected};
}

} // namespace check
