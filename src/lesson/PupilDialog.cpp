/*
 * Asks the pupil for a name and class in a modal dialog drawn in the lesson window's font and
 * colours. The constructor builds the two fields and the Начало and Изход buttons, and
 * followTyping keeps Начало enabled only while both fields hold more than blanks. It runs once at
 * the end of the constructor, so the button starts disabled. ask returns the typed text with its
 * whitespace tidied, leaving the last two fields of the pupil at their defaults for the caller to
 * fill.
 */
#include "PupilDialog.h"

#include "appearance/ColourScheme.h"
#include "ui/WindowsColour.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lesson {

PupilDialog::PupilDialog(QWidget* lessonWindow, const QPalette& look) : QDialog(lessonWindow)
{
    setWindowTitle(QStringLiteral("Електронен урок"));
    setFont(lessonWindow->font());
    // Its captions stand on the lesson's background and read as the lesson's own captions do.
    QPalette palette = look;
    const ui::ColourValue caption = appearance::readableOn(
        ui::colourValueOf(look.color(QPalette::Window)),
        ui::colourValueOf(look.color(QPalette::WindowText)));
    palette.setColor(QPalette::WindowText, ui::fromColourValue(caption));
    setPalette(palette);
    // The dialog paints the lesson's window colour behind its captions, which the caption colour
    // above is made readable against.
    setAutoFillBackground(true);
    m_name = new QLineEdit(this);
    m_name->setAccessibleName(QStringLiteral("Име и фамилия"));
    m_className = new QLineEdit(this);
    m_className->setAccessibleName(QStringLiteral("Клас"));
    auto* buttons = new QDialogButtonBox(this);
    m_start = buttons->addButton(QStringLiteral("Начало"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Изход"), QDialogButtonBox::RejectRole);
    // Enter presses Начало, but only while it is enabled.
    m_start->setDefault(true);

    auto* form = new QFormLayout;
    // The & marks the Alt shortcut that moves focus to the field in its row.
    form->addRow(QStringLiteral("&Име и фамилия:"), m_name);
    form->addRow(QStringLiteral("&Клас:"), m_className);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Напишете името и класа си."), this));
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QLineEdit* field : {m_name, m_className})
        connect(field, &QLineEdit::textChanged, this, [this] { followTyping(); });
    followTyping();
}

void PupilDialog::followTyping()
{
    // Blanks alone are no name: the work would belong to no one.
    m_start->setEnabled(!m_name->text().trimmed().isEmpty() &&
                        !m_className->text().trimmed().isEmpty());
}

std::optional<pupilwork::Pupil> PupilDialog::ask()
{
    m_name->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // simplified trims the ends and collapses inner runs of whitespace, so "  Иван   Петров "
    // becomes "Иван Петров".
    return pupilwork::Pupil{m_name->text().simplified(), m_className->text().simplified(), {}, {}};
}

} // namespace lesson
