#pragma once

#include "core/Picture.h"
#include "core/TextList.h"

#include <array>

namespace content {

// Everything the lesson carries: the built-in tables, each under the name of the control
// that holds it in the design, with its element numbers. The run keeps one mutable copy,
// since the configuration file and the task clock write into a few of them.
struct LessonContent
{
    // Lesson texts (never shown as a window).
    core::TextList Plan_Dovel;          // Plan_Dovel(0): title, then the plan entries
    std::array<QString, 24> Podtochki;  // text of plan entry j
    std::array<QString, 10> Dopyln_M;   // additional material, 1 to 9
    std::array<QString, 4> Reklama_Par; // sponsor, author, about the program: 1 to 3

    // Picture store and picture maps (the full-size picture window).
    std::array<core::Picture, 21> Grafika_G; // 1 to 19 lesson pictures; 0 is the display box
    std::array<core::Picture, 4> Grafika_W;  // 1 no picture, 2 sponsor, 3 additional material
    std::array<core::TextList, 4> Spi_GR;    // 0 terms, 1 statements, 2 solutions, 3 plan entries

    // Time, difficulty and kind tables and the glossary (the level and type window).
    std::array<core::TextList, 7> Wremena;
    core::TextList glos_All;      // glos_All(0): heading, then the 20 term names
    std::array<QString, 24> Glos; // definition of glossary index k

    // Task index, task sheets and their line ranges (the focus window).
    std::array<core::TextList, 36> Uslowie_L; // 0 the index, 1 to 35 the sheets
    std::array<core::TextList, 3> Redowe_L;   // 1 first statement line, 2 first program line

    // Hidden lists of the working windows that live for the whole run.
    std::array<core::TextList, 4>
        List_Ur; // lesson window: 1 answer log, 2 plan work list, 3 service
    std::array<core::TextList, 5>
        List_Un;             // tasks window: 2 colours, 3 answers by task, 4 flags copy
    core::TextList Otgowori; // Otgowori(2): the settings flag table

    QString lessonCode() const { return Spi_GR[2].item(0); }

    // The text of plan entry `planIndex` (Podtochki) and the definition of glossary index
    // `termIndex` (Glos); empty when the table has no such element.
    QString pointText(int planIndex) const;
    QString definition(int termIndex) const;

    // The picture number that an item of a picture map holds, its integer part; 0 is none.
    qint64 mappedPicture(std::size_t map, int item) const;
    // Lesson picture `number` of Grafika_G, or the empty picture when there is no such one.
    const core::Picture& lessonPicture(qint64 number) const;
};

// The lesson as built into the program.
LessonContent builtInLesson();

} // namespace content
