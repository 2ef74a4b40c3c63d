#pragma once

#include "ClassWorkWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

// The tests' way into the window "Работите на класа".
class nastroyka::ClassWorkWindow::TestAccess
{
public:
    // Answers the window's folder questions instead of a dialog.
    static void answerFolders(ClassWorkWindow& window, FolderPrompt prompt)
    {
        window.m_askFolder = std::move(prompt);
    }
    static QPushButton* addButton(ClassWorkWindow& window) { return window.m_add; }
    static QPushButton* collectButton(ClassWorkWindow& window) { return window.m_collect; }
    static QPushButton* saveButton(ClassWorkWindow& window) { return window.m_save; }
    static QProgressBar* progress(ClassWorkWindow& window) { return window.m_progress; }
    static QLabel* state(ClassWorkWindow& window) { return window.m_state; }
    static QTableView* table(ClassWorkWindow& window) { return window.m_table; }
    static QListWidget* folders(ClassWorkWindow& window) { return window.m_folders; }
    static QListWidget* problems(ClassWorkWindow& window) { return window.m_problems; }
};
