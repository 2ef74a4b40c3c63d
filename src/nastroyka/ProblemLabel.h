#pragma once

#include <QLabel>
#include <QStringList>

namespace nastroyka {

// The problems of one field, shown beside it; hidden while there are none.
class ProblemLabel : public QLabel
{
    Q_OBJECT

public:
    // The field is the control whose value the problems concern.
    ProblemLabel(QWidget* field, QWidget* parent);

    QWidget* field() const { return m_field; }
    void setProblems(const QStringList& reasons);

private:
    QWidget* m_field;
};

} // namespace nastroyka
