/*
 * Simulates hours of a lesson in 100 ms ticks, with a seeded random pupil, and checks
 * LessonInvariants after every action and every tenth tick. LessonSoak owns the fixture and moves
 * its fake clock forward. On each tick it fires the lesson timer if that is active, otherwise the
 * tasks timer. It picks weighted random actions by which window is visible. Before each action it
 * sets the questions that action may raise; the platform hook answers every shown message and
 * records it, and checkQuestions verifies and resets that state afterwards. Each task's typed
 * answer is mirrored in the invariants and compared against saved files and, at the end, the
 * answers record.
 */
#include "LessonInvariants.h"
#include "TestFiles.h"
#include "core/CodePage.h"
#include "lesson/AnswersRecord.h"
#include "messages/MessageCatalogue.h"
#include "tasks/LevelWindow.h"
#include "tasks/SolutionFile.h"

#include <QDir>
#include <QMenu>
#include <QTest>
#include <deque>
#include <optional>
#include <random>

using soak::Allowed;
using soak::LessonInvariants;
using testing_support::ConfigFileBuilder;
using testing_support::controls;
using testing_support::LessonFixture;
using testing_support::state;
using namespace content::table;

namespace {

// Ten hours of lesson at ten ticks a second.
constexpr qint64 kTenHoursOfTicks = 360'000;
// The seed used when LESSON_SOAK_SEED is unset or not a whole number.
constexpr quint32 kDefaultSeed = 20091028;
// An ordinary tick moves the fake clock by this many milliseconds, so kTicksPerSecond ticks make
// one second.
constexpr qint64 kTickMs = 100;
constexpr int kTicksPerSecond = 10;
// The pupil does something every half a minute on average.
constexpr int kMeanTicksBetweenActions = 300;
// How many of the latest actions a failure report lists.
constexpr std::size_t kActionsReported = 40;

// toLongLong reports through ok whether the text was a whole number, so an unset, empty or
// non-numeric variable (e.g. "abc") yields the fallback. Any number, negative included, is
// returned as it is.
qint64 numberFromEnvironment(const char* name, qint64 fallback)
{
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

// Only the text is kept, because questions are later matched by comparing the text of each shown
// message.
QString questionText(messages::Catalogue catalogue, int code)
{
    return messages::messageFor(catalogue, code).text;
}

// The pupil scrolls to the line and clicks it.
void clickRow(ui::ListBox& list, int row)
{
    // On a null item QVERIFY returns from this function before the click, and act() sees the
    // failure afterwards.
    QListWidgetItem* line = list.item(row);
    QVERIFY(line);
    list.scrollToItem(line);
    // The item's rectangle is in viewport coordinates and is only on screen after the scroll, so
    // the click lands on its centre.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(line).center());
}

// What the pupil types, in both scripts, as a Bulgarian keyboard layout sends it.
void typeKeys(QWidget* box, const QString& text)
{
    // A newline becomes Return. ASCII goes through keyClick as a character. Any other character,
    // such as Cyrillic, is sent as a key event with Key_unknown that carries only its text.
    for (const QChar key : text) {
        if (key == QLatin1Char('\n'))
            QTest::keyClick(box, Qt::Key_Return);
        else if (key.unicode() < 128)
            QTest::keyClick(box, key.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(key), Qt::NoModifier);
    }
}

// The mirror of the answer keeps line breaks as CRLF so that it matches the record and the saved
// files, e.g. "a\nb" becomes "a\r\nb".
QString withCrLf(QString text)
{
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// Added to a log line when the control was disabled or read-only, so the log shows which actions
// should have had no effect.
QString lockedNote(bool locked)
{
    return locked ? QStringLiteral(" (locked)") : QString();
}

// What a backspace at the end of the text leaves.
void eraseLast(QString& text)
{
    // A trailing CRLF goes as a whole with one backspace, so two characters are chopped. Otherwise
    // one character is chopped, and std::min keeps empty text at zero: "ab\r\n" gives "ab", "ab"
    // gives "a", "" stays "".
    text.chop(text.endsWith(QStringLiteral("\r\n")) ? 2 : std::min<qsizetype>(text.size(), 1));
}

// A pupil who works through a lesson for hours, at random: choosing points of the plan,
// going to the tasks and back, changing tasks and answering the questions either way, typing
// and erasing answers, saving them. After each action, and every second, the invariants are
// checked.
class LessonSoak
{
public:
    // The question texts come from the catalogue before the fixture starts. The hook is installed
    // before start, so even a message at start would be answered, and the constructor then
    // requires that none was shown. If that QVERIFY2 fails, the constructor returns early with
    // m_invariants empty, and the test then skips run.
    LessonSoak(quint32 seed, const ConfigFileBuilder& config)
        : m_random(seed), m_changeQuestion(questionText(messages::Catalogue::Tasks,
                                                        messages::tasks_code::kConfirmTaskChange)),
          m_difficultyQuestion(
              questionText(messages::Catalogue::Tasks, messages::tasks_code::kRaisedDifficulty)),
          m_exitQuestion(
              questionText(messages::Catalogue::Lesson, messages::lesson_code::kConfirmExit))
    {
        // answerQuestion records the question and queues a Yes or No button in platform.answers.
        m_fixture.platform.whileShown = [this](const core::Message& message) {
            answerQuestion(message);
        };
        m_fixture.start(&config);
        QVERIFY2(m_fixture.platform.shown.isEmpty(), "the lesson starts without a message");
        lesson().show();
        QCoreApplication::sendPostedEvents();
        // The invariants are built only after the window is shown and posted events are delivered,
        // so they start from the visible lesson.
        m_invariants.emplace(m_fixture);
    }

    // The first action comes after a random pause of 1 to 600 ticks, and each later one the same
    // distance after the last. m_tick starts at 1, so the first tick reads 0:00:00.1 in the log.
    // The loop stops at the first failure, so the log ends with the failing action.
    void run(qint64 ticks)
    {
        qint64 nextAction = pause();
        for (m_tick = 1; m_tick <= ticks; ++m_tick) {
            tick();
            if (!QTest::currentTestFailed() && m_tick % kTicksPerSecond == 0)
                m_invariants->check();
            if (!QTest::currentTestFailed() && m_tick == nextAction) {
                act();
                nextAction += pause();
            }
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The pupil leaves the lesson: the answers record and the journal hold every answer.
    void leaveTheLesson()
    {
        // The exit menu belongs to the lesson window, so the pupil first returns from the tasks.
        if (tasks().isVisible())
            leaveTasks();
        if (QTest::currentTestFailed())
            return;
        // A forced yes makes the exit question confirm, and the exit question is the only one
        // allowed.
        m_forcedAnswer = true;
        m_allowedQuestions = {m_exitQuestion};
        controls(lesson()).Izhod->trigger();
        checkQuestions();
        // The program must have ended exactly once.
        QCOMPARE(m_fixture.platform.endCount, 1);
        // The plain answers record is read from the lesson folder and decoded from Windows-1251.
        const QString record = core::fromWindows1251(testing_support::readFile(
            QDir(m_fixture.folder.path()).filePath(lesson::kAnswersRecordPlain)));
        for (int task = 1; task <= content::kTaskCount; ++task) {
            const QString& typed = m_invariants->answer(task);
            // Only answers longer than five characters are looked for, each as text framed by CRLF
            // on both sides.
            if (typed.size() > 5) {
                QVERIFY2(record.contains(QStringLiteral("\r\n") + typed + QStringLiteral("\r\n")),
                         qPrintable(QStringLiteral("the answer to task %1").arg(task)));
            }
        }
        // After a confirmed exit the journal folder must hold no files.
        QVERIFY2(QDir(m_fixture.journalFolder.path()).isEmpty(QDir::Files),
                 "a clean end leaves no journal");
    }

    // What the pupil did, and how far the lesson went.
    QString summary()
    {
        // A task counts as run out when its entry in the time-limit table reads "0".
        int runOut = 0;
        for (int task = 1; task <= content::kTaskCount; ++task)
            runOut += m_fixture.content().Wremena[kTimeLimits].item(task) == QStringLiteral("0");
        return QStringLiteral("%1 actions, %2 questions answered (%3 with no), %4 files saved, "
                              "%5 tasks run out, %6 of %7 points finished")
            .arg(m_actions)
            .arg(m_asked)
            .arg(m_declined)
            .arg(m_saved)
            .arg(runOut)
            .arg(lesson().finishedPoints().size())
            .arg(state(lesson()).PointCount);
    }

    // The kept log lines, oldest first, headed by the clock of the current tick.
    QString recentActions() const
    {
        return QStringLiteral("The latest actions before %1:\n").arg(clockText()) +
               QStringList(m_log.begin(), m_log.end()).join(QLatin1Char('\n'));
    }

private:
    // Gives a number in [0, n); n must be positive, since zero would be a division by zero in the
    // modulo.
    int below(int n) { return static_cast<int>(m_random() % static_cast<quint32>(n)); }
    // Returns 1 to 600 ticks, with a mean of 300.5. It is never 0, so nextAction is always ahead
    // of m_tick.
    qint64 pause() { return 1 + below(2 * kMeanTicksBetweenActions); }

    lesson::LessonWindow& lesson() { return m_fixture.window(); }
    tasks::TasksWindow& tasks() { return m_fixture.tasks(); }
    int currentTask() { return state(tasks()).CurrentTask; }

    // The lesson's time by its ticks, as hours, minutes, seconds and tenths.
    QString clockText() const
    {
        // For example, m_tick 37215 is 3721 seconds and reads "1:02:01.5".
        const qint64 seconds = m_tick / kTicksPerSecond;
        return QStringLiteral("%1:%2:%3.%4")
            .arg(seconds / 3600)
            .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'))
            .arg(m_tick % kTicksPerSecond);
    }

    // The deque is capped at kActionsReported entries by dropping the oldest.
    void log(const QString& what)
    {
        m_log.push_back(clockText() + QLatin1Char(' ') + what);
        if (m_log.size() > kActionsReported)
            m_log.pop_front();
    }

    // A tick of the timer that runs; now and then a late one, as on a busy machine.
    void tick()
    {
        // On average one tick in 50 is late. The clock then jumps by 100 to 999 ms, yet only one
        // timer call is made.
        const qint64 interval = below(50) == 0 ? kTickMs + below(900) : kTickMs;
        m_fixture.clock.now += interval;
        // The lesson timer takes precedence, so at most one of the two timers fires per tick.
        if (controls(lesson()).Timer1.isActive()) {
            // The call that brings TickCount to a multiple of ten ends a second, e.g. TickCount 9
            // before call number 10. Only that call is bracketed by a snapshot and checkSecond.
            if ((state(lesson()).TickCount + 1) % kTicksPerSecond != 0) {
                lesson().Timer1_Timer();
                return;
            }
            const soak::Snapshot before = m_invariants->take();
            lesson().Timer1_Timer();
            m_invariants->checkSecond(before);
        } else if (controls(tasks()).Timer_n.isActive()) {
            // checkTaskTick gets the time left before the call and the clock's advance for this
            // tick.
            const double before = tasks().remainingSeconds();
            tasks().Timer_n_Timer();
            m_invariants->checkTaskTick(before, interval);
        }
    }

    // Every message the program shows is a question the pupil answers, after reading it for a
    // while.
    void answerQuestion(const core::Message& message)
    {
        // The clock moves up to 19.999 s while the message is open, so the next tick sees the
        // reading time.
        m_questions.append(message.text);
        m_fixture.clock.now += below(20'000);
        // A forced answer is used when one is set, otherwise a fair coin.
        const bool yes = m_forcedAnswer.value_or(below(2) == 0);
        // Turns false at the first no in the current action, and checkQuestions sets it back to
        // true.
        m_yesToAll = m_yesToAll && yes;
        ++m_asked;
        m_declined += yes ? 0 : 1;
        m_fixture.platform.answers.push_back(yes ? core::Button::Yes : core::Button::No);
        log(QStringLiteral("  asked \"%1\": %2")
                .arg(message.text.simplified(),
                     yes ? QStringLiteral("yes") : QStringLiteral("no")));
    }

    // Every question asked during the action must be among the allowed ones. An action that sets
    // no allowed questions therefore fails on any message. Both lists, the yes flag and the forced
    // answer are then reset for the next action.
    void checkQuestions()
    {
        for (const QString& question : std::as_const(m_questions))
            QVERIFY2(m_allowedQuestions.contains(question), qPrintable(question));
        m_questions.clear();
        m_allowedQuestions.clear();
        m_yesToAll = true;
        m_forcedAnswer.reset();
    }

    void act()
    {
        ++m_actions;
        // The Allowed value tells the invariant check which restarts this action may cause.
        const Allowed allowed = lesson().isVisible() ? actInLesson() : actInTasks();
        // What the event loop would do next, short of firing the timers.
        QCoreApplication::sendPostedEvents();
        if (QTest::currentTestFailed())
            return;
        // Runs after posted events, so messages raised by those events are counted too.
        checkQuestions();
        if (!QTest::currentTestFailed())
            m_invariants->check(allowed);
    }

    Allowed actInLesson()
    {
        // Of ten rolls, five choose a plan point, four open the tasks and one tries to exit and
        // declines.
        const int choice = below(10);
        if (choice < 5) {
            choosePoint();
            return {.pointRestart = true};
        }
        if (choice < 9) {
            // The first opening shows task 1, whose clock starts then.
            const bool firstTime = controls(tasks()).List_Un[1]->selectedIndex() < 0;
            openTasks();
            // No row selected in the task list yet means the tasks have never been opened.
            return {.taskRestart = firstTime};
        }
        declineLeaving();
        return {};
    }

    Allowed actInTasks()
    {
        // Mostly typing; a change of task now and then, so that tasks also run out.
        const int roll = below(20);
        // Out of 20: four change task, seven type, one erases, two save, one uses the level
        // window, one adds tasks and four leave. Allowed permits a restart even when the action
        // returns early.
        if (roll < 4) {
            chooseTask();
            return {.taskRestart = true};
        }
        if (roll < 11) {
            typeAnswer();
            return {};
        }
        if (roll < 12) {
            eraseAnswer();
            return {};
        }
        if (roll < 14) {
            save();
            return {};
        }
        if (roll < 15) {
            pickInLevelWindow();
            return {.taskRestart = true};
        }
        if (roll < 16) {
            addTasks();
            return {.taskRestart = true};
        }
        leaveTasks();
        return {};
    }

    void choosePoint()
    {
        ui::ListBox& plan = *controls(lesson()).List_Ur[0];
        // A disabled plan must not change its selection, so the selection is compared only when
        // the plan is enabled.
        const bool open = plan.isEnabled();
        // One time in three the pupil steps with an arrow key instead of clicking.
        if (below(3) == 0) {
            const Qt::Key key = below(2) == 0 ? Qt::Key_Down : Qt::Key_Up;
            log(key == Qt::Key_Down ? QStringLiteral("plan: down key")
                                    : QStringLiteral("plan: up key"));
            QTest::keyClick(&plan, key);
            return;
        }
        const int row = below(plan.count());
        log(QStringLiteral("plan: click point %1%2").arg(row + 1).arg(lockedNote(!open)));
        clickRow(plan, row);
        if (open)
            QCOMPARE(plan.selectedIndex(), row);
    }

    void openTasks()
    {
        QAction* entry = controls(lesson()).mnu_Wyprosi;
        // The state is read before the trigger, because the tasks window must appear exactly when
        // the entry was enabled.
        const bool free = entry->isEnabled();
        log(QStringLiteral("\"Задачи/Речник\"%1").arg(lockedNote(!free)));
        // Opening the tasks may ask only the difficulty question.
        m_allowedQuestions = {m_difficultyQuestion};
        entry->trigger();
        QCOMPARE(tasks().isVisible(), free);
    }

    void declineLeaving()
    {
        log(QStringLiteral("\"Изход\", declined"));
        // A forced no: the exit question is declined and the program must not end.
        m_forcedAnswer = false;
        m_allowedQuestions = {m_exitQuestion};
        controls(lesson()).Izhod->trigger();
        QCOMPARE(m_fixture.platform.endCount, 0);
    }

    // A task chosen, in the task list or in the level and type window: it becomes the task in
    // progress only when the pupil says yes to every question on the way.
    void checkTaskChoice(int chosen, int before)
    {
        QCOMPARE(currentTask(), m_yesToAll ? chosen : before);
    }

    void chooseTask()
    {
        ui::ListBox& list = *controls(tasks()).List_Un[1];
        const int row = below(list.count());
        const int before = currentTask();
        log(QStringLiteral("task list: click task %1").arg(row + 1));
        // Clicking a task may ask about the change and about the difficulty.
        m_allowedQuestions = {m_changeQuestion, m_difficultyQuestion};
        clickRow(list, row);
        checkTaskChoice(row + 1, before);
    }

    void pickInLevelWindow()
    {
        QAction* entry = controls(tasks()).mnu_Tip_Wid;
        // With the entry disabled nothing happens, though act() still counts it as an action.
        if (!entry->isEnabled())
            return;
        entry->trigger();
        tasks::LevelWindow& levels = m_fixture.run->levelWindow();
        QVERIFY(levels.isVisible());
        std::vector<ui::ListBox*> open;
        // Only the enabled ones among the level list and the kind list can be picked from.
        for (const int index : {tasks::kLevelList, tasks::kKindList}) {
            ui::ListBox* list = controls(levels).Wremena[static_cast<std::size_t>(index)];
            if (list->isEnabled())
                open.push_back(list);
        }
        if (open.empty()) {
            log(QStringLiteral("level window: nothing to pick, closed"));
            levels.close();
            return;
        }
        ui::ListBox& list = *open[static_cast<std::size_t>(below(static_cast<int>(open.size())))];
        const int row = below(list.count());
        // Each line ends in its task's number.
        const int task = list.itemText(row).section(QLatin1Char(' '), -1).toInt();
        const int before = currentTask();
        log(QStringLiteral("level window: pick \"%1\"").arg(list.itemText(row)));
        m_allowedQuestions = {m_changeQuestion, m_difficultyQuestion};
        clickRow(list, row);
        // A pick closes the level window whatever the answers were.
        QVERIFY(!levels.isVisible());
        checkTaskChoice(task, before);
    }

    void addTasks()
    {
        QAction* entry = controls(tasks()).mnu_All_zadachi;
        if (!entry->isEnabled())
            return;
        const int before = currentTask();
        log(QStringLiteral("\"Допълнително\""));
        m_allowedQuestions = {m_difficultyQuestion};
        entry->trigger();
        // After adding, the task list has one line fewer than Uslowie_L[0]. The current task is
        // kept, and the entry turns off, so adding happens at most once.
        QCOMPARE(controls(tasks()).List_Un[1]->count(),
                 m_fixture.content().Uslowie_L[0].count() - 1);
        QCOMPARE(currentTask(), before);
        QVERIFY(!entry->isEnabled());
    }

    QString randomText()
    {
        // Twelve fragments of code and Cyrillic text, one of them a line break, so answers span
        // lines.
        static const std::array<QString, 12> kWords = {
            QStringLiteral("int a[10];"),
            QStringLiteral("for (int i = 0; i < n; i++)"),
            QStringLiteral(" s = s + a[i];"),
            QStringLiteral("cout << s << endl;"),
            QStringLiteral(" масив"),
            QStringLiteral(" сума на елементите"),
            QStringLiteral(" индекс"),
            QStringLiteral("Отговор: "),
            QStringLiteral("{"),
            QStringLiteral("}"),
            QStringLiteral("\n"),
            QStringLiteral("if (a[i] > max) max = a[i];"),
        };
        QString text;
        // below(4) gives 0 to 3 and the loop runs one more time than that, so 1 to 4 fragments are
        // joined.
        for (int word = below(4); word >= 0; --word)
            text += kWords.at(static_cast<std::size_t>(below(static_cast<int>(kWords.size()))));
        return text;
    }

    // The pupil clicks at the end of the answer: what follows goes after what is there.
    ui::TextBox* answerBoxAtEnd()
    {
        ui::TextBox* box = controls(tasks()).Text_Un[kAnswerBox];
        // Ctrl+End puts the cursor at the end of the whole text, not just the end of its line.
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        return box;
    }

    void typeAnswer()
    {
        ui::TextBox* box = answerBoxAtEnd();
        const QString text = randomText();
        log(QStringLiteral("task %1: type \"%2\"%3")
                .arg(currentTask())
                .arg(QString(text).replace(QLatin1Char('\n'), QStringLiteral("\\n")))
                .arg(lockedNote(box->isReadOnly())));
        // A read-only box ignores the keys, so the mirror changes only when the box is editable.
        if (!box->isReadOnly())
            m_invariants->answer(currentTask()) += withCrLf(text);
        typeKeys(box, text);
    }

    void eraseAnswer()
    {
        ui::TextBox* box = answerBoxAtEnd();
        // One to five backspaces, with the mirror trimmed once per key.
        const int keys = 1 + below(5);
        log(QStringLiteral("task %1: %2 backspaces%3")
                .arg(currentTask())
                .arg(keys)
                .arg(lockedNote(box->isReadOnly())));
        for (int key = 0; key < keys; ++key) {
            if (!box->isReadOnly())
                eraseLast(m_invariants->answer(currentTask()));
            QTest::keyClick(box, Qt::Key_Backspace);
        }
    }

    // "Запис": the file lands in the lesson's folder with what the boxes hold.
    void save()
    {
        const tasks::TasksControls& shown = controls(tasks());
        // Kinds 1 to 3 index mnu_ZapReshen and are cast to SolutionKind in the switch below.
        const int kind = 1 + below(3);
        QAction* entry = shown.mnu_ZapReshen.at(static_cast<std::size_t>(kind));
        // A hidden entry or a disabled save submenu means there is nothing to try.
        if (!entry->isVisible() || !shown.zap_resheshenie->menuAction()->isEnabled())
            return;
        const int task = currentTask();
        const QString path =
            QDir(m_fixture.folder.path())
                .filePath(tasks::MakeSolutionFileName(m_fixture.content().lessonCode(), task));
        // The old file is removed first, so a disabled entry shows by the file's absence and a
        // fresh save is not confused with an earlier one.
        QFile::remove(path);
        log(QStringLiteral("task %1: save, kind %2%3")
                .arg(task)
                .arg(kind)
                .arg(lockedNote(!entry->isEnabled())));
        entry->trigger();
        if (!entry->isEnabled()) {
            QVERIFY(!QFile::exists(path));
            return;
        }
        const QString saved = core::fromWindows1251(testing_support::readFile(path));
        ++m_saved;
        const QString& typed = m_invariants->answer(task);
        switch (static_cast<tasks::SolutionKind>(kind)) {
        case tasks::SolutionKind::StatementAndAnswer: {
            // Only the text after the last occurrence of the header is compared with the typed
            // answer.
            const QString header = QStringLiteral("Представено решение:\r\n");
            QVERIFY(saved.contains(header));
            QCOMPARE(tasks::shownAnswer(saved.mid(saved.lastIndexOf(header) + header.size())),
                     typed);
            break;
        }
        case tasks::SolutionKind::AnswerOnly:
            QCOMPARE(tasks::shownAnswer(saved), typed);
            break;
        case tasks::SolutionKind::AuthorSolution:
            // The author's solution is saved as it stands in the solution box.
            QCOMPARE(saved, shown.Text_Un[kSolutionBox]->text());
            break;
        }
    }

    // Back to the lesson, by the menu or by the window's close box; the journal is written
    // on the way.
    void leaveTasks()
    {
        // Either way of leaving is chosen at random, and both must end with the lesson shown and
        // the journal checked.
        if (below(2) == 0) {
            log(QStringLiteral("\"Връщане към урока\""));
            controls(tasks()).mnu_IzhodN->trigger();
        } else {
            log(QStringLiteral("tasks window closed"));
            tasks().close();
        }
        QVERIFY(lesson().isVisible());
        m_invariants->checkJournal();
    }

    LessonFixture m_fixture;
    std::mt19937 m_random;
    // Filled only at the end of the constructor, so it stays empty if the lesson failed to start
    // cleanly.
    std::optional<LessonInvariants> m_invariants;
    qint64 m_tick = 0;
    // The latest actions with their clock times, at most kActionsReported of them.
    std::deque<QString> m_log;

    const QString m_changeQuestion;
    const QString m_difficultyQuestion;
    const QString m_exitQuestion;
    // The questions the action under way may ask, and those it asked.
    QStringList m_allowedQuestions;
    QStringList m_questions;
    bool m_yesToAll = true;
    // When set, every question in the action gets this answer instead of a random one.
    std::optional<bool> m_forcedAnswer;
    int m_actions = 0;
    int m_asked = 0;
    int m_declined = 0;
    int m_saved = 0;
};

// Sets each given flag, 20 taking part, the number offered and the reading factor of plan points 1
// to reading.size().
ConfigFileBuilder configWith(const QList<int>& flags, int offered, const QList<int>& reading)
{
    ConfigFileBuilder config;
    for (const int flag : flags)
        config.flag(flag);
    config.takingPart(20).offered(offered);
    for (int point = 1; point <= reading.size(); ++point)
        config.readingFactor(point, reading[point - 1]);
    // Two to five minutes a task, a level 2 task counting ten times its values, and the hint
    // after a third of the time: short enough for many tasks to run out in a few hours.
    for (std::size_t i = 0; i < content::kTaskCount; ++i) {
        const int task = static_cast<int>(i) + 1;
        // A value above 1 in record 2 marks the task whose limit is divided by ten.
        const bool raised = config.record(2).Values[i] > 1;
        // task % 6 gives 0 to 5, so limits run from 120 to 270 s. For task 3 the limit is 210 with
        // a hint at 70, or 21 and 7 when raised.
        const int limit = (120 + 30 * (task % 6)) / (raised ? 10 : 1);
        config.record(4).Values[i] = static_cast<qint16>(limit);
        config.record(3).Values[i] = static_cast<qint16>(limit / 3);
    }
    return config;
}

} // namespace

// Hours of a lesson in a few seconds: both windows' timers ticking, a pupil acting at random,
// and what must always hold checked all the way.
class LessonSoakTest : public QObject
{
    Q_OBJECT

private slots:
    void hoursOfLesson_data()
    {
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<int>("offered");
        QTest::addColumn<QList<int>>("reading"); // reading factors of the plan's points
        QTest::newRow("every feature on")
            << QList<int>{1, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 24, 25, 26}
            << 12 << QList<int>{3, 2, 2};
        QTest::newRow("plan locked while counting, points start afresh, tasks after the plan, "
                      "only task 1's solution")
            << QList<int>{1, 3, 4, 5, 10, 11, 12, 13, 15, 19, 25} << 20 << QList<int>{1, 1, 1};
    }

    void hoursOfLesson()
    {
        QFETCH(QList<int>, flags);
        QFETCH(int, offered);
        QFETCH(QList<int>, reading);
        // Any value from the environment is cast to quint32, so negative or large numbers wrap.
        const auto seed =
            static_cast<quint32>(numberFromEnvironment("LESSON_SOAK_SEED", kDefaultSeed));
        const qint64 ticks = numberFromEnvironment("LESSON_SOAK_TICKS", kTenHoursOfTicks);
        // Both numbers are printed first so that a failing run can be replayed exactly.
        qInfo("seed %u, %lld ticks (to replay: LESSON_SOAK_SEED=%u LESSON_SOAK_TICKS=%lld)", seed,
              ticks, seed, ticks);

        LessonSoak soak(seed, configWith(flags, offered, reading));
        // Each stage runs only if nothing has failed yet. On a failure, the recent actions are
        // printed last.
        if (!QTest::currentTestFailed())
            soak.run(ticks);
        if (!QTest::currentTestFailed())
            qInfo().noquote() << soak.summary();
        if (!QTest::currentTestFailed())
            soak.leaveTheLesson();
        if (QTest::currentTestFailed())
            qInfo().noquote() << soak.recentActions();
    }
};

QTEST_MAIN(LessonSoakTest)
#include "LessonSoakTest.moc"
