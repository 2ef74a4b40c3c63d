/*
 * Main window of the settings editor: the lesson box, three tabbed pages and a problem list, all
 * reading and editing one SettingsDocument. Before new, sample or open replace the document,
 * maySetAside asks about unsaved changes. Saving goes through writeTo, which refuses while the
 * lesson would reject the file and lists why. Every question and warning goes through Prompts,
 * which defaults to dialogs, so tests can answer instead. Each changed signal runs showState,
 * which redraws the title, the unsaved mark and the problem list.
 */
#include "SettingsWindow.h"

#include "ClassWorkWindow.h"
#include "DialogPrompts.h"
#include "FlagsPage.h"
#include "LessonBox.h"
#include "PlanPage.h"
#include "TasksPage.h"
#include "collection/EngineJudge.h"
#include "content/LessonContent.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace nastroyka {

namespace {

const QString kWindowTitle = QStringLiteral("Настройка на урока");

// Fits a 1366 × 768 screen with its task bar.
constexpr QSize kPreferredSize(1300, 680);

// Wraps a page in a frameless scroll area that resizes it to fit; only the flags page is wrapped
// this way.
QWidget* scrolled(QWidget* page)
{
    auto* area = new QScrollArea;
    area->setWidget(page);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

} // namespace

SettingsWindow::SettingsWindow(setup::LessonFacts facts, std::unique_ptr<Prompts> prompts,
                               QWidget* parent)
    : QMainWindow(parent),
      m_prompts(prompts ? std::move(prompts) : std::make_unique<DialogPrompts>(this)),
      m_document(std::move(facts))
{
    auto* central = new QWidget(this);
    m_lesson = new LessonBox(m_document, central);
    m_tabs = new QTabWidget(central);
    // The pages are created without a parent; adding them to the tabs or a scroll area reparents
    // them.
    m_flags = new FlagsPage(m_document);
    m_tasks = new TasksPage(m_document);
    m_plan = new PlanPage(m_document);
    m_tabs->addTab(scrolled(m_flags), QStringLiteral("&Флагове"));
    m_tabs->addTab(m_tasks, QStringLiteral("&Задачи"));
    m_tabs->addTab(m_plan, QStringLiteral("&План на урока"));
    m_problemBox = new QGroupBox(central);
    m_problems = new QListWidget(m_problemBox);
    m_problems->setAccessibleName(QStringLiteral("Проблеми"));
    m_problems->setWordWrap(true);
    // The problem list is capped at about four lines plus 8 pixels; longer lists scroll.
    m_problems->setMaximumHeight(m_problems->fontMetrics().lineSpacing() * 4 + 8);
    (new QVBoxLayout(m_problemBox))->addWidget(m_problems);

    auto* layout = new QVBoxLayout(central);
    layout->addWidget(m_lesson);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(m_problemBox);
    setCentralWidget(central);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
    QToolBar* tools = addToolBar(QStringLiteral("Файл"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Each action goes into both the menu and the toolbar; being one QAction, its shortcut fires
    // once.
    for (QAction* action :
         {addFileAction(QStringLiteral("new"), QStringLiteral("&Нов"), QKeySequence::New,
                        &SettingsWindow::newFile),
          addFileAction(QStringLiteral("sample"), QStringLiteral("&Пример"),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), &SettingsWindow::sample),
          addFileAction(QStringLiteral("open"), QStringLiteral("&Отваряне…"), QKeySequence::Open,
                        &SettingsWindow::open),
          addFileAction(QStringLiteral("save"), QStringLiteral("&Запис"), QKeySequence::Save,
                        &SettingsWindow::save),
          addFileAction(QStringLiteral("saveAs"), QStringLiteral("Запис &като…"),
                        QKeySequence::SaveAs, &SettingsWindow::saveAs)}) {
        file->addAction(action);
        tools->addAction(action);
    }
    file->addSeparator();
    QAction* classWork = file->addAction(QStringLiteral("&Работите на класа…"),
                                         Qt::CTRL | Qt::Key_K, this,
                                         &SettingsWindow::showClassWork);
    classWork->setObjectName(QStringLiteral("classWork"));
    file->addSeparator();
    QAction* quit =
        file->addAction(QStringLiteral("&Изход"), Qt::CTRL | Qt::Key_Q, this, &QWidget::close);
    quit->setObjectName(QStringLiteral("quit"));

    // Pages by keys from anywhere in the window, not only from the tab bar.
    const auto turn = [this](int step) {
        // Adding the count before the modulo keeps the index from going negative. With 3 tabs,
        // stepping back from tab 0 gives (0 - 1 + 3) % 3 = 2, the last page.
        m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + m_tabs->count()) %
                                m_tabs->count());
    };
    // The shortcuts belong to the window, so they work wherever the focus is inside it.
    for (const auto& [keys, step] : {std::pair(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1),
                                     std::pair(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                [turn, step] { turn(step); });
    m_tabs->setToolTip(QStringLiteral("Страниците се сменят и с Ctrl+PgDown и Ctrl+PgUp."));

    connect(&m_document, &SettingsDocument::changed, this, &SettingsWindow::showState);
    showState();
    // Shrinks the preferred size to the screen's available area on a smaller screen.
    resize(kPreferredSize.boundedTo(screen()->availableSize()));
}

SettingsWindow::~SettingsWindow()
{
    // The controls go before the document they edit: an editor still open commits into it.
    delete takeCentralWidget();
}

void SettingsWindow::showClassWork()
{
    // The class work window is built on first request and kept; later calls only bring it forward.
    if (!m_classWork) {
        const content::LessonContent lesson = content::builtInLesson();
        m_classWork = std::make_unique<ClassWorkWindow>(
            lesson,
            std::make_unique<collection::EngineJudge>(collection::lessonTests(lesson)),
            collection::userCachePath());
    }
    m_classWork->show();
    m_classWork->raise();
    m_classWork->activateWindow();
}

bool SettingsWindow::openFile(const QString& path)
{
    // On failure the teacher is warned and the document stays as it was.
    if (const auto failure = m_document.open(path)) {
        m_prompts->warn(QStringLiteral("Файлът „%1“ не може да бъде отворен: %2")
                            .arg(QDir::toNativeSeparators(path), *failure));
        return false;
    }
    return true;
}

void SettingsWindow::closeEvent(QCloseEvent* event)
{
    // The window closes only if unsaved changes were saved or discarded; Cancel or a failed save
    // keeps it open.
    if (maySetAside())
        event->accept();
    else
        event->ignore();
}

QAction* SettingsWindow::addFileAction(const QString& name, const QString& text,
                                       const QKeySequence& keys, void (SettingsWindow::*slot)())
{
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void SettingsWindow::newFile()
{
    if (maySetAside())
        m_document.makeNew();
}

void SettingsWindow::sample()
{
    if (maySetAside())
        m_document.makeSample();
}

void SettingsWindow::open()
{
    if (!maySetAside())
        return;
    // The dialog starts in the current file's folder, or in the working directory for an unnamed
    // document.
    const QString folder = m_document.filePath().isEmpty()
                               ? QDir::currentPath()
                               : QFileInfo(m_document.filePath()).absolutePath();
    const QString path = m_prompts->openFileName(folder);
    // An empty path means the teacher cancelled, so nothing happens.
    if (!path.isEmpty())
        openFile(path);
}

void SettingsWindow::save()
{
    // A document that was never saved has no path, so saving falls back to asking for one.
    if (m_document.filePath().isEmpty())
        saveAs();
    else
        writeTo(m_document.filePath());
}

void SettingsWindow::saveAs()
{
    const QString suggested = m_document.filePath().isEmpty()
                                  ? QDir::current().filePath(m_document.facts().fileName)
                                  : m_document.filePath();
    const QString path = m_prompts->saveFileName(suggested);
    if (path.isEmpty())
        return;
    // Asks only before overwriting some other existing file; saving over the document's own file
    // needs no confirmation. Both sides are absolute paths.
    const bool replacesAnother =
        QFileInfo::exists(path) && QFileInfo(path).absoluteFilePath() != m_document.filePath();
    if (replacesAnother && !m_prompts->confirmReplace(QDir::toNativeSeparators(path)))
        return;
    writeTo(path);
}

bool SettingsWindow::maySetAside()
{
    if (!m_document.isModified())
        return true;
    switch (m_prompts->askUnsaved(documentName())) {
    case Prompts::Unsaved::Save:
        save();
        // The save may be refused, fail or be cancelled in Save As; the document then stays
        // modified, and the pending action is dropped.
        return !m_document.isModified();
    case Prompts::Unsaved::Discard:
        return true;
    case Prompts::Unsaved::Cancel:
        break;
    }
    return false;
}

bool SettingsWindow::writeTo(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    // Only problems the lesson refuses are listed, one per line as key and reason.
    if (m_document.isRefused()) {
        QStringList lines;
        for (const SettingProblem& each : m_document.problems()) {
            if (each.lessonRefuses)
                lines.append(QStringLiteral("• %1: %2").arg(each.setting.key(), each.reason));
        }
        m_prompts->warn(QStringLiteral("Файлът „%1“ не е записан, защото урокът не би го "
                                       "приел:\n%2\nПоправете това и запишете отново.")
                            .arg(shown, lines.join(QLatin1Char('\n'))));
        return false;
    }
    // Checked before writing, so the warning can say the earlier file was left unchanged.
    const bool existed = QFileInfo::exists(path);
    if (const auto failure = m_document.save(path)) {
        m_prompts->warn(
            QStringLiteral("Файлът „%1“ не е записан: %2. Проверете дали папката "
                           "съществува и дали имате право да пишете в нея.%3")
                .arg(shown, *failure,
                     existed ? QStringLiteral(" Досегашният файл е непроменен.") : QString()));
        return false;
    }
    return true;
}

QString SettingsWindow::documentName() const
{
    return m_document.filePath().isEmpty() ? QStringLiteral("Без име")
                                           : QDir::toNativeSeparators(m_document.filePath());
}

void SettingsWindow::showState()
{
    // Qt replaces the [*] with the unsaved mark while the window is marked modified.
    setWindowTitle(QStringLiteral("%1[*] — %2").arg(documentName(), kWindowTitle));
    setWindowModified(m_document.isModified());

    m_problems->clear();
    for (const SettingProblem& each : m_document.problems())
        m_problems->addItem(setup::describe({each.setting.key(), each.reason, each.lessonRefuses}));
    // The unused-data note is an extra list line and is not counted in the title below.
    if (m_document.hadUnusedData())
        m_problems->addItem(QStringLiteral("Файлът има данни на места, които урокът не чете; "
                                           "при запис там се записват нули."));
    // With nothing to show, the list hides and the box goes flat, leaving only its title.
    m_problems->setVisible(m_problems->count() > 0);
    m_problemBox->setFlat(m_problems->count() == 0);
    const int count = m_document.problems().size();
    // The title has three cases: no problems; problems that make the lesson refuse the file, so it
    // cannot be saved; or problems the lesson still accepts.
    m_problemBox->setTitle(count == 0 ? QStringLiteral("Проблеми: няма, урокът ще приеме файла")
                           : m_document.isRefused()
                               ? QStringLiteral("Проблеми: %1; урокът не би приел файла, затова "
                                                "той не може да бъде записан")
                                     .arg(count)
                               : QStringLiteral("Проблеми: %1; урокът ще приеме файла").arg(count));
}

} // namespace nastroyka
