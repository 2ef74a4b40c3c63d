/*
 * Shared model behind the settings tables. Subclasses say which cell holds which setting, what
 * other cells show, the captions and the alignment. This base turns that into Qt roles, sends
 * edits to the document and adds the problems column last. Any document change repaints the whole
 * table, since one value can alter problems and derived cells in other rows.
 */
#include "SettingsTableModel.h"

#include <QBrush>
#include <QColor>

namespace nastroyka {

SettingsTableModel::SettingsTableModel(SettingsDocument& document, int columns, QObject* parent)
    : QAbstractTableModel(parent), m_document(document), m_columns(columns)
{
    connect(&m_document, &SettingsDocument::changed, this,
            [this] { emit dataChanged(index(0, 0), index(rowCount() - 1, m_columns - 1)); });
}

int SettingsTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant SettingsTableModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    const int column = index.column();
    const std::optional<Setting> setting = settingAt(row, column);
    switch (role) {
    case Qt::DisplayRole:
        // Setting cells show the stored number itself; only the other cells go to display().
        if (setting)
            return m_document.number(*setting);
        if (column == problemsColumn())
            return problems(row, column).join(QStringLiteral("; "));
        return display(row, column);
    case Qt::EditRole:
        // Only setting cells have an edit value; the spin box starts from this number.
        return setting ? QVariant(m_document.number(*setting)) : QVariant();
    case Qt::ToolTipRole: {
        const QStringList reasons = problems(row, column);
        return reasons.isEmpty() ? QVariant() : reasons.join(QLatin1Char('\n'));
    }
    case Qt::ForegroundRole:
        // Red for a problem wins over grey for an unused row; the problems column turns red when
        // any cell in its row has a problem.
        if (!problems(row, column).isEmpty())
            return QBrush(QColor(0xb0, 0, 0));
        if (isUnused(row))
            return QBrush(Qt::gray);
        return {};
    case Qt::TextAlignmentRole:
        return isTextColumn(column) || column == problemsColumn()
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

bool SettingsTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const std::optional<Setting> setting = settingAt(index.row(), index.column());
    if (role != Qt::EditRole || !setting)
        return false;
    // Returns true even when the document cannot store the value. The document then keeps it as a
    // problem, which turns the cell red.
    m_document.setNumber(*setting, value.toLongLong());
    return true;
}

Qt::ItemFlags SettingsTableModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Only cells that hold a setting can be edited.
    return settingAt(index.row(), index.column()) ? flags | Qt::ItemIsEditable : flags;
}

QVariant SettingsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The problems column's caption comes from here; subclasses caption only their own columns.
    return section == problemsColumn() ? QStringLiteral("Проблем") : caption(section);
}

// The problems a cell shows: those of its own setting, or of the whole row in the last column.
QStringList SettingsTableModel::problems(int row, int column) const
{
    if (const std::optional<Setting> setting = settingAt(row, column))
        return m_document.problemsOf(*setting);
    if (column != problemsColumn())
        return {};
    QStringList reasons;
    // Gathers the row's problems column by column, so the reasons appear in column order.
    for (int each = 0; each < problemsColumn(); ++each) {
        if (const std::optional<Setting> setting = settingAt(row, each))
            reasons += m_document.problemsOf(*setting);
    }
    return reasons;
}

} // namespace nastroyka
