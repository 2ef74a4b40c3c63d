#pragma once

#include "OverviewTable.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

namespace collection {

// The class overview for a view: a line per pupil and the totals line last.
class OverviewModel : public QAbstractTableModel
{
public:
    // What a cell sorts by.
    static constexpr int kSortRole = Qt::UserRole;
    // True on the totals line, which stays last whatever the order.
    static constexpr int kTotalsRole = Qt::UserRole + 1;

    explicit OverviewModel(QObject* parent = nullptr);

    void setTable(OverviewTable table);
    const OverviewTable& table() const { return m_table; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    OverviewTable m_table;
};

// Sorts the pupils by the clicked column and keeps the totals line last.
class OverviewSortModel : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

} // namespace collection
