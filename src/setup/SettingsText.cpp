#include "SettingsText.h"

#include "SettingsLayout.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <memory>
#include <vector>

namespace setup {

namespace {

// The most characters of an unknown key that a problem quotes, the ellipsis included.
constexpr qsizetype kLongestQuotedKey = 40;

// "ред 12", the place of a problem of the line, made in one piece: a text of anything may
// have a problem on every line.
QString linePlace(int line)
{
    std::array<char, std::numeric_limits<int>::digits10 + 2> digits{};
    const auto written = std::to_chars(digits.begin(), digits.end(), line);
    return QStringLiteral("ред ") + QLatin1StringView(digits.data(), written.ptr);
}

} // namespace

QString formatSettingsText(const ConfigRecords& records, const LessonFacts& facts)
{
    const std::shared_ptr<const SettingsLayout> layout = settingsLayout(facts);
    const QList<Setting>& settings = layout->settings();
    // Room for every value, so that the text is written into one string.
    constexpr qsizetype kValueRoom = 12;
    QString text;
    text.reserve(layout->fixedLength() + kValueRoom * settings.size());
    text += layout->heading();
    for (qsizetype i = 0; i < settings.size(); ++i) {
        text += layout->lead(i);
        appendValueText(text, records, settings[i]);
        text += QLatin1Char('\n');
    }
    return text;
}

ParsedSettings parseSettingsText(const QByteArray& text, const LessonFacts& facts)
{
    ParsedSettings parsed{facts.defaults, {}};
    const auto report = [&parsed](int line, const QString& reason) {
        parsed.problems.append({linePlace(line), reason, false, line});
    };
    const std::shared_ptr<const SettingsLayout> layout = settingsLayout(facts);
    // The line of each setting in the text; 0 while it has none.
    std::vector<int> lineOf(static_cast<std::size_t>(layout->settings().size()), 0);

    // Line ends of every kind of editor read alike: LF, CR LF, and CR alone. The lines are
    // read in place, one after the other, each decoded into the same buffer.
    QByteArray normalized = text;
    if (normalized.contains('\r'))
        normalized.replace("\r\n", "\n").replace('\r', '\n');
    QByteArrayView rest(normalized);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3); // the byte order mark some editors put first
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString buffer(decoder.requiredSpace(rest.size()), Qt::Uninitialized);
    for (int line = 1; !rest.isEmpty(); ++line) {
        const qsizetype end = rest.indexOf('\n');
        const QByteArrayView bytes = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        decoder.resetState();
        const QChar* decodedEnd = decoder.appendToBuffer(buffer.data(), bytes);
        const QStringView content = QStringView(buffer.constData(), decodedEnd).trimmed();
        if (decoder.hasError()) {
            report(line, QStringLiteral("редът не е текст в UTF-8; запишете текста в кодировка "
                                        "UTF-8"));
            continue;
        }
        if (content.isEmpty() || content.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype equals = content.indexOf(QLatin1Char('='));
        if (equals < 0) {
            report(line, QStringLiteral("липсва „=“: всеки ред е „ключ = стойност“ или коментар, "
                                        "който започва с „#“"));
            continue;
        }
        // A key as this program writes it is known at once; any other is looked into.
        qsizetype index = layout->indexOfKey(content.left(equals).trimmed());
        if (index < 0) {
            const QString key = content.left(equals).toString().simplified();
            if (key.isEmpty()) {
                report(line, QStringLiteral("липсва ключ преди „=“"));
                continue;
            }
            // No key of the lesson is this long: a pasted paragraph is quoted in part only.
            if (key.size() > kLongestQuotedKey) {
                report(line, QStringLiteral("непознат ключ „%1…“")
                                 .arg(key.left(kLongestQuotedKey - 1)));
                continue;
            }
            const KeyLookup found = findSetting(key, facts);
            if (!found.setting) {
                report(line, found.problem);
                continue;
            }
            index = layout->indexOf(*found.setting);
        }
        const QString& name = layout->key(index);
        int& firstLine = lineOf[static_cast<std::size_t>(index)];
        if (firstLine > 0) {
            report(line, QStringLiteral("„%1“ е зададен за втори път (първо на ред %2)")
                             .arg(name, QString::number(firstLine)));
            continue;
        }
        firstLine = line;
        const QString problem = storeValue(content.mid(equals + 1).trimmed(),
                                           layout->settings()[index], parsed.records);
        if (!problem.isEmpty())
            report(line, QStringLiteral("%1: %2").arg(name, problem));
    }

    // The problems of the lines are in line order already; those of the values come in the
    // order of the settings and are merged in.
    const qsizetype ofLines = parsed.problems.size();
    for (const SettingProblem& each : checkSettings(parsed.records, facts)) {
        const qsizetype index = layout->indexOf(each.setting);
        const QString& name = layout->key(index);
        const int line = lineOf[static_cast<std::size_t>(index)];
        const QString place = line > 0
                                  ? QStringLiteral("ред %1 (%2)").arg(QString::number(line), name)
                                  : QStringLiteral("„%1“ (липсва в текста; подразбира се %2)")
                                        .arg(name, valueText(facts.defaults, each.setting));
        parsed.problems.append({place, each.reason, each.lessonRefuses, line});
    }
    const auto byLine = [](const Problem& a, const Problem& b) {
        const auto order = [](int line) {
            return line > 0 ? line : std::numeric_limits<int>::max();
        };
        return order(a.line) < order(b.line);
    };
    const auto values = parsed.problems.begin() + ofLines;
    std::stable_sort(values, parsed.problems.end(), byLine);
    std::inplace_merge(parsed.problems.begin(), values, parsed.problems.end(), byLine);
    return parsed;
}

} // namespace setup
