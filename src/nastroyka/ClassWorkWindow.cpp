/*
 * A window for collecting and checking a class's work. The teacher lists folders, and collect()
 * scans them for this lesson's code into m_work. It then starts a ClassCheck over the judge and
 * the result cache, whose progress signals rebuild the overview table from m_work as verdicts
 * arrive. When the check finishes, checked() saves the cache, reports the counts and turns the
 * buttons back on. saveOverview() writes the overview, so it needs a finished check: the save
 * button stays off until then. Every folder question goes through m_askFolder.
 */
#include "ClassWorkWindow.h"

#include "classreport/OverviewOutput.h"
#include "collection/ClassScan.h"
#include "content/LessonContent.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace nastroyka {

// m_askFolder starts as a folder dialog owned by this window; it takes the title as its caption
// and gives an empty string when cancelled.
ClassWorkWindow::ClassWorkWindow(const content::LessonContent& lesson,
                                 std::unique_ptr<collection::ProgramJudge> judge,
                                 QString cachePath, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_lessonCode(lesson.lessonCode()),
      m_lessonName(lesson.Plan_Dovel.item(0)),
      m_judge(std::move(judge)),
      m_cache(std::move(cachePath)),
      m_askFolder([this](const QString& title) {
          return QFileDialog::getExistingDirectory(this, title);
      })
{
    setWindowTitle(QStringLiteral("Работите на класа"));
    m_folders = new QListWidget(this);
    m_folders->setAccessibleName(QStringLiteral("Папки с работите"));
    // Room for four lines of the list plus 8 pixels for its frame.
    m_folders->setMaximumHeight(m_folders->fontMetrics().lineSpacing() * 4 + 8);
    m_add = new QPushButton(QStringLiteral("&Добавяне на папка…"), this);
    m_remove = new QPushButton(QStringLiteral("&Премахване"), this);
    m_collect = new QPushButton(QStringLiteral("&Събиране и проверка"), this);
    m_save = new QPushButton(QStringLiteral("&Запис на прегледа…"), this);
    // Only checked() turns this on, and only when the scan found at least one pupil.
    m_save->setEnabled(false);
    m_progress = new QProgressBar(this);
    m_progress->setFormat(QStringLiteral("%v от %m програми"));
    // Empty until there are programs to count.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    // The text stays hidden until the first progress signal, so the format is never shown over the
    // placeholder range.
    m_progress->setTextVisible(false);
    m_state = new QLabel(QStringLiteral("Добавете папките с работите на учениците."), this);
    m_table = new QTableView(this);
    // The table shows the sort proxy over m_model, so sorting by a column reorders only the view.
    // Column 0 ascending is the first order.
    m_sorted.setSourceModel(&m_model);
    m_table->setModel(&m_sorted);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(0, Qt::AscendingOrder);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setAccessibleName(QStringLiteral("Преглед"));
    m_problems = new QListWidget(this);
    m_problems->setAccessibleName(QStringLiteral("Пропуснати файлове и папки"));
    m_problems->setMaximumHeight(m_problems->fontMetrics().lineSpacing() * 4 + 8);

    auto* folderButtons = new QVBoxLayout;
    folderButtons->addWidget(m_add);
    folderButtons->addWidget(m_remove);
    folderButtons->addStretch();
    auto* folders = new QHBoxLayout;
    folders->addWidget(m_folders, 1);
    folders->addLayout(folderButtons);
    auto* actions = new QHBoxLayout;
    actions->addWidget(m_collect);
    actions->addWidget(m_progress, 1);
    actions->addWidget(m_save);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(folders);
    layout->addLayout(actions);
    layout->addWidget(m_state);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_problems);

    connect(m_add, &QPushButton::clicked, this, &ClassWorkWindow::addFolder);
    connect(m_remove, &QPushButton::clicked, this, &ClassWorkWindow::removeFolder);
    connect(m_collect, &QPushButton::clicked, this, &ClassWorkWindow::collect);
    connect(m_save, &QPushButton::clicked, this, &ClassWorkWindow::saveOverview);
    resize(900, 600);
}

ClassWorkWindow::~ClassWorkWindow() = default;

void ClassWorkWindow::addFolder()
{
    const QString folder = m_askFolder(QStringLiteral("Папка с работите на учениците"));
    // An empty answer is a cancelled dialog and adds nothing. Items are shown with native
    // separators; collect() turns them back.
    if (!folder.isEmpty() && m_folders->findItems(folder, Qt::MatchExactly).isEmpty())
        m_folders->addItem(QDir::toNativeSeparators(folder));
}

void ClassWorkWindow::removeFolder()
{
    // Deleting the current item takes it out of the list; with no current item this deletes a null
    // pointer, which does nothing.
    delete m_folders->currentItem();
}

void ClassWorkWindow::collect()
{
    QStringList folders;
    // Folders go to the scan with '/' separators, whatever the list shows.
    for (int row = 0; row < m_folders->count(); ++row)
        folders.append(QDir::fromNativeSeparators(m_folders->item(row)->text()));
    if (folders.isEmpty()) {
        m_state->setText(QStringLiteral("Добавете поне една папка."));
        return;
    }
    // The previous scan's work, problems and table are all replaced, so nothing from an earlier
    // collection stays on screen.
    m_work = collection::scanClassWork(folders, m_lessonCode);
    m_problems->clear();
    m_problems->addItems(m_work.problems);
    m_model.setTable(collection::overviewTable(m_work));
    // No button works while the check runs, so m_work and m_check cannot be replaced or saved
    // mid-check.
    for (QPushButton* button : {m_add, m_remove, m_collect, m_save})
        button->setEnabled(false);
    m_state->setText(QStringLiteral("Ученици: %1. Програмите се проверяват…")
                         .arg(m_work.pupils.size()));
    // A new check replaces the one from the previous collection; its signals are connected anew
    // each time.
    m_check = std::make_unique<collection::ClassCheck>(*m_judge, m_cache);
    connect(m_check.get(), &collection::ClassCheck::progress, this, [this](int done, int total) {
        // The range comes from each signal's total, so the bar adapts to however many programs the
        // check counts.
        m_progress->setRange(0, total);
        m_progress->setValue(done);
        m_progress->setTextVisible(true);
        // Each verdict shows as it comes.
        m_model.setTable(collection::overviewTable(m_work));
    });
    // The end of the check goes to checked().
    connect(m_check.get(), &collection::ClassCheck::finished, this, &ClassWorkWindow::checked);
    m_check->start(m_work);
}

void ClassWorkWindow::checked()
{
    // A cache that cannot be saved does not stop the overview; it only joins the problems list.
    if (const std::optional<QString> failure = m_cache.save())
        m_problems->addItem(QStringLiteral("Резултатите не са запазени за следващия път: ") +
                            *failure);
    m_model.setTable(collection::overviewTable(m_work));
    // The totals come from the finished check: all programs, and how many took their result from
    // the cache instead of the judge.
    m_state->setText(QStringLiteral("Ученици: %1; програми: %2, от тях с резултат от предишна "
                                    "проверка: %3.")
                         .arg(m_work.pupils.size())
                         .arg(m_check->total())
                         .arg(m_check->fromCache()));
    for (QPushButton* button : {m_add, m_remove, m_collect})
        button->setEnabled(true);
    // An overview with no pupils cannot be saved.
    m_save->setEnabled(!m_work.pupils.isEmpty());
}

void ClassWorkWindow::saveOverview()
{
    // A cancelled dialog writes nothing.
    const QString folder = m_askFolder(QStringLiteral("Папка за прегледа"));
    if (folder.isEmpty())
        return;
    // The overview is written from the model's table, in its own order, not the sorted view.
    const QStringList problems = classreport::writeOverview(
        m_work, m_model.table(), m_lessonName, QDate::currentDate(), folder);
    m_problems->addItems(problems);
    // The success message names the written files; with any problem, the problems are appended to
    // the list below instead.
    m_state->setText(problems.isEmpty()
                         ? QStringLiteral("Прегледът е записан в %1: %2, %3 и папката %4.")
                               .arg(QDir::toNativeSeparators(folder), classreport::kCsvName,
                                    classreport::kPdfName, classreport::kCopiesName)
                         : QStringLiteral("Прегледът не е записан цял; вижте долу."));
}

} // namespace nastroyka
