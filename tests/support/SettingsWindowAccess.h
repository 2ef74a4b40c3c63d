#pragma once

#include "FlagsPage.h"
#include "LessonBox.h"
#include "PlanPage.h"
#include "SettingsWindow.h"
#include "TasksPage.h"

#include <QAction>
#include <QListWidget>
#include <QTabWidget>

// The named way in which tests reach the controls of "Настройка на урока" and what the window
// shows, which are otherwise the window's own.
class nastroyka::SettingsWindow::TestAccess
{
public:
    explicit TestAccess(const SettingsWindow& window) : m_window(window) {}

    QLineEdit* field(setup::Kind kind) const { return m_window.m_lesson->field(kind); }
    QCheckBox* flagBox(int n) const { return m_window.m_flags->flagBox(n); }
    QString informationState(int i) const { return m_window.m_flags->informationState(i); }
    QSpinBox* countBox(setup::Kind kind) const { return m_window.m_tasks->countBox(kind); }
    QString additionalTasksNote() const { return m_window.m_tasks->additionalTasksNote(); }
    QTableView* taskTable() const { return m_window.m_tasks->table(); }
    QTableView* planTable() const { return m_window.m_plan->table(); }
    QTabWidget* tabs() const { return m_window.m_tabs; }
    QListWidget* problemList() const { return m_window.m_problems; }
    QAction* action(const QString& name) const { return m_window.findChild<QAction*>(name); }

private:
    const SettingsWindow& m_window;
};
