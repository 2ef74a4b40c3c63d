#include "SettingsText.h"

#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <limits>

namespace setup {

namespace {

// The most characters of an unknown key that a problem quotes, the ellipsis included.
constexpr qsizetype kLongestQuotedKey = 40;

} // namespace

QString formatSettingsText(const ConfigRecords& records, const LessonFacts& facts)
{
    QStringList lines = {
        QStringLiteral("# Настройки на електронния урок „%1“ за файла %2.")
            .arg(facts.title, facts.fileName),
        QStringLiteral("# Всеки ред е „ключ = стойност“; редовете, които започват с „#“, са "
                       "коментари."),
        QStringLiteral("# Пропуснатата настройка получава стойността си по подразбиране."),
        QStringLiteral("# Файлът се записва с командата: %1 write <този текст>").arg(kToolName),
    };
    for (const Setting& setting : settingList(facts)) {
        lines += commentsBefore(setting, facts);
        lines += setting.key() + QStringLiteral(" = ") + valueText(records, setting);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

ParsedSettings parseSettingsText(const QByteArray& text, const LessonFacts& facts)
{
    ParsedSettings parsed{facts.defaults, {}};
    const auto report = [&parsed](int line, const QString& reason) {
        parsed.problems.append({QStringLiteral("ред %1").arg(line), reason, false, line});
    };

    // Line ends of every kind of editor read alike: LF, CR LF, and CR alone. The lines are
    // read in place, one after the other.
    const QByteArray normalized = QByteArray(text).replace("\r\n", "\n").replace('\r', '\n');
    QByteArrayView rest(normalized);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3); // the byte order mark some editors put first
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QHash<QString, int> lineOfKey;
    for (int line = 1; !rest.isEmpty(); ++line) {
        const qsizetype end = rest.indexOf('\n');
        const QByteArrayView bytes = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        decoder.resetState();
        const QString content = QString(decoder.decode(bytes)).trimmed();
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
        const QString key = content.left(equals).simplified();
        if (key.isEmpty()) {
            report(line, QStringLiteral("липсва ключ преди „=“"));
            continue;
        }
        // No key of the lesson is this long: a pasted paragraph is quoted in part only.
        if (key.size() > kLongestQuotedKey) {
            report(line,
                   QStringLiteral("непознат ключ „%1…“").arg(key.left(kLongestQuotedKey - 1)));
            continue;
        }
        const KeyLookup found = findSetting(key, facts);
        if (!found.setting) {
            report(line, found.problem);
            continue;
        }
        const QString name = found.setting->key();
        if (lineOfKey.contains(name)) {
            report(line, QStringLiteral("„%1“ е зададен за втори път (първо на ред %2)")
                             .arg(name)
                             .arg(lineOfKey[name]));
            continue;
        }
        lineOfKey.insert(name, line);
        const QString problem =
            storeValue(content.mid(equals + 1).trimmed(), *found.setting, parsed.records);
        if (!problem.isEmpty())
            report(line, QStringLiteral("%1: %2").arg(name, problem));
    }

    for (const SettingProblem& each : checkSettings(parsed.records, facts)) {
        const QString name = each.setting.key();
        const int line = lineOfKey.value(name);
        const QString place = line > 0
                                  ? QStringLiteral("ред %1 (%2)").arg(QString::number(line), name)
                                  : QStringLiteral("„%1“ (липсва в текста; подразбира се %2)")
                                        .arg(name, valueText(facts.defaults, each.setting));
        parsed.problems.append({place, each.reason, each.lessonRefuses, line});
    }
    std::stable_sort(parsed.problems.begin(), parsed.problems.end(),
                     [](const Problem& a, const Problem& b) {
                         const auto order = [](int line) {
                             return line > 0 ? line : std::numeric_limits<int>::max();
                         };
                         return order(a.line) < order(b.line);
                     });
    return parsed;
}

} // namespace setup
