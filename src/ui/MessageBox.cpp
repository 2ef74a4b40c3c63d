#include "MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

constexpr int kIconMask = 0x70;
constexpr int kStopIcon = 16;
constexpr int kQuestionIcon = 32;
constexpr int kWarningIcon = 48;
constexpr int kInformationIcon = 64;
constexpr int kSecondButtonDefault = 256;

QMessageBox::Icon iconOf(int style)
{
    switch (style & kIconMask) {
    case kStopIcon:
        return QMessageBox::Critical;
    case kQuestionIcon:
        return QMessageBox::Question;
    case kWarningIcon:
        return QMessageBox::Warning;
    case kInformationIcon:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

core::Button showMessageBox(const core::Message& message, QWidget* parent)
{
    QMessageBox box(iconOf(message.style), message.title, message.text, QMessageBox::NoButton,
                    parent);
    if (message.asksYesOrNo()) {
        QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("Не"), QMessageBox::NoRole);
        const bool secondDefault = message.style & kSecondButtonDefault;
        QPushButton* defaultButton = secondDefault ? no : yes;
        box.setDefaultButton(defaultButton);
        // Escape and the close box give the answer the box proposes, not always "Не".
        box.setEscapeButton(static_cast<QAbstractButton*>(defaultButton));
        box.exec();
        return box.clickedButton() == static_cast<QAbstractButton*>(yes) ? core::Button::Yes
                                                                         : core::Button::No;
    }
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(static_cast<QAbstractButton*>(ok));
    box.exec();
    return core::Button::Ok;
}

} // namespace ui
