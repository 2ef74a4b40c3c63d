#pragma once

#include <QIcon>

namespace app {

// The icon of the lesson's menu entry at 48 pixels, the size window managers draw from.
QIcon lessonIcon();

// Gives the lesson's windows the icon of its menu entry.
void setLessonIcon();

} // namespace app
