#pragma once

#include "core/TextList.h"
#include "ui/WindowsColour.h"

#include <QString>
#include <array>
#include <vector>

class QWidget;

namespace appearance {

// The four colour roles of the colour and font settings list List_Un(2).
enum class Role { FormBackground = 0, TextBackground = 1, TextColour = 2, ButtonColour = 3 };
constexpr int kRoleCount = 4;

// Positions in the colour and font settings list: for role r the colour value is item 4r + 3
// and its red, green and blue are the three items after it.
namespace settings_item {
constexpr int kFontName = 1;
constexpr int kFontSize = 2;
constexpr int colour(Role role)
{
    return 4 * static_cast<int>(role) + 3;
}
} // namespace settings_item

// Design colours of the windows, in force until the first scheme is applied.
namespace design_colour {
constexpr ui::ColourValue kForm = 128;
constexpr ui::ColourValue kFocusWindow = 16512;
constexpr ui::ColourValue kCaption = 192;
constexpr ui::ColourValue kTextBackground = 32768;
constexpr ui::ColourValue kText = ui::kSystemWindowText;
constexpr ui::ColourValue kPlanText = 13553353;
constexpr ui::ColourValue kCaptionText = ui::kSystemWindowText;
} // namespace design_colour

// A colour scheme as the windows take it: the four role colours and the text font.
struct Scheme
{
    std::array<ui::ColourValue, kRoleCount> colours{};
    QString fontName;
    double fontSize = 0;

    ui::ColourValue colour(Role role) const { return colours[static_cast<std::size_t>(role)]; }
};

// The windows' design scheme: Times New Roman 12 and the design colours.
Scheme designScheme();

// The scheme the settings list holds; colour items are read as decimal colour values.
Scheme schemeOf(const core::TextList& settings);
ui::ColourValue colourItem(const core::TextList& settings, int item);

// What one window gives the scheme, in the order the scheme is applied.
struct SchemeTargets
{
    std::vector<QWidget*> formBackground;   // the window's surface, picture boxes, ribbon labels
    std::vector<QWidget*> buttonBackground; // captions on a background of their own
    std::vector<QWidget*> textBoxes;        // background and text colour
    std::vector<QWidget*> fonts;            // font name and size
    std::vector<QWidget*> formCaptions;     // captions drawn straight on the form background
};

// Applies the scheme step by step over all the windows: the form background, the caption
// background, the text background, the text colour, then the font name and the font size.
// Every caption then takes a text colour that reads on what it is drawn on.
void applyScheme(const Scheme& scheme, const std::vector<SchemeTargets>& windows);

// Where the scheme the windows show is read back from: the lesson window's surface, its topic
// box and its "Тема" caption.
struct SchemeSource
{
    const QWidget* form = nullptr;
    const QWidget* text = nullptr;
    const QWidget* caption = nullptr;
};

// Writes the shown scheme into the settings list: items 1, 2, 3, 11, 7 and 15, in this order.
// The component items are left to the colour and font dialog, which rewrites them as it loads.
void ReadScheme(const SchemeSource& source, core::TextList& settings);

// Whether text in the scheme's text colour stands out enough from its background to be read
// (a contrast ratio of at least 3:1).
bool textReadable(const core::TextList& settings);

// The colour in which a caption drawn on the background reads: its own colour while that
// stands out at least as much, otherwise black or white, whichever stands out more.
ui::ColourValue readableOn(ui::ColourValue background, ui::ColourValue own);

} // namespace appearance
