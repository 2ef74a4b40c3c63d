#include "LessonRun.h"

#include "LessonWindow.h"

namespace lesson {

LessonRun::LessonRun(ui::Platform& platform)
    : m_platform(platform), m_content(content::builtInLesson())
{
}

LessonRun::~LessonRun() = default;

LessonWindow& LessonRun::lessonWindow()
{
    if (!m_lessonWindow) {
        m_lessonWindow = std::make_unique<LessonWindow>(*this);
        m_lessonWindow->Form_Load();
    }
    return *m_lessonWindow;
}

} // namespace lesson
