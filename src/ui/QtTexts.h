#pragma once

#include <QString>

namespace ui {

// Puts Qt's own texts into Bulgarian: Qt's translation from `folder` when it is installed
// there, otherwise the program's own captions for the text boxes' context menus, so that no
// menu of the lesson shows English. The translators live as long as the application.
void installBulgarianQtTexts(const QString& folder);

} // namespace ui
