#pragma once

#include "core/TextList.h"

#include <span>
#include <string_view>

namespace content {

// A text compiled into the program as UTF-16, handed out over the program's own copy: nothing
// is allocated, converted or copied until someone changes it.
QString storedText(std::u16string_view text);

// A list compiled in the same way, an item a text.
core::TextList storedList(std::span<const std::u16string_view> items);

} // namespace content
