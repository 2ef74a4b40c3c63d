#include "Commands.h"

#include "ClassCollection.h"
#include "ConfigCheck.h"
#include "LessonFacts.h"
#include "ProgramCommand.h"
#include "SettingsText.h"
#include "collection/ResultCache.h"
#include "content/LessonContent.h"
#include "core/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <optional>

namespace setup {

namespace {

constexpr qsizetype kListedProblems = 100;

QString usage(const LessonFacts& facts)
{
    return QStringLiteral("Употреба:\n"
                          "  %1 write [--force] НАСТРОЙКИ.txt [%2]\n"
                          "  %1 read %2\n"
                          "  %1 check ФАЙЛ\n"
                          "  %1 sabirane ПАПКА…\n"
                          "  %1 proverka [--izolirano] N ПРОГРАМА.cpp\n"
                          "  %1 --help | --version\n")
        .arg(kToolName, facts.fileName);
}

// One line of a table in the help: the left column padded to the same width on every line.
QString tableLine(const QString& left, const QString& right)
{
    return QStringLiteral("  ") + left.leftJustified(27) + right + QLatin1Char('\n');
}

QString help(const LessonFacts& facts)
{
    const auto byDefault = [&facts](Kind kind, int number = 0) {
        return valueText(facts.defaults, Setting{kind, number});
    };
    const QString points = QString::number(facts.pointLengths.size());
    const QString tasks = QString::number(facts.tasks);

    QString text =
        QStringLiteral(
            "%1 — настройка на електронния урок „%2“\n"
            "\n"
            "Урокът чете настройките си от файла %3 в папката, от която се стартира.\n"
            "Без този файл урокът работи с всички възможности изключени. Тази програма\n"
            "прави файла от текст с настройки, който учителят пише и променя, показва\n"
            "готов файл като такъв текст и проверява и двата.\n"
            "\n"
            "Команди:\n"
            "  %1 write [--force] НАСТРОЙКИ.txt [%3]\n"
            "      Записва конфигурационния файл от текста с настройки; без второ име го\n"
            "      записва като %3 в текущата папка. Ако в текста има проблем, не\n"
            "      записва нищо. Не записва и върху самия текст, нито под име, което не\n"
            "      завършва на .DFG, освен ако е дадено --force.\n"
            "  %1 read %3\n"
            "      Показва файла като пълен текст с настройки, с коментар към всяка\n"
            "      настройка. За да го промените, запишете текста във файл:\n"
            "        %1 read %3 > настройки.txt\n"
            "  %1 check ФАЙЛ\n"
            "      Проверява файла и изброява всеки проблем с мястото му. Файл с име,\n"
            "      което завършва на .DFG (с малки или главни букви), се проверява като\n"
            "      конфигурационен файл, всеки друг — като текст с настройки.\n"
            "  %1 sabirane ПАПКА…\n"
            "      Събира работите на класа от папките (флашки, обща папка, копия на папките\n"
            "      на урока от всеки компютър), проверява всяка записана програма с тестовете\n"
            "      на задачата и записва в текущата папка прегледа klas.csv и klas.pdf, а в\n"
            "      папката klas — копие в UTF-8 на файловете на всеки ученик.\n"
            "  %1 proverka [--izolirano] N ПРОГРАМА.cpp\n"
            "      Проверява програмата на ученик по задача N както „Проверка“ в урока:\n"
            "      компилира я и я изпълнява с примера от условието и с тестовете на\n"
            "      задачата. Изходен код: 0, ако минат всички тестове; 1, ако някой не\n"
            "      мине или програмата не се компилира; 2, ако проверката не може да се\n"
            "      направи. С --izolirano не проверява без изолация (bubblewrap).\n"
            "  %1 --help\n"
            "      Показва тази помощ.\n"
            "  %1 --version\n"
            "      Показва версията на програмата.\n"
            "\n"
            "Текстът с настройки:\n"
            "  Текст в UTF-8, по една настройка на ред: „ключ = стойност“. Редовете, които\n"
            "  започват с „#“, са коментари, а празните редове не се четат. Малки и главни\n"
            "  букви в ключа не се различават. Пропуснатата настройка получава стойността\n"
            "  по подразбиране, дадена в скоби.\n"
            "\n")
            .arg(kToolName, facts.title, facts.fileName);
    text += tableLine(QStringLiteral("код = ") + facts.code,
                      QStringLiteral("кодът на урока (%1)").arg(facts.code));
    text +=
        tableLine(QStringLiteral("версия = 0.96"),
                  QStringLiteral("версията на урока, с точка (%1)").arg(byDefault(Kind::Version)));
    text += tableLine(QStringLiteral("дата = 2009-10-28"),
                      QStringLiteral("датата на версията (%1);").arg(byDefault(Kind::Date)));
    text += tableLine(QString(), QStringLiteral("пише се и 20091028, и 28.10.2009"));
    text += tableLine(QStringLiteral("флаг N = 1"),
                      QStringLiteral("флаг N (от 1 до 40): 1 включва, 0 изключва (0)"));
    text += tableLine(QStringLiteral("задачи в урока = 12"),
                      QStringLiteral("колко задачи участват: първите по ред (%1)")
                          .arg(byDefault(Kind::TakingPart)));
    text += tableLine(QStringLiteral("задачи в началото = 6"),
                      QStringLiteral("колко от тях се предлагат още в началото (%1)")
                          .arg(byDefault(Kind::Offered)));
    text += tableLine(
        QStringLiteral("задача N ниво = 2"),
        QStringLiteral("ниво на трудност на задача N (от 1 до %1): от 1 до 9").arg(tasks));
    text += tableLine(QStringLiteral("задача N подсказка = 90"),
                      QStringLiteral("след колко секунди идва подсказката"));
    text += tableLine(QStringLiteral("задача N време = 600"),
                      QStringLiteral("колко секунди има ученикът да реши задачата"));
    text += tableLine(QStringLiteral("точка N четене = 3"),
                      QStringLiteral("точка N от плана (от 1 до %1) се разглежда").arg(points));
    text += tableLine(QString(), QStringLiteral("дължината на текста × четене / 100 + 2 секунди "
                                                "(%1)")
                                     .arg(byDefault(Kind::ReadingFactor, 1)));
    text += QStringLiteral("  Нивата и времената на задачите са по подразбиране вградените в "
                           "урока.\n\n"
                           "Флаговете (останалите не се използват от урока):\n");
    for (int n = 1; n <= settings::kValueCount; ++n) {
        const QString meaning = flagMeaning(n);
        if (!meaning.isEmpty())
            text += QStringLiteral("  %1  %2\n").arg(n, 2).arg(meaning);
    }
    text += QStringLiteral(
                "\n"
                "Пример:\n"
                "  # Списъкът на задачите, речникът и учебният материал са достъпни.\n"
                "  флаг 1 = 1\n"
                "  флаг 4 = 1\n"
                "  флаг 10 = 1\n"
                "  задачи в урока = 12\n"
                "  задачи в началото = 6\n"
                "  задача 3 време = 600\n"
                "\n"
                "Пълен текст с всички настройки и коментари дава командата read, например за\n"
                "примерния файл %4, който идва с урока.\n"
                "\n"
                "Изходен код: %1 — успех; %2 — има проблем (описан е); %3 — неправилно "
                "извикване.\n")
                .arg(kSuccess)
                .arg(kProblems)
                .arg(kWrongUse)
                .arg(facts.fileName);
    return text;
}

class Tool
{
public:
    Tool(QTextStream& out, QTextStream& err) : m_out(out), m_err(err) {}

    // Read from the built-in lesson when a command first needs them: --version does not.
    const LessonFacts& facts()
    {
        if (!m_facts)
            m_facts = lessonFacts(content::builtInLesson());
        return *m_facts;
    }

    int write(const QString& textPath, const QString& filePath, bool force)
    {
        const std::optional<QByteArray> text = readFile(textPath);
        if (!text)
            return kProblems;
        if (!force && !writableName(textPath, filePath))
            return kWrongUse;
        const ParsedSettings parsed = parseSettingsText(*text, facts());
        if (!parsed.problems.isEmpty()) {
            error() << QStringLiteral("Текстът „%1“ има проблеми:\n").arg(textPath);
            list(error(), parsed.problems);
            error() << QStringLiteral("Файлът „%1“ не е записан.\n").arg(filePath);
            return kProblems;
        }
        // The whole file or nothing: a lesson never finds half a file.
        const std::optional<QString> failure =
            core::writeFileAtomically(filePath, settings::writeConfigFile(parsed.records));
        if (failure) {
            error() << QStringLiteral("Файлът „%1“ не може да бъде записан: %2.\n")
                           .arg(filePath, *failure);
            return kProblems;
        }
        m_out << QStringLiteral("Записан е „%1“. Сложете го в папката, от която се стартира "
                                "урокът.\n")
                     .arg(filePath);
        if (QFileInfo(filePath).fileName().compare(facts().fileName, Qt::CaseInsensitive) != 0)
            m_out << QStringLiteral("Внимание: урокът търси файла под името %1; преименувайте "
                                    "го, преди да го сложите при урока.\n")
                         .arg(facts().fileName);
        return kSuccess;
    }

    int read(const QString& filePath)
    {
        const std::optional<QByteArray> bytes = readFile(filePath);
        if (!bytes)
            return kProblems;
        const QList<Problem> problems = checkConfigFile(*bytes, facts());
        if (bytes->size() == settings::kConfigFileSize)
            m_out << formatSettingsText(settings::readConfigFile(*bytes), facts());
        if (problems.isEmpty())
            return kSuccess;
        error() << QStringLiteral("Внимание: „%1“ има проблеми:\n").arg(filePath);
        list(error(), problems);
        if (bytes->size() == settings::kConfigFileSize)
            error() << QStringLiteral("Поправете ги в текста, преди да запишете файла отново.\n");
        return kProblems;
    }

    int check(const QString& path)
    {
        const std::optional<QByteArray> bytes = readFile(path);
        if (!bytes)
            return kProblems;
        const bool isConfigFile = path.endsWith(QStringLiteral(".dfg"), Qt::CaseInsensitive);
        const QList<Problem> problems = isConfigFile ? checkConfigFile(*bytes, facts())
                                                     : parseSettingsText(*bytes, facts()).problems;
        m_out << QStringLiteral("Проверка на „%1“ като %2:\n")
                     .arg(path, isConfigFile ? QStringLiteral("конфигурационен файл")
                                             : QStringLiteral("текст с настройки"));
        if (problems.isEmpty()) {
            m_out << (isConfigFile ? QStringLiteral("  Няма проблеми: урокът ще приеме файла.\n")
                                   : QStringLiteral("  Няма проблеми: от текста може да се "
                                                    "запише файлът.\n"));
            return kSuccess;
        }
        list(m_out, problems);
        m_out << QStringLiteral("Проблеми: %1.\n").arg(problems.size());
        // Text files hold no zero bytes; configuration files nearly always do.
        if (!isConfigFile && bytes->contains('\0'))
            m_out << QStringLiteral("Файлът прилича на конфигурационен файл: той се проверява "
                                    "под име, което завършва на .DFG.\n");
        return kProblems;
    }

private:
    // Reports already written come first on a terminal that shows both streams.
    QTextStream& error()
    {
        m_out.flush();
        return m_err;
    }

    std::optional<QByteArray> readFile(const QString& path)
    {
        QFile file(path);
        if (!QFileInfo(path).isFile()) {
            error() << QStringLiteral("Няма файл „%1“.\n").arg(path);
            return std::nullopt;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            error() << QStringLiteral("Файлът „%1“ не може да бъде прочетен: нямате право да го "
                                      "четете.\n")
                           .arg(path);
            return std::nullopt;
        }
        return file.readAll();
    }

    // Guards the two slips that would lose work: writing over the settings text itself, and a
    // name the lesson never reads (a typed "настройки.txt" for the second name).
    bool writableName(const QString& textPath, const QString& filePath)
    {
        std::error_code ignored; // a name that does not exist yet is another file
        if (std::filesystem::equivalent(QFile::encodeName(textPath).toStdString(),
                                        QFile::encodeName(filePath).toStdString(), ignored)) {
            error() << QStringLiteral("„%1“ е самият текст с настройки: записът ще го замени. "
                                      "Дайте друго име на файла или добавете --force.\n")
                           .arg(filePath);
            return false;
        }
        if (!filePath.endsWith(QStringLiteral(".dfg"), Qt::CaseInsensitive)) {
            error() << QStringLiteral("„%1“ не е име на конфигурационен файл: урокът чете само "
                                      "%2. Дайте име, което завършва на .DFG, или добавете "
                                      "--force.\n")
                           .arg(filePath, facts().fileName);
            return false;
        }
        return true;
    }

    // A text with very many problems is most likely no settings text at all: the first ones
    // tell enough.
    static void list(QTextStream& to, const QList<Problem>& problems)
    {
        const qsizetype listed = std::min(problems.size(), kListedProblems);
        for (const Problem& problem : problems.first(listed))
            to << QStringLiteral("  ") << describe(problem) << QLatin1Char('\n');
        if (problems.size() > listed)
            to << QStringLiteral("  … и още %1\n").arg(problems.size() - listed);
    }

    std::optional<LessonFacts> m_facts;
    QTextStream& m_out;
    QTextStream& m_err;
};

} // namespace

int runSetup(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    Tool tool(out, err);
    const QString command = arguments.value(0);
    const qsizetype count = arguments.size();
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        out << help(tool.facts());
        return kSuccess;
    }
    if (command == QLatin1String("--version") && count == 1) {
        out << kToolName << QLatin1Char(' ') << QStringLiteral(LESSON_VERSION) << '\n';
        return kSuccess;
    }
    if (command == QLatin1String("write")) {
        QStringList names = arguments.mid(1);
        const bool force = names.removeAll(QStringLiteral("--force")) > 0;
        if (names.size() == 1 || names.size() == 2)
            return tool.write(names[0], names.value(1, tool.facts().fileName), force);
    }
    if (command == QLatin1String("read") && count == 2)
        return tool.read(arguments[1]);
    if (command == QLatin1String("check") && count == 2)
        return tool.check(arguments[1]);
    if (command == kCollectCommand && count >= 2)
        return collectClassWork(content::builtInLesson(), arguments.mid(1),
                                collection::userCachePath(), out, err);
    if (command == QLatin1String("proverka")) {
        QStringList names = arguments.mid(1);
        const bool demandsSandbox = names.removeAll(QStringLiteral("--izolirano")) > 0;
        if (names.size() == 2)
            return checkProgram(content::builtInLesson(), {names[0], names[1], demandsSandbox}, out,
                                err);
    }
    if (!arguments.isEmpty())
        err << QStringLiteral("Неизвестна команда или грешен брой имена на файлове: %1\n")
                   .arg(arguments.join(QLatin1Char(' ')));
    err << usage(tool.facts()) << QStringLiteral("Подробности: %1 --help\n").arg(kToolName);
    return kWrongUse;
}

} // namespace setup
