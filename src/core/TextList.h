#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

namespace core {

// A hidden list of text items: the store behind the lesson's tables and working lists.
// Reading past the end gives empty text; writing one past the end appends.
class TextList
{
public:
    TextList() = default;
    TextList(std::initializer_list<QString> items) : m_items(items) {}
    explicit TextList(QStringList items) : m_items(std::move(items)) {}

    int count() const { return static_cast<int>(m_items.size()); }
    QString item(int index) const;
    void setItem(int index, const QString& text);
    void add(const QString& text) { m_items.append(text); }
    void removeAt(int index);
    void removeLast() { removeAt(count() - 1); }
    void clear() { m_items.clear(); }
    const QStringList& items() const { return m_items; }

    friend bool operator==(const TextList&, const TextList&) = default;

private:
    QStringList m_items;
};

} // namespace core
