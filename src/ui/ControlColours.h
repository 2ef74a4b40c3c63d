#pragma once

#include "WindowsColour.h"

class QWidget;

namespace ui {

// A control's background and text colour, given as colour values. The control keeps the value
// it was given, so a system colour reads back as that system colour. Scroll areas (text and list
// boxes) colour their editing surface; other controls their own face, which a control made
// transparent never fills.
void setBackColour(QWidget* control, ColourValue value);
void setForeColour(QWidget* control, ColourValue value);
ColourValue backColour(const QWidget* control);
ColourValue foreColour(const QWidget* control);

} // namespace ui
