#include "AnswersRecord.h"

#include "content/NumberText.h"

namespace lesson {

namespace {

// An answer of five characters or fewer, blanks included, counts as not entered.
constexpr int kShortestAnswer = 6;
const QString kLineEnd = QStringLiteral("\r\n");

} // namespace

QString answersRecordText(const core::TextList& answersByTask, int lastTask)
{
    QString text = QStringLiteral("Има въведен текст по следните задачи:") + kLineEnd;
    for (int task = 1; task <= lastTask; ++task) {
        const QString answer = answersByTask.item(task);
        if (answer.size() >= kShortestAnswer)
            text += QStringLiteral("Задача ") + content::withSignBlank(task) + kLineEnd + answer +
                    kLineEnd;
    }
    return text;
}

} // namespace lesson
