#include "TaskBoxes.h"

#include "Scrambler.h"
#include "content/NumberText.h"

namespace tasks {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// The task's sheet; a task number beyond the sheets has an empty one.
const core::TextList& sheetOf(const content::LessonContent& lesson, int task)
{
    static const core::TextList kNoSheet;
    if (task < 1 || task >= static_cast<int>(lesson.Uslowie_L.size()))
        return kNoSheet;
    return lesson.Uslowie_L[static_cast<std::size_t>(task)];
}

// Item `task` of a line-range table Redowe_L: the sheet item where a part of the task begins.
int firstLine(const content::LessonContent& lesson, std::size_t table, int task)
{
    return static_cast<int>(
        content::readNumberStrict(lesson.Redowe_L[table].item(task)).value_or(0));
}

// Items `from` up to `to` of the sheet, each after a CR LF.
QString sheetLines(const core::TextList& sheet, int from, int to, bool scrambled)
{
    QString text;
    for (int k = from; k < to; ++k)
        text += kLineBreak + readableLine(sheet.item(k), scrambled);
    return text;
}

constexpr std::size_t kStatementLines = 1;
constexpr std::size_t kProgramLines = 2;

} // namespace

QString readableLine(const QString& stored, bool scrambled)
{
    return scrambled ? unscramble(stored) : stored;
}

QString statementText(const content::LessonContent& lesson, int task, bool scrambled)
{
    return sheetLines(sheetOf(lesson, task), firstLine(lesson, kStatementLines, task),
                      firstLine(lesson, kProgramLines, task), scrambled);
}

QString hintText(const content::LessonContent& lesson, int task, bool scrambled)
{
    // The sheet keeps the hint plain in item 0 and scrambled in item 1.
    return readableLine(sheetOf(lesson, task).item(scrambled ? 1 : 0), scrambled);
}

QString hintBoxTooltip(const QString& hint)
{
    if (hint.isEmpty())
        return QStringLiteral(" Указания за текущия въпрос/задача  ");
    return QStringLiteral("Имате достъп до допълнително упътване за въпроса\n") + hint;
}

QString solutionText(const content::LessonContent& lesson, int task, bool scrambled)
{
    const core::TextList& sheet = sheetOf(lesson, task);
    return sheetLines(sheet, firstLine(lesson, kProgramLines, task), sheet.count(), scrambled);
}

AfterTimeUp afterTimeUp(int task, bool everySolution)
{
    return !everySolution && task > 1 ? AfterTimeUp::Refusal : AfterTimeUp::Solution;
}

QString solutionRefusal()
{
    return QStringLiteral("Нямате достъп за раглеждане на решението!");
}

QString shownAnswer(const QString& stored)
{
    return stored.count(QLatin1Char(' ')) == stored.size() ? QString() : stored;
}

bool answerUnlocks(QStringView timeLimit)
{
    return content::readNumberStrict(timeLimit).value_or(0) > 0;
}

} // namespace tasks
