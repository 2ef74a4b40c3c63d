#pragma once

namespace ui {

// How the program's freed memory goes back to the system. The lesson decodes large pictures
// and windows keep large pictures of themselves while shown; freed, these would otherwise stay
// with the program for the rest of the lesson.

// Once at start: every large block gets a mapping of its own, given back as soon as it is
// freed. The C library would otherwise move the limit up after the first such block is freed
// and take later pictures from the heap, which seldom shrinks.
void giveLargeBlocksBack();

// After a window is hidden: the heap's free pages go back to the system.
void returnFreedMemory();

} // namespace ui
