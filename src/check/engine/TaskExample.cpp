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

// The decimals a statement asks for in words, as the lesson's statements put it: "с два знака
// след десетичната точка".
int decimalsIn(const QString& statement)
{
    static const QRegularExpression rule(
        QStringLiteral(R"((един|два|три|четири) знака? след десетичната точка)"));
    static const QStringList counts{QStringLiteral("един"), QStringLiteral("два"),
                                    QStringLiteral("три"), QStringLiteral("четири")};
    const QRegularExpressionMatch found = rule.match(QString(statement).simplified());
    return found.hasMatch() ? int(counts.indexOf(found.captured(1))) + 1 : 0;
}

} // namespace

std::optional<TaskExample> exampleIn(const QString& statement)
{
    // Each line is trimmed, which also takes off the CR of a CR LF break.
    const QStringList lines = statement.split(QLatin1Char('\n'));
    const auto input = afterLabel(lines, QStringLiteral("Пример:"));
    const auto expected = afterLabel(lines, QStringLiteral("Изход:"));
    if (!input || !expected)
        return std::nullopt;
    return TaskExample{*input, *expected};
}

std::optional<TaskCases> casesOf(const QString& statement, const QList<TaskExample>& further)
{
    const std::optional<TaskExample> example = exampleIn(statement);
    if (!example)
        return std::nullopt;
    return TaskCases{QList<TaskExample>{*example} + further, decimalsIn(statement)};
}

} // namespace check
