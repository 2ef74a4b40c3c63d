#include "OutputWords.h"

#include <QRegularExpression>
#include <QStringList>
#include <optional>

namespace check {

namespace {

QStringList wordsOf(QStringView text)
{
    return text.toString().simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A word that is a decimal number: its value written in one way (no leading zeros, no
// trailing zeros after the point, no sign on zero), and how many decimals it was written with.
struct Number
{
    QString value;
    qsizetype decimals = 0;
};

std::optional<Number> numberIn(const QString& word)
{
    static const QRegularExpression form(QStringLiteral(R"(^([+-]?)(\d+)(?:\.(\d*))?$)"));
    const QRegularExpressionMatch parts = form.match(word);
    if (!parts.hasMatch())
        return std::nullopt;
    QString whole = parts.captured(2);
    whole.remove(QRegularExpression(QStringLiteral("^0+(?=\\d)")));
    const QString fraction = parts.captured(3);
    QString significant = fraction;
    significant.remove(QRegularExpression(QStringLiteral("0+$")));
    QString value = whole;
    if (!significant.isEmpty())
        value += QLatin1Char('.') + significant;
    if (parts.captured(1) == QLatin1String("-") && value != QLatin1String("0"))
        value.prepend(QLatin1Char('-'));
    return Number{value, fraction.size()};
}

struct WordsMatch
{
    bool values = true;   // every word the same, numbers by value
    bool decimals = true; // and every number with the decimals the task asks for
};

WordsMatch matchWords(const QStringList& actual, const QStringList& expected, int decimals)
{
    WordsMatch result;
    for (qsizetype i = 0; i < expected.size() && result.values; ++i) {
        const auto printed = numberIn(actual[i]);
        const auto wanted = numberIn(expected[i]);
        if (!printed || !wanted) {
            result.values = actual[i] == expected[i];
            continue;
        }
        result.values = printed->value == wanted->value;
        if (decimals > 0 && wanted->decimals == decimals && printed->decimals != decimals)
            result.decimals = false;
    }
    return result;
}

} // namespace

bool sameWords(QStringView actual, QStringView expected)
{
    return wordsOf(actual) == wordsOf(expected);
}

OutputComparison compareOutput(QStringView actual, QStringView expected, int decimals)
{
    const QStringList printed = wordsOf(actual);
    const QStringList wanted = wordsOf(expected);
    const qsizetype extra = printed.size() - wanted.size();
    if (extra < 0)
        return {};
    const WordsMatch tail = matchWords(printed.mid(extra), wanted, decimals);
    if (!tail.values)
        return {};
    if (extra > 0)
        return {OutputMatch::ExtraBefore, printed.first(extra).join(QLatin1Char(' '))};
    return {tail.decimals ? OutputMatch::Same : OutputMatch::OtherDecimals, {}};
}

} // namespace check
