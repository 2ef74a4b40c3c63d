#pragma once

#include "collection/ClassCheck.h"
#include "collection/ClassWork.h"
#include "collection/OverviewModel.h"
#include "collection/ProgramJudge.h"
#include "collection/ResultCache.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableView;

namespace content {
struct LessonContent;
}

namespace nastroyka {

// "Работите на класа": the teacher points it at the folders with the pupils' work; it finds
// every pupil's files, checks every saved program and shows the overview, pupils by tasks,
// sortable by any column, and writes it as klas.csv, klas.pdf and the UTF-8 copies.
class ClassWorkWindow : public QWidget
{
public:
    // Asks the teacher for a folder; an empty answer is no folder.
    using FolderPrompt = std::function<QString(const QString& title)>;

    ClassWorkWindow(const content::LessonContent& lesson,
                    std::unique_ptr<collection::ProgramJudge> judge, QString cachePath,
                    QWidget* parent = nullptr);
    ~ClassWorkWindow() override;

    // The tests' way to the controls; defined with the tests.
    class TestAccess;

private:
    void addFolder();
    void removeFolder();
    void collect();
    void checked();
    void saveOverview();

    QString m_lessonCode;
    QString m_lessonName;
    std::unique_ptr<collection::ProgramJudge> m_judge;
    collection::ResultCache m_cache;
    FolderPrompt m_askFolder;
    collection::ClassWork m_work;
    std::unique_ptr<collection::ClassCheck> m_check;
    collection::OverviewModel m_model;
    collection::OverviewSortModel m_sorted;

    QListWidget* m_folders;
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_collect;
    QPushButton* m_save;
    QProgressBar* m_progress;
    QLabel* m_state;
    QTableView* m_table;
    QListWidget* m_problems;
};

} // namespace nastroyka
