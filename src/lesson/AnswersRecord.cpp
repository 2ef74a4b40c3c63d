#include "AnswersRecord.h"

#include "content/NumberText.h"
#include "core/EnteredAnswer.h"

namespace lesson {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

} // namespace

QString answersRecordText(const core::TextList& answersByTask, int lastTask)
{
    QString text = pupilwork::kAnswersRecordHeading + kLineEnd;
    for (int task = 1; task <= lastTask; ++task) {
        const QString answer = answersByTask.item(task);
        if (core::isEnteredAnswer(answer))
            text += QStringLiteral("Задача ") + content::withSignBlank(task) + kLineEnd + answer +
                    kLineEnd;
    }
    return text;
}

} // namespace lesson
