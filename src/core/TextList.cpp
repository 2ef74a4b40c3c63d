#include "TextList.h"

namespace core {

QString TextList::item(int index) const
{
    return index >= 0 && index < count() ? m_items.at(index) : QString();
}

void TextList::setItem(int index, const QString& text)
{
    if (index >= 0 && index < count())
        m_items[index] = text;
    else if (index == count())
        m_items.append(text);
}

void TextList::removeAt(int index)
{
    if (index >= 0 && index < count())
        m_items.removeAt(index);
}

} // namespace core
