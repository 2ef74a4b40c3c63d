/*
 * Builds the box of lesson fields (code, version and date) and keeps it in step with the document.
 * Each line edit has a buddy label and a problem label, and typing passes its text straight to the
 * document. The replaced signal reloads every edit's text, while the changed signal refreshes only
 * the problem labels. The constructor fills both once itself, because the signals fire only on
 * later changes.
 */
#include "LessonBox.h"

#include "ProblemLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace nastroyka {

using setup::Kind;

LessonBox::LessonBox(SettingsDocument& document, QWidget* parent)
    : QGroupBox(QStringLiteral("Урок „%1“").arg(document.facts().title), parent),
      m_document(document)
{
    struct Caption
    {
        Kind kind;
        QString label;
        QString hint;
    };
    // The code hint carries the lesson's own code from the facts, so the tooltip names the one
    // code the file must hold.
    const QList<Caption> captions = {
        {Kind::Code, QStringLiteral("&Код:"),
         QStringLiteral("урокът приема само файл със своя код, %1").arg(document.facts().code)},
        {Kind::Version, QStringLiteral("&Версия:"), QStringLiteral("с точка, например 0.96")},
        {Kind::Date, QStringLiteral("&Дата:"),
         QStringLiteral("година-месец-ден, например 2009-10-28")},
    };
    auto* layout = new QHBoxLayout(this);
    for (const Caption& caption : captions) {
        auto* edit = new QLineEdit(this);
        // Drops the mnemonic sign at the front and the colon at the end, so "&Код:" gives the
        // accessible name "Код".
        edit->setAccessibleName(caption.label.mid(1).chopped(1));
        edit->setToolTip(caption.hint);
        // All three edits get the width of a full sample date plus 24 pixels, so they line up
        // whatever their contents.
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("2009-10-28")) +
                            24);
        auto* label = new QLabel(caption.label, this);
        label->setBuddy(edit);
        auto* problem = new ProblemLabel(edit, this);
        problem->setToolTip(caption.hint);
        layout->addWidget(label);
        layout->addWidget(edit);
        layout->addWidget(problem, 1);
        // The lambda captures the setting by value, so each edit writes to its own setting after
        // the loop has moved on.
        const Setting setting{caption.kind};
        m_fields.append({setting, edit, problem});
        connect(edit, &QLineEdit::textEdited, this,
                [this, setting](const QString& text) { m_document.set(setting, text); });
    }
    layout->addStretch();
    connect(&m_document, &SettingsDocument::replaced, this, &LessonBox::showValues);
    connect(&m_document, &SettingsDocument::changed, this, &LessonBox::showProblems);
    showValues();
    showProblems();
}

// A linear search over the three fields; gives nullptr for a kind that has no field here.
QLineEdit* LessonBox::field(Kind kind) const
{
    for (const Field& each : m_fields) {
        if (each.setting.kind == kind)
            return each.edit;
    }
    return nullptr;
}

// Only a new document replaces what is typed, so the text never changes under the cursor.
void LessonBox::showValues()
{
    for (const Field& each : m_fields)
        each.edit->setText(m_document.valueText(each.setting));
}

void LessonBox::showProblems()
{
    for (const Field& each : m_fields)
        each.problem->setProblems(m_document.problemsOf(each.setting));
}

} // namespace nastroyka
