#include "PlanTableModel.h"

#include "Duration.h"
#include "content/NumberText.h"
#include "settings/ViewingTime.h"

#include <QBrush>
#include <QColor>

namespace nastroyka {

namespace {

Setting factorSetting(int point)
{
    return {setup::Kind::ReadingFactor, point};
}

} // namespace

PlanTableModel::PlanTableModel(SettingsDocument& document, QObject* parent)
    : QAbstractTableModel(parent), m_document(document)
{
    connect(&m_document, &SettingsDocument::changed, this,
            [this] { emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1)); });
}

int PlanTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_document.facts().pointLengths.size());
}

int PlanTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PlanTableModel::data(const QModelIndex& index, int role) const
{
    const int point = index.row() + 1;
    const QStringList problems = m_document.problemsOf(factorSetting(point));
    const bool showsProblem = index.column() == Factor || index.column() == Problems;
    switch (role) {
    case Qt::DisplayRole:
        return display(point, index.column());
    case Qt::EditRole:
        return index.column() == Factor ? QVariant(m_document.number(factorSetting(point)))
                                        : QVariant();
    case Qt::ToolTipRole:
        return showsProblem && !problems.isEmpty() ? problems.join(QLatin1Char('\n')) : QVariant();
    case Qt::ForegroundRole:
        return showsProblem && !problems.isEmpty() ? QBrush(QColor(0xb0, 0, 0)) : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == Title || index.column() == Problems
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

bool PlanTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || index.column() != Factor)
        return false;
    m_document.setNumber(factorSetting(index.row() + 1), value.toLongLong());
    return true;
}

Qt::ItemFlags PlanTableModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return index.column() == Factor ? flags | Qt::ItemIsEditable : flags;
}

QVariant PlanTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Title:
        return QStringLiteral("Точка от плана");
    case Length:
        return QStringLiteral("Знаци");
    case Factor:
        return QStringLiteral("Четене");
    case Seconds:
        return QStringLiteral("Време, с");
    case Minutes:
        return QStringLiteral("Време, мин");
    default:
        return QStringLiteral("Проблем");
    }
}

QVariant PlanTableModel::display(int point, int column) const
{
    const qsizetype length = m_document.facts().pointLengths.value(point - 1);
    const qint32 factor = m_document.number(factorSetting(point));
    switch (column) {
    case Title:
        return m_document.facts().pointTitles.value(point - 1);
    case Length:
        return static_cast<qlonglong>(length);
    case Factor:
        return factor;
    case Seconds:
        return secondsText(settings::viewingTime(length, static_cast<qint16>(factor)).seconds);
    case Minutes:
        // The lesson counts whole seconds, rounding halves to the even neighbour.
        return durationText(content::roundHalfEven(
            settings::viewingTime(length, static_cast<qint16>(factor)).seconds));
    default:
        return m_document.problemsOf(factorSetting(point)).join(QStringLiteral("; "));
    }
}

} // namespace nastroyka
