#include "TaskTableModel.h"

#include "Duration.h"
#include "settings/LevelMultiplier.h"

namespace nastroyka {

using setup::Kind;

TaskTableModel::TaskTableModel(SettingsDocument& document, QObject* parent)
    : SettingsTableModel(document, ColumnCount, parent)
{
}

int TaskTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : document().facts().tasks;
}

std::optional<Setting> TaskTableModel::settingAt(int row, int column) const
{
    const int task = row + 1;
    switch (column) {
    case Level:
        return Setting{Kind::Level, task};
    case HintTime:
        return Setting{Kind::HintTime, task};
    case TimeLimit:
        return Setting{Kind::TimeLimit, task};
    default:
        return std::nullopt;
    }
}

QVariant TaskTableModel::display(int row, int column) const
{
    const int task = row + 1;
    switch (column) {
    case Number:
        return task;
    case Label:
        return document().facts().taskKinds.value(row);
    case Place:
        return place(task);
    case PupilHintTime:
        return pupilTime(task, Kind::HintTime);
    default: // PupilTimeLimit
        return pupilTime(task, Kind::TimeLimit);
    }
}

QString TaskTableModel::caption(int column) const
{
    switch (column) {
    case Number:
        return QStringLiteral("№");
    case Label:
        return QStringLiteral("Задача");
    case Place:
        return QStringLiteral("В урока");
    case Level:
        return QStringLiteral("Ниво");
    case HintTime:
        return QStringLiteral("Подсказка, с");
    case PupilHintTime:
        return QStringLiteral("Подсказка с нивото");
    case TimeLimit:
        return QStringLiteral("Време, с");
    default: // PupilTimeLimit
        return QStringLiteral("Време с нивото");
    }
}

bool TaskTableModel::isUnused(int row) const
{
    return row + 1 > document().number({Kind::TakingPart});
}

QString TaskTableModel::place(int task) const
{
    if (task > document().number({Kind::TakingPart}))
        return QStringLiteral("не участва");
    if (task > document().number({Kind::Offered}))
        return QStringLiteral("в „Допълнително“");
    return QStringLiteral("от началото");
}

QString TaskTableModel::pupilTime(int task, Kind kind) const
{
    // The lesson keeps the level modulo 10.
    const double multiplier =
        settings::levelMultiplier(document().number({Kind::Level, task}) % 10);
    const qint64 seconds = static_cast<qint64>(multiplier) * document().number({kind, task});
    const QString scaled = multiplier > 1 ? QStringLiteral("×%1 = ").arg(multiplier) : QString();
    return scaled + durationText(seconds);
}

} // namespace nastroyka
