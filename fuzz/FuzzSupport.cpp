#include "FuzzSupport.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

namespace {

// The built-in lesson's resources want an application object.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

} // namespace

const content::LessonContent& builtInLesson()
{
    static const content::LessonContent lesson = [] {
        ensureApplication();
        return content::builtInLesson();
    }();
    return lesson;
}

const setup::LessonFacts& lessonFacts()
{
    static const setup::LessonFacts facts = setup::lessonFacts(builtInLesson());
    return facts;
}

QList<QStringList> textTables(const content::LessonContent& lesson)
{
    QList<QStringList> tables;
    const auto addLists = [&tables](const auto& lists) {
        for (const core::TextList& list : lists)
            tables.append(list.items());
    };
    const auto addTexts = [&tables](const auto& texts) {
        tables.append(QStringList(texts.begin(), texts.end()));
    };
    tables.append(lesson.Plan_Dovel.items());
    addTexts(lesson.Podtochki);
    addTexts(lesson.Dopyln_M);
    addTexts(lesson.Reklama_Par);
    addLists(lesson.Spi_GR);
    addLists(lesson.Wremena);
    tables.append(lesson.glos_All.items());
    addTexts(lesson.Glos);
    addLists(lesson.Uslowie_L);
    addLists(lesson.Redowe_L);
    addLists(lesson.List_Ur);
    addLists(lesson.List_Un);
    tables.append(lesson.Otgowori.items());
    return tables;
}

void fail(const char* property, const QString& detail)
{
    std::fprintf(stderr, "\nProperty broken: %s\n%s\n", property, qUtf8Printable(detail));
    std::abort();
}

} // namespace fuzz
