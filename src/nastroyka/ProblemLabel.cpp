/*
 * Shows a field's problem reasons in dark red, one per line, selectable with the mouse. It starts
 * hidden and appears only while setProblems has reasons to show.
 */
#include "ProblemLabel.h"

namespace nastroyka {

ProblemLabel::ProblemLabel(QWidget* field, QWidget* parent) : QLabel(parent), m_field(field)
{
    setWordWrap(true);
    setStyleSheet(QStringLiteral("color: #b00000;"));
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    hide();
}

void ProblemLabel::setProblems(const QStringList& reasons)
{
    setText(reasons.join(QLatin1Char('\n')));
    setVisible(!reasons.isEmpty());
}

} // namespace nastroyka
