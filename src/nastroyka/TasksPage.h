#pragma once

#include "SettingsDocument.h"

#include <QWidget>

class QLabel;
class QSpinBox;
class QTableView;

namespace nastroyka {

class ProblemLabel;

// How many tasks take part and how many are offered at start, and every task's level and
// times.
class TasksPage : public QWidget
{
    Q_OBJECT

public:
    TasksPage(SettingsDocument& document, QWidget* parent = nullptr);

    QSpinBox* countBox(setup::Kind kind) const;
    QTableView* table() const { return m_table; }
    QString additionalTasksNote() const;

private:
    struct Count
    {
        Setting setting;
        QSpinBox* box;
        ProblemLabel* problem;
    };

    void showValues();
    void showState();

    SettingsDocument& m_document;
    QList<Count> m_counts;
    QLabel* m_additional;
    QTableView* m_table;
};

} // namespace nastroyka
