#pragma once

namespace app {

// Gives the lesson's windows the icon of its menu entry.
void setLessonIcon();

} // namespace app
