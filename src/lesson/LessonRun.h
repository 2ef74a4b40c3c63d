#pragma once

#include "content/LessonContent.h"
#include "ui/Platform.h"

#include <memory>

namespace lesson {

class LessonWindow;

// Everything that lives for one run of the lesson: the content tables (a mutable copy),
// the platform the run talks to, and the windows, each created on first touch.
class LessonRun
{
public:
    explicit LessonRun(ui::Platform& platform);
    ~LessonRun();

    content::LessonContent& content() { return m_content; }
    ui::Platform& platform() { return m_platform; }

    // The lesson window, created and loaded on first touch.
    LessonWindow& lessonWindow();

private:
    ui::Platform& m_platform;
    content::LessonContent m_content;
    std::unique_ptr<LessonWindow> m_lessonWindow;
};

} // namespace lesson
