#pragma once

#include "SettingsTableModel.h"

namespace nastroyka {

// Every stored task with its level and times as the file sets them, the times the pupil gets
// once the level's multiplier applies, and whether the task takes part.
class TaskTableModel : public SettingsTableModel
{
    Q_OBJECT

public:
    enum Column {
        Number,
        Label,
        Place,
        Level,
        HintTime,
        PupilHintTime,
        TimeLimit,
        PupilTimeLimit,
        Problems,
        ColumnCount
    };

    explicit TaskTableModel(SettingsDocument& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;

protected:
    std::optional<Setting> settingAt(int row, int column) const override;
    QVariant display(int row, int column) const override;
    QString caption(int column) const override;
    bool isTextColumn(int column) const override { return column == Label || column == Place; }
    bool isUnused(int row) const override;

private:
    QString place(int task) const;
    QString pupilTime(int task, setup::Kind kind) const;
};

} // namespace nastroyka
