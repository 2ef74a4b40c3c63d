#include "NumberText.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>

namespace content {

namespace {

struct Prefix
{
    double value = 0;
    qsizetype end = 0; // position after the number, 0 when there is none
};

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The longest decimal number at the start of the text, after leading blanks:
// optional sign, digits, optional "." and more digits (at least one digit in all).
Prefix leadingNumber(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at] == QLatin1Char(' '))
        ++at;
    const qsizetype start = at;
    if (at < text.size() && (text[at] == QLatin1Char('+') || text[at] == QLatin1Char('-')))
        ++at;
    const qsizetype digitsStart = at;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    bool anyDigit = at > digitsStart;
    if (at < text.size() && text[at] == QLatin1Char('.')) {
        const qsizetype fractionStart = at + 1;
        qsizetype fractionEnd = fractionStart;
        while (fractionEnd < text.size() && isDigit(text[fractionEnd]))
            ++fractionEnd;
        if (anyDigit || fractionEnd > fractionStart) {
            at = fractionEnd;
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return {};
    // The characters are plain ASCII here; from_chars does not take a leading "+".
    qsizetype from = start;
    if (text[from] == QLatin1Char('+'))
        ++from;
    const QByteArray ascii = text.mid(from, at - from).toLatin1();
    double value = 0;
    std::from_chars(ascii.constData(), ascii.constData() + ascii.size(), value,
                    std::chars_format::fixed);
    return {value, at};
}

} // namespace

double readNumber(QStringView text)
{
    return leadingNumber(text).value;
}

std::optional<double> readNumberStrict(QStringView text)
{
    const Prefix number = leadingNumber(text);
    if (number.end == 0)
        return std::nullopt;
    for (qsizetype at = number.end; at < text.size(); ++at) {
        if (text[at] != QLatin1Char(' '))
            return std::nullopt;
    }
    return number.value;
}

qint64 integerPart(double value)
{
    return static_cast<qint64>(std::floor(value));
}

qint64 roundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which is round-to-nearest-even by default.
    return static_cast<qint64>(std::nearbyint(value));
}

QString withSignBlank(qint64 value)
{
    const QString digits = QString::number(value);
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

QString versionText(double hundredths)
{
    const double version = hundredths / 100;
    QString text = QString::number(version, 'f', QLocale::FloatingPointShortest);
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QStringLiteral("-0.")))
        text.remove(1, 1);
    return version < 0 ? text : QLatin1Char(' ') + text;
}

} // namespace content
