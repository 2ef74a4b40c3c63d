#include "SolutionFile.h"

#include "core/TextFile.h"

namespace tasks {

QString MakeSolutionFileName(const QString& lessonCode, int task)
{
    const QString number = QString::number(task);
    const QString digits = task > 9 ? number.right(2) : QLatin1Char('0') + number.right(1);
    return lessonCode + QLatin1Char('_') + digits + QStringLiteral(".TXT");
}

QString solutionFileText(SolutionKind kind, const TaskBoxTexts& boxes)
{
    switch (kind) {
    case SolutionKind::StatementAndAnswer:
        return QStringLiteral("Условие на задачата:\r\n") + boxes.statement +
               QStringLiteral("Представено решение:\r\n") + boxes.answer;
    case SolutionKind::AnswerOnly:
        return boxes.answer;
    case SolutionKind::AuthorSolution:
        return boxes.solution;
    }
    return {};
}

QString savedFileNote(const QString& fileName, SolutionKind kind)
{
    // Worded as the menu entries are.
    QString content;
    switch (kind) {
    case SolutionKind::StatementAndAnswer:
        content = QStringLiteral("условие и решение");
        break;
    case SolutionKind::AnswerOnly:
        content = QStringLiteral("само решение");
        break;
    case SolutionKind::AuthorSolution:
        content = QStringLiteral("решение на автора");
        break;
    }
    return QStringLiteral("Записано в %1: %2").arg(fileName, content);
}

std::optional<QString> WriteSolutionFile(const QString& path, SolutionKind kind,
                                         const TaskBoxTexts& boxes)
{
    return core::writeWindows1251File(path, solutionFileText(kind, boxes));
}

} // namespace tasks
