#pragma once

#include "SettingsDocument.h"

#include <QWidget>

class QTableView;

namespace nastroyka {

// The plan points, their reading factors and the viewing time that each factor gives.
class PlanPage : public QWidget
{
    Q_OBJECT

public:
    PlanPage(SettingsDocument& document, QWidget* parent = nullptr);

    QTableView* table() const { return m_table; }

private:
    QTableView* m_table;
};

} // namespace nastroyka
