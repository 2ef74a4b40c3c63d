#pragma once

#include <QString>

namespace core {

// Buttons returned by a message box, numbered as the style numbers expect.
enum class Button { Ok = 1, Yes = 6, No = 7 };

// A modal message request. The style number combines buttons (0 OK, 4 Yes and No),
// icon (16 stop) and default button (256 the second one): 16, 256, 260 and 272 are in use.
struct Message
{
    static constexpr int kButtonsMask = 0x7;
    static constexpr int kYesNoButtons = 4;

    QString text;
    int style = 0;
    QString title;

    // Whether the box offers "Да" and "Не" rather than "OK" alone.
    bool asksYesOrNo() const { return (style & kButtonsMask) == kYesNoButtons; }
    // The answer of someone who agrees to whatever the box says: "Да" or "OK".
    Button agreement() const { return asksYesOrNo() ? Button::Yes : Button::Ok; }

    friend bool operator==(const Message&, const Message&) = default;
};

} // namespace core
