/*
 * Sets up a QTableView for a settings model. It installs the number editor and allows one selected
 * cell at a time, edited on a double click, the edit key or any typed key. It hides the row
 * header, sizes rows from the font, fits columns to their contents and stretches the problems
 * column.
 */
#include "SettingsTableView.h"

#include "NumberDelegate.h"
#include "SettingsTableModel.h"

#include <QHeaderView>

namespace nastroyka {

SettingsTableView::SettingsTableView(SettingsTableModel* model, const QString& accessibleName,
                                     QWidget* parent)
    : QTableView(parent)
{
    setModel(model);
    // The delegate is parented to the view, so it is deleted along with the view.
    setItemDelegate(new NumberDelegate(this));
    setAccessibleName(accessibleName);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The stretched column's index comes from the model, which is why the view takes a
    // SettingsTableModel and not any model.
    horizontalHeader()->setSectionResizeMode(model->problemsColumn(), QHeaderView::Stretch);
}

} // namespace nastroyka
