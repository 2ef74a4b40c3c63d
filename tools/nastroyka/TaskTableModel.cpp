#include "TaskTableModel.h"

#include "Duration.h"
#include "settings/LevelMultiplier.h"

#include <QBrush>
#include <QColor>

namespace nastroyka {

namespace {

using setup::Kind;

// The setting an editable column holds.
std::optional<Kind> settingKind(int column)
{
    switch (column) {
    case TaskTableModel::Level:
        return Kind::Level;
    case TaskTableModel::HintTime:
        return Kind::HintTime;
    case TaskTableModel::TimeLimit:
        return Kind::TimeLimit;
    default:
        return std::nullopt;
    }
}

} // namespace

TaskTableModel::TaskTableModel(SettingsDocument& document, QObject* parent)
    : QAbstractTableModel(parent), m_document(document)
{
    connect(&m_document, &SettingsDocument::changed, this,
            [this] { emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1)); });
}

int TaskTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_document.facts().tasks;
}

int TaskTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TaskTableModel::data(const QModelIndex& index, int role) const
{
    const int task = index.row() + 1;
    const int column = index.column();
    const auto kind = settingKind(column);
    switch (role) {
    case Qt::DisplayRole:
        return display(task, column);
    case Qt::EditRole:
        return kind ? QVariant(m_document.number({*kind, task})) : QVariant();
    case Qt::ToolTipRole: {
        const QStringList reasons = problems(task, column);
        return reasons.isEmpty() ? QVariant() : reasons.join(QLatin1Char('\n'));
    }
    case Qt::ForegroundRole:
        if (!problems(task, column).isEmpty())
            return QBrush(QColor(0xb0, 0, 0));
        if (task > m_document.number({Kind::TakingPart}))
            return QBrush(Qt::gray);
        return {};
    case Qt::TextAlignmentRole:
        return column == Label || column == Place || column == Problems
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

bool TaskTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const auto kind = settingKind(index.column());
    if (role != Qt::EditRole || !kind)
        return false;
    m_document.setNumber({*kind, index.row() + 1}, value.toLongLong());
    return true;
}

Qt::ItemFlags TaskTableModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return settingKind(index.column()) ? flags | Qt::ItemIsEditable : flags;
}

QVariant TaskTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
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
    case PupilTimeLimit:
        return QStringLiteral("Време с нивото");
    default:
        return QStringLiteral("Проблем");
    }
}

QVariant TaskTableModel::display(int task, int column) const
{
    switch (column) {
    case Number:
        return task;
    case Label:
        return m_document.facts().taskKinds.value(task - 1);
    case Place:
        return place(task);
    case PupilHintTime:
        return pupilTime(task, Kind::HintTime);
    case PupilTimeLimit:
        return pupilTime(task, Kind::TimeLimit);
    case Problems:
        return problems(task, column).join(QStringLiteral("; "));
    default:
        return m_document.number({*settingKind(column), task});
    }
}

// The problems a cell shows: those of its own setting, or of the whole row in the last column.
QStringList TaskTableModel::problems(int task, int column) const
{
    if (const auto kind = settingKind(column))
        return m_document.problemsOf({*kind, task});
    if (column != Problems)
        return {};
    QStringList reasons;
    for (Kind kind : {Kind::Level, Kind::HintTime, Kind::TimeLimit})
        reasons += m_document.problemsOf({kind, task});
    return reasons;
}

QString TaskTableModel::place(int task) const
{
    if (task > m_document.number({Kind::TakingPart}))
        return QStringLiteral("не участва");
    if (task > m_document.number({Kind::Offered}))
        return QStringLiteral("в „Допълнително“");
    return QStringLiteral("от началото");
}

QString TaskTableModel::pupilTime(int task, Kind kind) const
{
    // The lesson keeps the level modulo 10.
    const double multiplier =
        settings::levelMultiplier(m_document.number({Kind::Level, task}) % 10);
    const qint64 seconds = static_cast<qint64>(multiplier) * m_document.number({kind, task});
    const QString scaled = multiplier > 1 ? QStringLiteral("×%1 = ").arg(multiplier) : QString();
    return scaled + durationText(seconds);
}

} // namespace nastroyka
