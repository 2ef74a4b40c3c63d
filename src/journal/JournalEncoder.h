#pragma once

#include "JournalRecord.h"

#include <QByteArray>
#include <QString>
#include <map>

namespace journal {

// Makes a journal's text as toJson does, keeping each answer's encoded text from one write to
// the next: between two writes a pupil changes one answer or two, and encoding every answer
// again made a journal of long answers hold up the lesson at each write.
class JournalEncoder
{
public:
    QByteArray encode(JournalRecord record);

private:
    struct EncodedAnswer
    {
        QString text;
        QByteArray json;
    };
    // The answers of the last text made, by task.
    std::map<int, EncodedAnswer> m_answers;
};

} // namespace journal
