#include "SettingList.h"

#include "core/CodePage.h"
#include "settings/Flags.h"

#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

namespace setup {

namespace {

using namespace settings;

struct KindInfo
{
    Kind kind;
    const char* key; // "%1" stands for the number
    int record;
    bool isValue;        // value N - 1 of the record; otherwise its count, or for the code its text
    const char* numbers; // what a numbered key counts, for the teacher; null for the others
};

constexpr std::array<KindInfo, 10> kKinds = {{
    {Kind::Code, "код", kLimitsRecord, false, nullptr},
    {Kind::Version, "версия", kHintsRecord, false, nullptr},
    {Kind::Date, "дата", kLimitsRecord, false, nullptr},
    {Kind::Flag, "флаг %1", kFlagsRecord, true, "флаговете"},
    {Kind::TakingPart, "задачи в урока", kFlagsRecord, false, nullptr},
    {Kind::Offered, "задачи в началото", kLevelsRecord, false, nullptr},
    {Kind::Level, "задача %1 ниво", kLevelsRecord, true, "задачите"},
    {Kind::HintTime, "задача %1 подсказка", kHintsRecord, true, "задачите"},
    {Kind::TimeLimit, "задача %1 време", kLimitsRecord, true, "задачите"},
    {Kind::ReadingFactor, "точка %1 четене", kReadingRecord, true, "точките от плана"},
}};

constexpr bool kindsInOrder()
{
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        if (kKinds[i].kind != static_cast<Kind>(i))
            return false;
    }
    return true;
}
static_assert(kindsInOrder(), "kKinds is indexed by Kind");

const KindInfo& info(Kind kind)
{
    return kKinds[static_cast<std::size_t>(kind)];
}

// The key of a kind, "%1" for its number; decoded once, as keys are asked for on every line
// of every text.
const QString& keyPattern(Kind kind)
{
    static const std::array<QString, kKinds.size()> keys = [] {
        std::array<QString, kKinds.size()> decoded;
        for (std::size_t i = 0; i < kKinds.size(); ++i)
            decoded[i] = QString::fromUtf8(kKinds[i].key);
        return decoded;
    }();
    return keys[static_cast<std::size_t>(kind)];
}

// How many of a numbered setting there are: the settings go from 1 to this.
int numberCount(Kind kind, const LessonFacts& facts)
{
    switch (kind) {
    case Kind::Flag:
        return kValueCount;
    case Kind::ReadingFactor:
        return static_cast<int>(facts.pointLengths.size());
    default:
        return facts.tasks;
    }
}

struct FlagMeaning
{
    int flag;
    const char* meaning;
};

// Flags 19 to 23 each open two entries of the menu "Информация за урока".
constexpr std::array<FlagMeaning, 29> kFlagMeanings = {{
    {flag::kTaskList, "списъкът на задачите е достъпен"},
    {flag::kTaskClock, "часовникът на задачата се вижда"},
    {flag::kDictionary, "речникът е достъпен"},
    {flag::kHintByTime, "подсказката идва сама, щом изтече времето за нея"},
    {flag::kEverySolution,
     "авторското решение е достъпно за всяка задача (иначе само за задача 1)"},
    {flag::kColourMenu, "менюто „Цвят/шрифт“ е достъпно"},
    {flag::kLevelList, "списъкът с описанието на нивата на трудност е достъпен"},
    {flag::kAdditionalMaterial, "елементът „Допълнителен материал“ е достъпен"},
    {flag::kLessonMaterial, "достъп до учебния материал (плана на урока)"},
    {flag::kSaveSolutionOnly, "елементът „Запис само решение“ е достъпен"},
    {flag::kAnswersRecord, "при излизане от урока се записва файл с отговорите"},
    {flag::kTimeRibbon,
     "лентата на времето; докато тече времето на точка, менюто „Задачи/Речник“ е заключено"},
    {flag::kAdditionalTasks, "менюто „Допълнително“ (още задачи) е достъпно"},
    {flag::kSaveStatementAndSolution, "елементът „Запис условие+решение“ се показва"},
    {flag::kTasksMenuFree, "„Задачи/Речник“ е достъпно от началото и след всяка точка "
                           "(иначе едва след всички точки)"},
    {flag::kPlanStaysOpen, "планът остава отворен, докато тече времето на точка"},
    {flag::kResumeCountdown,
     "отново избрана точка продължава отброяването си (иначе то започва отначало)"},
    {flag::kProgressRibbon, "лентата на напредъка; в „Информация за урока“: „Държавни "
                            "образователни изисквания“ и „Цел на урока“"},
    {20, "в „Информация за урока“: „Продължителност на урока“ и „Междупредметни връзки“"},
    {21, "в „Информация за урока“: „Цел на урока“ и „Вътрешно предметни връзки“"},
    {22, "в „Информация за урока“: „Междупредметни връзки“ и „Необходими пособия“"},
    {23, "в „Информация за урока“: „Вътрешно предметни връзки“ и „Ход на урока“"},
    {flag::kFocusView, "менюто „Фокус“ в двата прозореца е достъпно"},
    {flag::kDifficultyWarning, "предупреждение преди задача с по-висока трудност"},
    {flag::kKindList, "списъкът с описанието на видовете решения е достъпен"},
    {flag::kProgramCheck, "менюто „Проверка“: ученикът компилира програмата си и я изпълнява с "
                          "примера на задачата (нужен е компилатор на C++)"},
    {flag::kPupilName, "урокът пита в началото за името и класа на ученика и пази работата му в "
                       "негова папка"},
    {flag::kStrictTaskClock, "времето на задачата тече веднъж за целия урок: върнат към задача, "
                             "ученикът продължава от оставащото време (за урок-изпитване)"},
    {flag::kScrambledTexts,
     "текстовете на урока са шифровани; в този урок не са, затова оставете 0"},
}};

// Numbers the file can hold: a record's values have 16 bits, its count 32.
qint64 lowest(const Setting& setting)
{
    return setting.valueIndex() >= 0 ? std::numeric_limits<qint16>::min()
                                     : std::numeric_limits<qint32>::min();
}

qint64 highest(const Setting& setting)
{
    return setting.valueIndex() >= 0 ? std::numeric_limits<qint16>::max()
                                     : std::numeric_limits<qint32>::max();
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The value of digits, capped far beyond anything the file holds so that a huge number is
// reported as too large rather than as no number.
qint64 magnitude(QStringView digits)
{
    constexpr qint64 kFarOut = 1'000'000'000'000'000;
    bool fits = false;
    const qint64 value = digits.toLongLong(&fits);
    return fits && value <= kFarOut ? value : kFarOut;
}

qint64 withSign(const QString& sign, qint64 value)
{
    return sign == QLatin1String("-") ? -value : value;
}

// An optional sign and ASCII digits; a single line end after them is allowed, as the
// patterns of the other forms allow it. Read by hand: every value of a text goes through
// here, and a pattern match costs several allocations.
std::optional<qint64> parseInteger(QStringView text)
{
    QStringView rest = text;
    if (rest.endsWith(QLatin1Char('\n')))
        rest.chop(1);
    const bool negative = rest.startsWith(QLatin1Char('-'));
    if (negative || rest.startsWith(QLatin1Char('+')))
        rest = rest.mid(1);
    if (rest.isEmpty() || !std::all_of(rest.begin(), rest.end(), isAsciiDigit))
        return std::nullopt;
    const qint64 value = magnitude(rest);
    return negative ? -value : value;
}

// A version as hundredths: "0.96" (or "0,96") is 96, "2" is 200.
std::optional<qint64> parseVersion(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^([+-]?)([0-9]+)(?:[.,]([0-9]{1,2}))?$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int hundredths = match.captured(3).leftJustified(2, QLatin1Char('0')).toInt();
    return withSign(match.captured(1), magnitude(match.captured(2)) * 100 + hundredths);
}

std::optional<qint64> dateNumber(const QString& year, const QString& month, const QString& day)
{
    const QDate date(year.toInt(), month.toInt(), day.toInt());
    if (!date.isValid())
        return std::nullopt;
    return date.year() * 10000 + date.month() * 100 + date.day();
}

// A date as yyyymmdd: "2009-10-28", "2009/10/28" and "28.10.2009" are 20091028; a whole
// number is taken as it is, so that any file reads back.
std::optional<qint64> parseDate(const QString& text)
{
    static const QRegularExpression yearFirst(
        QStringLiteral("^([0-9]{4})[-/]([0-9]{1,2})[-/]([0-9]{1,2})$"));
    static const QRegularExpression dayFirst(
        QStringLiteral("^([0-9]{1,2})\\.([0-9]{1,2})\\.([0-9]{4})$"));
    if (const auto match = yearFirst.match(text); match.hasMatch())
        return dateNumber(match.captured(1), match.captured(2), match.captured(3));
    if (const auto match = dayFirst.match(text); match.hasMatch())
        return dateNumber(match.captured(3), match.captured(2), match.captured(1));
    return parseInteger(text);
}

// Whether the settings text writes the kind's values as plain whole numbers.
bool isWholeNumber(Kind kind)
{
    return kind != Kind::Code && kind != Kind::Version && kind != Kind::Date;
}

// The number in decimal digits, as QString::number writes it, without a string of its own:
// a text is written value after value into one string.
void appendWholeNumber(QString& text, qint64 value)
{
    std::array<char, std::numeric_limits<qint64>::digits10 + 2> digits{};
    const auto written = std::to_chars(digits.begin(), digits.end(), value);
    text += QLatin1StringView(digits.data(), written.ptr);
}

// Puts a value that fits the setting's place into the records.
void setNumericValue(ConfigRecords& records, const Setting& setting, qint64 value)
{
    ConfigRecord& record = records[setting.record() - 1];
    const int index = setting.valueIndex();
    if (index >= 0)
        record.Values[index] = static_cast<qint16>(value);
    else
        record.Count = static_cast<qint32>(value);
}

QString numberText(Kind kind, qint64 value)
{
    if (kind == Kind::Version) {
        const qint64 hundredths = value < 0 ? -value : value;
        return QStringLiteral("%1%2.%3")
            .arg(value < 0 ? QStringLiteral("-") : QString())
            .arg(hundredths / 100)
            .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    }
    if (kind == Kind::Date) {
        if (const auto date = versionDate(static_cast<qint32>(value)))
            return date->toString(QStringLiteral("yyyy-MM-dd"));
    }
    return QString::number(value);
}

QString notANumber(Kind kind, QStringView text)
{
    switch (kind) {
    case Kind::Version:
        return QStringLiteral("„%1“ не е номер на версия: пишете го с точка, например 0.96")
            .arg(text);
    case Kind::Date:
        return QStringLiteral("„%1“ не е дата: пишете я като 2009-10-28").arg(text);
    default:
        return QStringLiteral("„%1“ не е цяло число").arg(text);
    }
}

// A key of the lesson with its number put in, as the words before the number, the number and
// the words after it: a typed key is compared with every key, and writing each out cost more
// than the comparison.
struct KeyParts
{
    std::array<QStringView, 3> parts;

    qsizetype size() const { return parts[0].size() + parts[1].size() + parts[2].size(); }
};

KeyParts keyParts(Kind kind, QStringView number)
{
    // The words of each kind's key, split where its number goes; taken apart once.
    static const std::array<KeyParts, kKinds.size()> words = [] {
        std::array<KeyParts, kKinds.size()> split;
        for (std::size_t i = 0; i < kKinds.size(); ++i) {
            const QStringView pattern = keyPattern(kKinds[i].kind);
            const qsizetype at = pattern.indexOf(u"%1");
            split[i] = at < 0 ? KeyParts{{pattern, {}, {}}}
                              : KeyParts{{pattern.first(at), {}, pattern.sliced(at + 2)}};
        }
        return split;
    }();
    KeyParts parts = words[static_cast<std::size_t>(kind)];
    if (info(kind).numbers)
        parts.parts[1] = number;
    return parts;
}

// The highest character of any key's words.
char16_t highestInKeyWords()
{
    static const char16_t highest = [] {
        char16_t found = 0;
        for (const KindInfo& each : kKinds) {
            for (const QChar c : keyPattern(each.kind))
                found = std::max(found, c.unicode());
        }
        return found;
    }();
    return highest;
}

using Word = quint64;
constexpr int kWordBits = std::numeric_limits<Word>::digits;

// A typed key as bits, for editDistance: for every character up to the highest that a key
// holds, where it stands in the typed key, a machine word of positions at a time. A character
// above that highest is in no key, so it matches nothing.
struct TypedKeyBits
{
    qsizetype length = 0;
    std::size_t words = 0;
    std::vector<Word> positions; // (character × words + word)
};

void setTypedKeyBits(TypedKeyBits& bits, QStringView typed, char16_t highest)
{
    bits.length = typed.size();
    bits.words = static_cast<std::size_t>((typed.size() + kWordBits - 1) / kWordBits);
    bits.positions.resize((std::size_t{highest} + 1) * bits.words);
    std::memset(bits.positions.data(), 0, bits.positions.size() * sizeof(Word));
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const char16_t c = typed[i].unicode();
        if (c <= highest)
            bits.positions[c * bits.words + static_cast<std::size_t>(i / kWordBits)] |=
                Word{1} << (i % kWordBits);
    }
}

// Steps between neighbouring cells of the table of edits, as bits: up (+1) and down (-1).
struct Steps
{
    Word up = 0;
    Word down = 0;
};

// The next column of a word of rows of the table (Myers' bit-vector algorithm): the rows'
// vertical steps are worked out from those of the column before, the rows whose character
// matches the key's, and the horizontal step into the word's first row. Returns the
// horizontal step out of its last row.
Steps nextColumn(Steps& vertical, Word matches, Steps entering, int lastRow)
{
    const Word across = matches | vertical.down;
    const Word match = matches | entering.down;
    const Word diagonal = (((match & vertical.up) + vertical.up) ^ vertical.up) | match;
    const Word up = vertical.down | ~(diagonal | vertical.up);
    const Word down = vertical.up & diagonal;
    const Steps leaving{(up >> lastRow) & 1, (down >> lastRow) & 1};
    const Word upBelow = (up << 1) | entering.up;
    const Word downBelow = (down << 1) | entering.down;
    vertical = {downBelow | ~(across | upBelow), upBelow & across};
    return leaving;
}

// The first row of the table counts up, each character of the key one more edit, and so
// does the first column, each character of the typed key one more.
constexpr Steps kFirstRow{1, 0};
constexpr Steps kFirstColumn{~Word{0}, 0};

// editDistance for a typed key longer than a word: its table is worked out a word of rows
// after the other, each taking the steps along the row above it from the word before.
qsizetype editDistanceByWords(const TypedKeyBits& typed, const KeyParts& key)
{
    thread_local std::vector<Steps> row;
    row.assign(static_cast<std::size_t>(key.size()), kFirstRow);
    qsizetype distance = 0;
    for (std::size_t w = 0; w < typed.words; ++w) {
        const qsizetype firstRow = static_cast<qsizetype>(w) * kWordBits;
        const int rows = static_cast<int>(std::min<qsizetype>(typed.length - firstRow, kWordBits));
        Steps vertical = kFirstColumn;
        distance = firstRow + rows;
        auto step = row.begin();
        for (const QStringView part : key.parts) {
            for (const QChar c : part) {
                *step = nextColumn(vertical, typed.positions[c.unicode() * typed.words + w], *step,
                                   rows - 1);
                distance += static_cast<qsizetype>(step->up) - static_cast<qsizetype>(step->down);
                ++step;
            }
        }
    }
    return distance;
}

// Edits (inserted, deleted or changed characters) that turn the typed key into the key, none
// of whose characters is above the highest the bits were made for. The table of distances is
// worked out a column at a time, as bits: a line of anything is compared with every key, and
// working the table out cell by cell cost several comparisons a cell.
qsizetype editDistance(const TypedKeyBits& typed, const KeyParts& key)
{
    if (typed.length == 0)
        return key.size();
    if (typed.words > 1)
        return editDistanceByWords(typed, key);
    const int lastRow = static_cast<int>(typed.length - 1);
    Steps vertical = kFirstColumn;
    qsizetype distance = typed.length;
    for (const QStringView part : key.parts) {
        for (const QChar c : part) {
            const Steps out = nextColumn(vertical, typed.positions[c.unicode()], kFirstRow, lastRow);
            distance += static_cast<qsizetype>(out.up) - static_cast<qsizetype>(out.down);
        }
    }
    return distance;
}

bool hasLatinLetter(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); });
}

} // namespace

QString Setting::key() const
{
    const QString& key = keyPattern(kind);
    return info(kind).numbers ? key.arg(number) : key;
}

int Setting::record() const
{
    return info(kind).record;
}

int Setting::valueIndex() const
{
    return info(kind).isValue ? number - 1 : -1;
}

QList<Setting> settingList(const LessonFacts& facts)
{
    // Asked for by every reading and writing of a text; the same counts give the same list.
    thread_local std::pair<int, qsizetype> counts{-1, -1};
    thread_local QList<Setting> list;
    if (counts == std::pair(facts.tasks, facts.pointLengths.size()))
        return list;
    counts = {facts.tasks, facts.pointLengths.size()};
    list = {{Kind::Code}, {Kind::Version}, {Kind::Date}};
    for (int n = 1; n <= kValueCount; ++n)
        list.append({Kind::Flag, n});
    list.append({{Kind::TakingPart}, {Kind::Offered}});
    for (int task = 1; task <= facts.tasks; ++task)
        list.append({{Kind::Level, task}, {Kind::HintTime, task}, {Kind::TimeLimit, task}});
    for (int point = 1; point <= facts.pointLengths.size(); ++point)
        list.append({Kind::ReadingFactor, point});
    return list;
}

KeyLookup findSetting(const QString& key, const LessonFacts& facts)
{
    const QString typed = key.simplified().toLower();
    // The number of a numbered key (its first run of ASCII digits) is kept aside so that the
    // key's words can be compared; a key without one is compared with the keys as if it had
    // the number N.
    const auto first = std::find_if(typed.begin(), typed.end(), isAsciiDigit);
    const auto end = std::find_if_not(first, typed.end(), isAsciiDigit);
    const bool hasNumber = first != end;
    const QStringView number = hasNumber ? QStringView(first, end) : QStringView(u"N");
    std::array<KeyParts, kKinds.size()> candidates;
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        candidates[i] = keyParts(kKinds[i].kind, number);

    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        const KindInfo& each = kKinds[i];
        const KeyParts& parts = candidates[i];
        if ((each.numbers != nullptr) != hasNumber ||
            parts.parts[0] != QStringView(typed.begin(), first) ||
            parts.parts[2] != QStringView(end, typed.end()))
            continue;
        if (!each.numbers)
            return {Setting{each.kind}, {}};
        bool isNumber = false;
        const int n = number.toInt(&isNumber);
        const int count = numberCount(each.kind, facts);
        if (isNumber && n >= 1 && n <= count)
            return {Setting{each.kind, n}, {}};
        return {std::nullopt,
                QStringLiteral("няма „%1“: %2 са номерирани от 1 до %3")
                    .arg(typed, QString::fromUtf8(each.numbers), QString::number(count))};
    }

    // Only an unknown key is compared with the known ones, and a key is offered only when
    // it is a few edits away (a third of its length at most). The distance is at least the
    // difference in length, so a key that could not come nearer than the nearest so far, or
    // near enough to be offered, is not compared: a long line of anything costs nothing.
    qsizetype mostEdits = 2;
    for (const KeyParts& candidate : candidates)
        mostEdits = std::max(mostEdits, candidate.size() / 3);
    char16_t highest = highestInKeyWords();
    for (const QChar c : number)
        highest = std::max(highest, c.unicode());
    thread_local TypedKeyBits typedBits;
    setTypedKeyBits(typedBits, typed, highest);
    const KeyParts* nearest = nullptr;
    qsizetype nearestDistance = mostEdits + 1;
    for (const KeyParts& candidate : candidates) {
        if (std::abs(typed.size() - candidate.size()) >= nearestDistance)
            continue;
        const qsizetype distance = editDistance(typedBits, candidate);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &candidate;
        }
    }

    // Written into one string, with room for the key twice and both notes: nearly every line
    // of a text of anything is an unknown key.
    constexpr qsizetype kRoomForNotes = 128;
    QString problem;
    problem.reserve(2 * typed.size() + kRoomForNotes);
    problem += QStringLiteral("непознат ключ „") + typed + QStringLiteral("“");
    if (nearest && nearestDistance <= std::max<qsizetype>(2, nearest->size() / 3))
        problem += QStringLiteral("; може би „") + nearest->parts[0] + nearest->parts[1] +
                   nearest->parts[2] + QStringLiteral("“?");
    if (hasLatinLetter(typed))
        problem += QStringLiteral("; в ключа има латински букви, а ключовете се пишат на кирилица");
    return {std::nullopt, problem};
}

qint32 numericValue(const ConfigRecords& records, const Setting& setting)
{
    Q_ASSERT(setting.kind != Kind::Code);
    const ConfigRecord& record = records[setting.record() - 1];
    const int index = setting.valueIndex();
    return index >= 0 ? record.Values[index] : record.Count;
}

QString valueText(const ConfigRecords& records, const Setting& setting)
{
    QString text;
    appendValueText(text, records, setting);
    return text;
}

void appendValueText(QString& text, const ConfigRecords& records, const Setting& setting)
{
    switch (setting.kind) {
    case Kind::Code:
        text += DecodeConfigText(records[setting.record() - 1]);
        return;
    case Kind::Version:
    case Kind::Date:
        text += numberText(setting.kind, numericValue(records, setting));
        return;
    default:
        appendWholeNumber(text, numericValue(records, setting));
        return;
    }
}

QString storeValue(QStringView text, const Setting& setting, ConfigRecords& records)
{
    ConfigRecord& record = records[setting.record() - 1];
    if (text.isEmpty())
        return QStringLiteral("липсва стойност след „=“");
    if (setting.kind == Kind::Code) {
        const QString code = text.toString();
        if (encodeConfigText(code, record))
            return {};
        if (core::toWindows1251(code).size() > kTextCapacity)
            return QStringLiteral("кодът „%1“ има %2 знака, а във файла се побират най-много %3")
                .arg(code)
                .arg(code.size())
                .arg(kTextCapacity);
        return QStringLiteral("в кода „%1“ има знак извън кодовата таблица Windows-1251").arg(code);
    }

    std::optional<qint64> value;
    switch (setting.kind) {
    case Kind::Version:
        value = parseVersion(text.toString());
        break;
    case Kind::Date:
        value = parseDate(text.toString());
        break;
    default:
        value = parseInteger(text);
        break;
    }
    if (!value)
        return notANumber(setting.kind, text);
    if (*value < lowest(setting) || *value > highest(setting))
        return QStringLiteral("%1 не се побира във файла: допустимо е от %2 до %3")
            .arg(text, numberText(setting.kind, lowest(setting)),
                 numberText(setting.kind, highest(setting)));
    setNumericValue(records, setting, *value);
    return {};
}

ConfigRecords carriedRecords(const ConfigRecords& records, const LessonFacts& facts)
{
    ConfigRecords carried{};
    // Const: walking a list that shares its items would copy them first.
    const QList<Setting> settings = settingList(facts);
    for (const Setting& setting : settings) {
        // A whole number comes back from its text as it was, so it is copied; the others go
        // through their text, which not every code or date survives.
        if (isWholeNumber(setting.kind))
            setNumericValue(carried, setting, numericValue(records, setting));
        else
            storeValue(valueText(records, setting), setting, carried);
    }
    return carried;
}

std::optional<QDate> versionDate(qint32 yyyymmdd)
{
    // A year of five digits or more is no date: the settings text reads four, so such a
    // value is written and read back as the number it is.
    const QDate date(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
    if (yyyymmdd <= 0 || date.year() > 9999 || !date.isValid())
        return std::nullopt;
    return date;
}

QStringList commentsBefore(const Setting& setting, const LessonFacts& facts)
{
    const int n = setting.number;
    switch (setting.kind) {
    case Kind::Code:
        return {QString(),
                QStringLiteral("# Код на урока: урокът приема само файл със своя код (%1).")
                    .arg(facts.code)};
    case Kind::Version:
        return {QStringLiteral("# Версия на урока, с точка: 0.96")};
    case Kind::Date:
        return {QStringLiteral("# Дата на версията: година-месец-ден")};
    case Kind::Flag: {
        QStringList lines;
        if (n == 1)
            lines << QString() << QStringLiteral("# Флагове: 1 включва възможността, 0 я изключва.")
                  << QStringLiteral("# Елемент от „Информация за урока“ е достъпен само когато "
                                    "всички флагове, които го назовават, са 1.");
        const QString meaning = flagMeaning(n);
        lines << QStringLiteral("# Флаг %1: %2")
                     .arg(QString::number(n),
                          meaning.isEmpty() ? QStringLiteral("не се използва от урока") : meaning);
        return lines;
    }
    case Kind::TakingPart:
        return {QString(),
                QStringLiteral("# Колко задачи участват в урока: първите по ред, най-много %1.")
                    .arg(facts.tasks),
                // A task without a statement would only show an empty sheet.
                QStringLiteral("# Условие имат задачите от 1 до %1.").arg(facts.tasksWithSheet)};
    case Kind::Offered:
        return {QStringLiteral("# Колко от тях се предлагат още в началото.")};
    case Kind::Level: {
        QStringList lines;
        if (n == 1)
            lines << QString()
                  << QStringLiteral("# За всяка задача: ниво на трудност (от 1 до 9), след колко "
                                    "секунди идва подсказката")
                  << QStringLiteral("# и колко секунди има ученикът да я реши.")
                  << QStringLiteral("# Урокът умножава двете времена по 10 при ниво 2 и по 1000 "
                                    "при по-високо ниво.")
                  << QStringLiteral("# За един учебен час: ниво 1 – време от 600 до 900 (10–15 "
                                    "минути),")
                  << QStringLiteral("# подсказка след около една трета от него; ниво 2 – време от "
                                    "90 до 120")
                  << QStringLiteral("# (× 10 = 15–20 минути), подсказка след 30 до 40.");
        const QString kind = facts.taskKinds.value(n - 1);
        lines << (kind.isEmpty() ? QStringLiteral("# Задача %1").arg(n)
                                 : QStringLiteral("# Задача %1: %2").arg(n).arg(kind));
        return lines;
    }
    case Kind::HintTime:
    case Kind::TimeLimit:
        return {};
    case Kind::ReadingFactor: {
        QStringList lines;
        if (n == 1)
            lines << QString()
                  << QStringLiteral("# Време за разглеждане на точка от плана: дължината на "
                                    "текста × четене / 100 + 2 секунди.");
        const qsizetype length = facts.pointLengths.value(n - 1);
        const QString perUnit = QString::number(static_cast<double>(length) / 100)
                                    .replace(QLatin1Char('.'), QLatin1Char(','));
        lines << QStringLiteral("# Точка %1 „%2“: %3 знака; всяка единица четене добавя %4 "
                                "секунди.")
                     .arg(QString::number(n), facts.pointTitles.value(n - 1),
                          QString::number(length), perUnit);
        return lines;
    }
    }
    return {};
}

QString flagMeaning(int n)
{
    const auto found = std::find_if(kFlagMeanings.begin(), kFlagMeanings.end(),
                                    [n](const FlagMeaning& each) { return each.flag == n; });
    return found != kFlagMeanings.end() ? QString::fromUtf8(found->meaning) : QString();
}

} // namespace setup
