#pragma once

#include <QTableView>

namespace nastroyka {

class SettingsTableModel;

// A table of settings as the pages show it: one cell chosen at a time, its number edited in
// place on a double click or a key, the columns as wide as their contents and the problems
// column taking the width that is left.
class SettingsTableView : public QTableView
{
    Q_OBJECT

public:
    SettingsTableView(SettingsTableModel* model, const QString& accessibleName,
                      QWidget* parent = nullptr);
};

} // namespace nastroyka
