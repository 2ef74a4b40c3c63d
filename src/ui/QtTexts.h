#pragma once

#include <QString>

namespace ui {

// Puts Qt's own texts into Bulgarian: Qt's translation from `folder` when it is installed
// there, otherwise the program's own captions for the context menus of text boxes and number
// boxes, so that no menu of the program shows English. The translators live as long as the
// application.
void installBulgarianQtTexts(const QString& folder);

} // namespace ui
