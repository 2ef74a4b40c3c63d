#include "SavedText.h"

#include <QRegularExpression>

namespace collection {

namespace {

const QString kStatementHeading = QStringLiteral("Условие на задачата:\n");
const QString kAnswerHeading = QStringLiteral("Представено решение:\n");

} // namespace

Left leftIn(const QString& text)
{
    if (text.trimmed().isEmpty())
        return Left::Nothing;
    // Every program the lesson asks for is a whole C++ program with its main function.
    static const QRegularExpression mainFunction(QStringLiteral("\\bmain\\s*\\("));
    return mainFunction.match(text).hasMatch() ? Left::Program : Left::Answer;
}

SavedSolution readSolutionText(const QString& fileText)
{
    QString text = fileText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.startsWith(kStatementHeading)) {
        const qsizetype answer = text.indexOf(kAnswerHeading);
        const QString typed = answer < 0 ? QString() : text.mid(answer + kAnswerHeading.size());
        const Left left = leftIn(typed);
        return {left == Left::Nothing ? Left::Statement : left, typed};
    }
    return {leftIn(text), text};
}

} // namespace collection
