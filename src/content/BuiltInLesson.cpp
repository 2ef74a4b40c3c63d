#include "LessonContent.h"
#include "LessonFit.h"
#include "LessonTables.h"

#include <QFile>
#include <QHash>

namespace content {

namespace {

// The lesson's texts are compiled in as UTF-8 files with LF line ends under :/lesson.
QString resourceText(const QString& name)
{
    QFile file(QStringLiteral(":/lesson/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The built-in lesson lacks %s", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

// A stored text: its lines joined by CR LF, without a break after the last line.
QString storedText(const QString& name)
{
    QString text = resourceText(name);
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

// A list stored one item a line.
core::TextList storedList(const QString& name)
{
    QString text = resourceText(name);
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return core::TextList(text.split(QLatin1Char('\n')));
}

QString twoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// Display sizes of the pictures, written beside them by the drawing script.
QHash<QString, std::pair<float, float>> pictureSizes()
{
    QHash<QString, std::pair<float, float>> sizes;
    const QStringList lines = resourceText(QStringLiteral("pictures/pictures.tsv"))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(1)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() == 3)
            sizes.insert(fields[0], {fields[1].toFloat(), fields[2].toFloat()});
    }
    return sizes;
}

core::Picture storedPicture(const QHash<QString, std::pair<float, float>>& sizes,
                            const QString& file)
{
    const auto size = sizes.value(file);
    return core::Picture(QStringLiteral(":/lesson/pictures/") + file, size.first, size.second);
}

constexpr int kPointTexts = 3;
constexpr int kMaterialTexts = 9;
constexpr int kInformationTexts = 3;
const QString kPlaceholder = QStringLiteral("Text1");

} // namespace

LessonContent builtInLesson()
{
    LessonContent lesson;

    lesson.Plan_Dovel = planTable();
    lesson.Podtochki.fill(kPlaceholder);
    for (int point = 1; point <= kPointTexts; ++point)
        lesson.Podtochki[point] =
            storedText(QStringLiteral("points/podtochki_%1.txt").arg(twoDigits(point)));
    for (int entry = 1; entry <= kMaterialTexts; ++entry)
        lesson.Dopyln_M[entry] = storedText(QStringLiteral("material/dopyln_m_%1.txt").arg(entry));
    for (int entry = 1; entry <= kInformationTexts; ++entry)
        lesson.Reklama_Par[entry] =
            storedText(QStringLiteral("info/reklama_par_%1.txt").arg(entry));

    const auto sizes = pictureSizes();
    for (int picture = 1; picture <= kLessonPictures; ++picture) {
        const QString extension = picture == 2 ? QStringLiteral("gif") : QStringLiteral("jpg");
        lesson.Grafika_G[picture] = storedPicture(
            sizes, QStringLiteral("grafika_g%1.%2").arg(twoDigits(picture), extension));
    }
    lesson.Grafika_W[2] = storedPicture(sizes, QStringLiteral("grafika_w2.jpg"));
    lesson.Spi_GR = pictureMaps();

    lesson.Wremena = timeAndKindTables();
    lesson.glos_All = glossaryTerms();
    lesson.Glos.fill(kPlaceholder);
    for (int term = 1; term <= kGlossaryTerms; ++term)
        lesson.Glos[term] = storedText(QStringLiteral("glossary/glos_%1.txt").arg(twoDigits(term)));

    lesson.Uslowie_L[0] = taskIndex();
    for (int task = 1; task <= kTasksWithSheets; ++task)
        lesson.Uslowie_L[task] =
            storedList(QStringLiteral("tasks/task%1.txt").arg(twoDigits(task)));
    lesson.Redowe_L[1] = lineRangeTable(2);
    lesson.Redowe_L[2] = lineRangeTable(11);

    lesson.List_Ur[1] = answerLog();
    lesson.List_Ur[2] = planWorkList();
    lesson.List_Ur[3] = serviceList();
    lesson.List_Un[2] = colourSettings();
    lesson.List_Un[3] = answersByTask();
    lesson.List_Un[4] = flagTableCopy();
    lesson.Otgowori = settingsFlagTable();

    // The windows index these tables by list position; a lesson that outgrows them is a
    // faulty build, stopped here before any window reads past a table's end.
    const QStringList problems = misfits(lesson);
    if (!problems.isEmpty())
        qFatal("The built-in lesson does not fit its tables: %s",
               qPrintable(problems.join(QStringLiteral("; "))));
    return lesson;
}

} // namespace content
