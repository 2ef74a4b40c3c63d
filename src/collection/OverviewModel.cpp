/*
 * Shows an OverviewTable in a view, with one row per pupil and a last row for the totals, and
 * sorts it through a proxy. The model gives the proxy each cell's sort key under kSortRole and
 * marks the totals row under kTotalsRole; lessThan reads both.
 */
#include "OverviewModel.h"

#include <QCollator>

namespace collection {

OverviewModel::OverviewModel(QObject* parent) : QAbstractTableModel(parent) {}

void OverviewModel::setTable(OverviewTable table)
{
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}

int OverviewModel::rowCount(const QModelIndex& parent) const
{
    // Before a table is set, the heading is empty and the model shows no rows; otherwise the
    // totals add one row after the pupils.
    return parent.isValid() || m_table.heading.isEmpty() ? 0 : int(m_table.pupils.size()) + 1;
}

int OverviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_table.heading.size());
}

QVariant OverviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const bool totals = index.row() == m_table.pupils.size();
    switch (role) {
    case Qt::DisplayRole:
        return totals ? m_table.totals.value(index.column())
                      : m_table.pupils.at(index.row()).value(index.column());
    case kSortRole:
        // Column 0 sorts by the pupil's label and the other columns by numbers; the totals row has
        // no key.
        return totals ? QVariant() : m_table.sortKeys.at(index.row()).value(index.column());
    case kTotalsRole:
        return totals;
    case Qt::TextAlignmentRole:
        return index.column() == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                   : QVariant(Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant OverviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_table.heading.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool OverviewSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Whichever way the column sorts, the totals line ends the table.
    const bool leftTotals = left.data(OverviewModel::kTotalsRole).toBool();
    const bool rightTotals = right.data(OverviewModel::kTotalsRole).toBool();
    // When sorting descends, the proxy reverses the results, so the totals must then compare less
    // in order to land last.
    if (leftTotals || rightTotals)
        return (sortOrder() == Qt::AscendingOrder) ? rightTotals && !leftTotals
                                                   : leftTotals && !rightTotals;
    const QVariant a = left.data(OverviewModel::kSortRole);
    const QVariant b = right.data(OverviewModel::kSortRole);
    // Labels are compared by the Bulgarian collator, and the scores and counts as numbers.
    if (a.typeId() == QMetaType::QString) {
        static const QCollator collator{QLocale(QLocale::Bulgarian)};
        return collator.compare(a.toString(), b.toString()) < 0;
    }
    return a.toDouble() < b.toDouble();
}

} // namespace collection
