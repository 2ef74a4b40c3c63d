#pragma once

#include "SettingsDocument.h"

#include <QAbstractTableModel>

namespace nastroyka {

// The plan points with their reading factors and the viewing time each factor gives.
class PlanTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Title, Length, Factor, Seconds, Minutes, Problems, ColumnCount };

    explicit PlanTableModel(SettingsDocument& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant display(int point, int column) const;

    SettingsDocument& m_document;
};

} // namespace nastroyka
