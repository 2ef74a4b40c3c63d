#include "StoredText.h"

namespace content {

QString storedText(std::u16string_view text)
{
    return QString::fromRawData(reinterpret_cast<const QChar*>(text.data()),
                                static_cast<qsizetype>(text.size()));
}

core::TextList storedList(std::span<const std::u16string_view> items)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(items.size()));
    for (const std::u16string_view item : items)
        list.append(storedText(item));
    return core::TextList(std::move(list));
}

} // namespace content
