#pragma once

#include <QString>

namespace core {

// What refused a write: the file itself, or the folder that was to take it.
enum class Refused { File, Folder };

// Why a file could not be written, for the user: a short reason in Bulgarian chosen by the
// system's error number, and the system's own words in brackets for the teacher
// ("Няма свободно място на диска (No space left on device)"). Error number 0 gives the
// general reason alone.
QString writeFailureReason(int systemError, Refused refused = Refused::File);

// The same for a file that could not be moved to another name, or removed. Both change the
// folder, so a refusal of rights is the folder's.
QString moveFailureReason(int systemError);
QString removeFailureReason(int systemError);

// The same for a file that could not be opened or read.
QString readFailureReason(int systemError);

} // namespace core
