#pragma once

#include "Placed.h"

#include <QCollator>
#include <QListWidget>
#include <functional>

namespace ui {

// A visible list box with the selection rules the lesson relies on:
// - a selection made by the program runs the click handler only when it changes the selection;
// - a click or a keyboard move by the user runs it once, also on the item already selected;
// - a sorted list keeps its items in ascending, case-insensitive language-neutral order
//   (Latin before Cyrillic, digits compared as characters), whatever the process locale.
class ListBox : public Placed<QListWidget>
{
public:
    enum class Order { Insertion, Sorted };

    explicit ListBox(QWidget* parent = nullptr, Order order = Order::Insertion);

    void setClickHandler(std::function<void()> handler) { m_onClick = std::move(handler); }

    int count() const { return QListWidget::count(); }
    QString itemText(int index) const;
    QStringList items() const;
    void addItem(const QString& text);
    void removeItem(int index);
    void clear();

    // Selected index, -1 when nothing is selected.
    int selectedIndex() const { return currentRow(); }
    QString selectedText() const { return itemText(selectedIndex()); }
    // Program selection: runs the click handler when the selection changes.
    void select(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void runClickHandler();

    Order m_order;
    QCollator m_collator;
    std::function<void()> m_onClick;
    bool m_quiet = false;
};

} // namespace ui
