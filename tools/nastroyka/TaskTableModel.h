#pragma once

#include "SettingsDocument.h"

#include <QAbstractTableModel>

namespace nastroyka {

// Every stored task with its level and times as the file sets them, the times the pupil gets
// once the level's multiplier applies, and whether the task takes part.
class TaskTableModel : public QAbstractTableModel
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
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant display(int task, int column) const;
    QStringList problems(int task, int column) const;
    QString place(int task) const;
    QString pupilTime(int task, setup::Kind kind) const;

    SettingsDocument& m_document;
};

} // namespace nastroyka
