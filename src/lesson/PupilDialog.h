#pragma once

#include "pupilwork/Pupil.h"

#include <QDialog>
#include <optional>

class QLineEdit;
class QPushButton;

namespace lesson {

// The question at the start of a lesson that keeps each pupil's work apart: the pupil's name
// and class, neither of which may be left empty. Esc or "Изход" answers nothing.
class PupilDialog : public QDialog
{
public:
    // Drawn in the lesson window's type, over its surface's colours.
    PupilDialog(QWidget* lessonWindow, const QPalette& look);

    // Asks the pupil and waits; nothing when the pupil leaves instead.
    std::optional<pupilwork::Pupil> ask();

private:
    void followTyping();

    QLineEdit* m_name = nullptr;
    QLineEdit* m_className = nullptr;
    QPushButton* m_start = nullptr;
};

} // namespace lesson
