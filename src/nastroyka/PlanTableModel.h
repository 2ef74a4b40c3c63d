#pragma once

#include "SettingsTableModel.h"

namespace nastroyka {

// The plan points with their reading factors and the viewing time each factor gives.
class PlanTableModel : public SettingsTableModel
{
    Q_OBJECT

public:
    enum Column { Title, Length, Factor, Seconds, Minutes, Problems, ColumnCount };

    explicit PlanTableModel(SettingsDocument& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;

protected:
    std::optional<Setting> settingAt(int row, int column) const override;
    QVariant display(int row, int column) const override;
    QString caption(int column) const override;
    bool isTextColumn(int column) const override { return column == Title; }
};

} // namespace nastroyka
