#pragma once

#include "SettingsDocument.h"

#include <QGroupBox>

class QLineEdit;

namespace nastroyka {

class ProblemLabel;

// The lesson the file is for: its code, version and date.
class LessonBox : public QGroupBox
{
    Q_OBJECT

public:
    LessonBox(SettingsDocument& document, QWidget* parent = nullptr);

    QLineEdit* field(setup::Kind kind) const;

private:
    struct Field
    {
        Setting setting;
        QLineEdit* edit;
        ProblemLabel* problem;
    };

    void showValues();
    void showProblems();

    SettingsDocument& m_document;
    QList<Field> m_fields;
};

} // namespace nastroyka
