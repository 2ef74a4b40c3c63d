#include "ListBox.h"

#include <QMouseEvent>
#include <QScopedValueRollback>
#include <utility>

namespace ui {

namespace {

// English uses the root collation order, which puts Latin before Cyrillic; the C locale
// would fall back to code-point order and the Bulgarian one reorders Cyrillic first.
QCollator rootCollator()
{
    QCollator collator{QLocale(QLocale::English, QLocale::UnitedStates)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    return collator;
}

} // namespace

ListBox::ListBox(QWidget* parent, Order order, Reclick reclick)
    : Placed<QListWidget>(parent), m_order(order), m_reclick(reclick), m_collator(rootCollator())
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every change of the current row, by keyboard, mouse or program, reaches the handler once.
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (m_quiet)
            return;
        if (m_delivering)
            m_changedWhileDelivering = true;
        else
            runClickHandler();
    });
}

QString ListBox::itemText(int index) const
{
    const QListWidgetItem* entry = index >= 0 ? QListWidget::item(index) : nullptr;
    return entry ? entry->text() : QString();
}

QStringList ListBox::items() const
{
    QStringList texts;
    texts.reserve(count());
    for (int i = 0; i < count(); ++i)
        texts.append(itemText(i));
    return texts;
}

void ListBox::addItem(const QString& text)
{
    const QScopedValueRollback quiet(m_quiet, true);
    if (m_order == Order::Insertion) {
        QListWidget::addItem(text);
        return;
    }
    // Insert after any equal items, so equal names keep the order they were added in.
    int low = 0;
    int high = count();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (m_collator.compare(itemText(middle), text) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    insertItem(low, text);
}

void ListBox::clear()
{
    const QScopedValueRollback quiet(m_quiet, true);
    QListWidget::clear();
}

void ListBox::select(int index)
{
    if (index < -1 || index >= count() || index == currentRow())
        return;
    setCurrentRow(index); // runs the handler through currentRowChanged
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    const int before = currentRow();
    const bool changed = deliver([&] { QListWidget::mousePressEvent(event); });
    const QListWidgetItem* hit = itemAt(event->position().toPoint());
    const bool reclick = m_reclick == Reclick::Runs && hit && row(hit) == before;
    if (changed || (reclick && currentRow() == before))
        runClickHandler();
}

void ListBox::mouseMoveEvent(QMouseEvent* event)
{
    if (deliver([&] { QListWidget::mouseMoveEvent(event); }))
        runClickHandler();
}

void ListBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (deliver([&] { QListWidget::mouseReleaseEvent(event); }))
        runClickHandler();
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    if (deliver([&] { QListWidget::keyPressEvent(event); }))
        runClickHandler();
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    // Qt makes the first item current when a list without one takes the focus: that is no
    // choice, and the first arrow key must still choose the first item.
    const int before = currentRow();
    const QScopedValueRollback quiet(m_quiet, true);
    QListWidget::focusInEvent(event);
    if (before < 0 && currentRow() >= 0)
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

bool ListBox::deliver(const std::function<void()>& qtHandling)
{
    {
        const QScopedValueRollback delivering(m_delivering, true);
        qtHandling();
    }
    return std::exchange(m_changedWhileDelivering, false);
}

void ListBox::runClickHandler()
{
    if (m_onClick)
        m_onClick();
}

} // namespace ui
