#include "JournalEncoder.h"

#include "JournalFormat.h"

#include <utility>

namespace journal {

QByteArray JournalEncoder::encode(JournalRecord record)
{
    std::map<int, EncodedAnswer> encoded;
    QList<QByteArray> answers;
    for (auto& [task, text] : std::exchange(record.answers, {})) {
        const auto kept = m_answers.find(task);
        // Comparing costs far less than encoding, and an answer box gives a new string each
        // time even when its text is the same.
        QByteArray json = kept != m_answers.end() && kept->second.text == text
                              ? kept->second.json
                              : answerJson(task, text);
        answers.append(json);
        encoded.emplace(task, EncodedAnswer{std::move(text), std::move(json)});
    }
    m_answers = std::move(encoded);
    return toJson(record, answers);
}

} // namespace journal
