#pragma once

#include "Prompts.h"
#include "SettingsDocument.h"

#include <QMainWindow>
#include <memory>

class QAction;
class QGroupBox;
class QListWidget;
class QTabWidget;

namespace nastroyka {

class FlagsPage;
class LessonBox;
class PlanPage;
class TasksPage;

// "Настройка на урока": makes, opens, checks and saves the lesson's configuration file.
class SettingsWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Without prompts the window asks through its own dialogs.
    explicit SettingsWindow(setup::LessonFacts facts, std::unique_ptr<Prompts> prompts = {},
                            QWidget* parent = nullptr);
    ~SettingsWindow() override;

    // Opens the file as the menu would, without asking for its name; false when it cannot.
    bool openFile(const QString& path);

    // The tests' way to the controls and what the window shows; defined with the tests.
    class TestAccess;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* addFileAction(const QString& name, const QString& text, const QKeySequence& keys,
                           void (SettingsWindow::*slot)());
    void newFile();
    void sample();
    void open();
    void save();
    void saveAs();
    // Asks what to do with unsaved changes; true when the document may be replaced.
    bool maySetAside();
    bool writeTo(const QString& path);
    QString documentName() const;
    void showState();

    std::unique_ptr<Prompts> m_prompts;
    SettingsDocument m_document;
    LessonBox* m_lesson;
    QTabWidget* m_tabs;
    FlagsPage* m_flags;
    TasksPage* m_tasks;
    PlanPage* m_plan;
    QGroupBox* m_problemBox;
    QListWidget* m_problems;
};

} // namespace nastroyka
