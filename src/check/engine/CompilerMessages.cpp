#include "CompilerMessages.h"

#include <QRegularExpression>

namespace check {

QString readableMessages(const QString& messages)
{
    // The first error is the one to mend first: later ones often follow from it.
    static const QRegularExpression firstError(
        QStringLiteral(R"(^program\.cpp:(\d+):(?:\d+:)? (?:fatal )?error: (.*)$)"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch found = firstError.match(messages);
    if (!found.hasMatch())
        return messages;
    return QStringLiteral("Първа грешка, ред %1: %2\n\n")
               .arg(found.captured(1), found.captured(2)) +
           messages;
}

} // namespace check
