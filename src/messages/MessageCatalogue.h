#pragma once

#include "core/Platform.h"

#include <QString>
#include <QStringList>

namespace messages {

// The answer a catalogue gives its caller.
enum class Answer { Yes, No };

// Which window's catalogue a code belongs to.
enum class Catalogue { Lesson, Tasks };

// The message shown for a code: its lines joined by CR LF, its style and the lesson's title.
// Details fill the places %1, %2 … of messages that name a file or a reason.
// A code the catalogue does not list gives an empty message with an OK button.
core::Message messageFor(Catalogue catalogue, int code, const QStringList& details = {});

// Shows the message for the code and waits for the answer: "Yes" only when Yes was pressed.
Answer ask(core::Platform& platform, Catalogue catalogue, int code,
           const QStringList& details = {});

// The two catalogues as the windows call them.
inline Answer Greska_Otgowor1(core::Platform& platform, int code, const QStringList& details = {})
{
    return ask(platform, Catalogue::Lesson, code, details);
}
inline Answer Greska_Otgowor2(core::Platform& platform, int code, const QStringList& details = {})
{
    return ask(platform, Catalogue::Tasks, code, details);
}

// Codes of the lesson window's messages raised by this program.
namespace lesson_code {
constexpr int kConfigMissing = 1;
constexpr int kConfirmExit = 2;
constexpr int kConfigDamaged = 3;
constexpr int kAnswersRecordFailed = 9;
constexpr int kRestoreAnswers = 10;
constexpr int kAnswersWouldBeLost = 11;
constexpr int kFolderInUse = 12;
} // namespace lesson_code

// Codes of the tasks window's messages.
namespace tasks_code {
constexpr int kConfirmTaskChange = 2;
constexpr int kRaisedDifficulty = 3;
constexpr int kSolutionNotSaved = 4;
constexpr int kReplaceWithAuthorSolution = 5;
} // namespace tasks_code

inline const QString kMessageTitle = QStringLiteral("Електронен урок");

} // namespace messages
