#pragma once

namespace ui {

// After a window is hidden: the heap's free pages go back to the system. The lesson decodes
// large pictures, and windows keep large pictures of themselves while shown; freed, these
// would otherwise stay with the program for the rest of the lesson.
void returnFreedMemory();

} // namespace ui
