#pragma once

#include "core/TextList.h"

namespace settings {

// Settings flag n of a flag table (Otgowori or its copy List_Un(4)): the digit its item starts
// with. An item that starts otherwise ("-1", a blank, a letter) or is missing reads as 0, off.
int SettingFlag(const core::TextList& table, int n);

} // namespace settings
