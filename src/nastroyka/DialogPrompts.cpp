/*
 * Prompts shown as the program's Qt dialogs, all parented to the given window and sharing one
 * title and one file filter. Each question returns an empty string or a "no" answer when the
 * teacher backs out.
 */
#include "DialogPrompts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace nastroyka {

namespace {

const QString kTitle = QStringLiteral("Настройка на урока");
// Both spellings of the extension are listed, with a fallback for any file.
const QString kFilter = QStringLiteral("Конфигурационни файлове (*.DFG *.dfg);;Всички файлове (*)");

} // namespace

// Gives an empty string when the dialog is cancelled.
QString DialogPrompts::openFileName(const QString& folder)
{
    return QFileDialog::getOpenFileName(
        m_parent, QStringLiteral("Отваряне на конфигурационен файл"), folder, kFilter);
}

QString DialogPrompts::saveFileName(const QString& suggested)
{
    // The window asks before replacing a file itself, the same way for every path.
    return QFileDialog::getSaveFileName(m_parent, QStringLiteral("Запис на конфигурационния файл"),
                                        suggested, kFilter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

bool DialogPrompts::confirmReplace(const QString& path)
{
    // NoButton leaves only the buttons added below; Cancel is the default, so Enter does not
    // replace the file.
    QMessageBox box(QMessageBox::Question, kTitle,
                    QStringLiteral("Файлът „%1“ вече съществува. Да бъде ли заменен?").arg(path),
                    QMessageBox::NoButton, m_parent);
    QPushButton* replace = box.addButton(QStringLiteral("Замяна"), QMessageBox::AcceptRole);
    box.setDefaultButton(box.addButton(QStringLiteral("Отказ"), QMessageBox::RejectRole));
    box.exec();
    // Escape or closing the box gives false, since only the replace button counts.
    return box.clickedButton() == replace;
}

Prompts::Unsaved DialogPrompts::askUnsaved(const QString& name)
{
    QMessageBox box(
        QMessageBox::Warning, kTitle,
        QStringLiteral("Промените в „%1“ не са записани. Да бъдат ли записани?").arg(name),
        QMessageBox::NoButton, m_parent);
    QPushButton* save = box.addButton(QStringLiteral("Запис"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("Без запис"), QMessageBox::DestructiveRole);
    box.setDefaultButton(save);
    // Escape answers Cancel, not Discard, so no changes are lost by accident.
    box.setEscapeButton(box.addButton(QStringLiteral("Отказ"), QMessageBox::RejectRole));
    box.exec();
    if (box.clickedButton() == save)
        return Unsaved::Save;
    // Any way out other than Save or Discard is Cancel.
    return box.clickedButton() == discard ? Unsaved::Discard : Unsaved::Cancel;
}

void DialogPrompts::warn(const QString& text)
{
    QMessageBox::warning(m_parent, kTitle, text);
}

} // namespace nastroyka
