#pragma once

#include "Placed.h"

#include <QCollator>
#include <QListWidget>
#include <functional>

namespace ui {

// A visible list box with the selection rules the lesson relies on:
// - a selection made by the program runs the click handler only when it changes the selection;
// - a click or a keyboard move by the user runs it once, once Qt has finished applying the
//   input, so what the list highlights is always the selection the handler leaves behind;
// - a click on the item already selected runs it again only where the list asks for it;
// - a sorted list keeps its items in ascending, case-insensitive language-neutral order
//   (Latin before Cyrillic, digits compared as characters), whatever the process locale.
class ListBox : public Placed<QListWidget>
{
public:
    enum class Order { Insertion, Sorted };
    // Whether a click on the item already selected is a choice all the same.
    enum class Reclick { Runs, Ignored };

    explicit ListBox(QWidget* parent = nullptr, Order order = Order::Insertion,
                     Reclick reclick = Reclick::Runs);

    void setClickHandler(std::function<void()> handler) { m_onClick = std::move(handler); }

    int count() const { return QListWidget::count(); }
    QString itemText(int index) const;
    QStringList items() const;
    void addItem(const QString& text);
    void clear();

    // Selected index, -1 when nothing is selected.
    int selectedIndex() const { return currentRow(); }
    QString selectedText() const { return itemText(selectedIndex()); }
    // Program selection: runs the click handler when the selection changes.
    void select(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Lets Qt handle one input event; tells whether it changed the selection. The handler
    // is held back meanwhile: Qt still applies the input's selection after the change.
    bool deliver(const std::function<void()>& qtHandling);
    void runClickHandler();

    Order m_order;
    Reclick m_reclick;
    QCollator m_collator;
    std::function<void()> m_onClick;
    bool m_quiet = false;
    bool m_delivering = false;
    bool m_changedWhileDelivering = false;
};

} // namespace ui
