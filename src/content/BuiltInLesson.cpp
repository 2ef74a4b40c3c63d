#include "LessonContent.h"
#include "LessonFit.h"
#include "LessonTables.h"
#include "LessonTexts.h" // written by the build from content/lesson
#include "StoredText.h"

#include <QHash>

namespace content {

namespace {

// Fills a table's entries from 1 on with the stored texts, in order.
template <typename Table, std::size_t Count>
void fillFromOne(Table& table, const std::u16string_view (&texts)[Count])
{
    static_assert(Count < std::tuple_size_v<Table>, "more texts than the table has entries");
    for (std::size_t entry = 1; entry <= Count; ++entry)
        table[entry] = storedText(texts[entry - 1]);
}

QString twoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

using PictureSizes = QHash<QStringView, std::pair<float, float>>;

// Display sizes of the pictures, written beside them by the drawing script: a heading, then
// a file name, its width and its height in whole twips on each row. Read as integers: a
// decimal reading costs far more, as it goes through the locale's number parser.
PictureSizes pictureSizes()
{
    PictureSizes sizes;
    for (const std::u16string_view row : stored::pictureSizeTable[0].subspan(1)) {
        const QList<QStringView> fields = QStringView(row).split(u'\t');
        if (fields.size() == 3)
            sizes.insert(fields[0], {float(fields[1].toInt()), float(fields[2].toInt())});
    }
    return sizes;
}

core::Picture storedPicture(const PictureSizes& sizes, const QString& file)
{
    const auto size = sizes.value(file);
    return core::Picture(QStringLiteral(":/lesson/pictures/") + file, size.first, size.second);
}

// The rest of the program counts on these numbers of terms and task sheets.
static_assert(std::size(stored::glossary) == kGlossaryTerms);
static_assert(std::size(stored::taskSheets) == kTasksWithSheets);

const QString kPlaceholder = QStringLiteral("Text1");

} // namespace

LessonContent builtInLesson()
{
    LessonContent lesson;

    lesson.Plan_Dovel = planTable();
    lesson.Podtochki.fill(kPlaceholder);
    fillFromOne(lesson.Podtochki, stored::points);
    fillFromOne(lesson.Dopyln_M, stored::material);
    fillFromOne(lesson.Reklama_Par, stored::information);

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
    fillFromOne(lesson.Glos, stored::glossary);

    lesson.Uslowie_L[0] = taskIndex();
    for (std::size_t task = 1; task <= std::size(stored::taskSheets); ++task)
        lesson.Uslowie_L[task] = storedList(stored::taskSheets[task - 1]);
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
