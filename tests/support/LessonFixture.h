#pragma once

#include "ConfigFileBuilder.h"
#include "FakeClock.h"
#include "FakePlatform.h"
#include "WindowAccess.h"
#include "lesson/LessonRun.h"
#include "lesson/LessonWindow.h"
#include "tasks/TasksWindow.h"

#include <QTemporaryDir>
#include <memory>

namespace testing_support {

// A whole run of the lesson in a folder of its own, with a scripted platform and a clock that
// moves only when the test moves it; the journal of the pupil's work is kept in another
// temporary folder.
struct LessonFixture
{
    QTemporaryDir folder;
    QTemporaryDir journalFolder;
    FakePlatform platform;
    FakeClock clock;
    std::unique_ptr<lesson::LessonRun> run;
    // Where the run keeps the journal, and the lines it reports about it.
    QString journalPath = journalFolder.path();
    QStringList journalLines;

    LessonFixture() { platform.directory = folder.path(); }

    // Starts the run, first writing the configuration file when one is given.
    lesson::LessonWindow& start(const ConfigFileBuilder* config = nullptr)
    {
        if (config)
            config->writeTo(folder.path());
        return startWith(content::builtInLesson());
    }

    // Starts with every feature on but the scrambled texts, the lesson window shown.
    lesson::LessonWindow& startShownWithEverything()
    {
        const ConfigFileBuilder config = ConfigFileBuilder().allFlags().flag(31, 0);
        lesson::LessonWindow& lessonWindow = start(&config);
        lessonWindow.show();
        return lessonWindow;
    }

    lesson::LessonWindow& startWith(content::LessonContent lesson)
    {
        run = std::make_unique<lesson::LessonRun>(
            platform, std::move(lesson), clock,
            lesson::JournalSetup{journalPath,
                                 [this](const QString& line) { journalLines.append(line); }});
        return run->lessonWindow();
    }

    // Starts with the plan open (flag 10) and the viewing times as built, 10, 12 and 14
    // seconds, which the configuration file's reading factors would otherwise replace.
    lesson::LessonWindow& startWithPlanOpen(ConfigFileBuilder config)
    {
        config.flag(10);
        lesson::LessonWindow& lessonWindow = start(&config);
        for (int point = 1; point <= 3; ++point) {
            const int seconds = 8 + 2 * point;
            content().Wremena[2].setItem(point, QString::number(seconds));
            testing_support::state(lessonWindow).PointTime[point] = static_cast<qint16>(seconds);
        }
        return lessonWindow;
    }

    lesson::LessonWindow& window() { return run->lessonWindow(); }
    tasks::TasksWindow& tasks() { return run->tasksWindow(); }
    content::LessonContent& content() { return run->content(); }

    // Runs the lesson window's timer for the given number of seconds, the clock moving with it.
    void runSeconds(int seconds)
    {
        for (int tick = 0; tick < seconds * 10; ++tick) {
            clock.now += 100;
            window().Timer1_Timer();
        }
    }
};

} // namespace testing_support
