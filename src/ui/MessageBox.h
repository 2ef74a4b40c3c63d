#pragma once

#include "core/Message.h"

class QWidget;

namespace ui {

// Shows the message in a real modal box and returns the button pressed; closing the box
// without a button answers with its default one.
core::Button showMessageBox(const core::Message& message, QWidget* parent = nullptr);

} // namespace ui
