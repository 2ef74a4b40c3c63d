#pragma once

#include "ColourScheme.h"
#include "core/TextList.h"
#include "ui/FormWindow.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"

#include <functional>

namespace appearance {

// Dovel_Zad: one text in large type, at a size the user picks, in a window the user can
// resize. The chosen size outlives the window in items 4 and 5 of the answer-log list
// List_Ur(1); the colours come from the colour and font settings list List_Un(2).
class FocusWindow : public ui::FormWindow
{
public:
    enum class Editing { ReadOnly, Editable };

    // Creates the window hidden and loads it from the two lists, which outlive it.
    FocusWindow(core::TextList& answerLog, const core::TextList& colourSettings);

    // Shows `text` at the size last chosen, without making the window modal; a further
    // opening replaces the text and brings the window back.
    void open(const QString& text, Editing editing);
    // Before it opens, the view goes over the text box it is to enlarge, on the screen and
    // below the menus of the window that holds the box. A view open already stays where the
    // user has it.
    void placeOver(const QWidget& textBox);

    // Runs with the view's text after each change the user makes in an editable view.
    void setEditHandler(std::function<void(const QString&)> handler);
    // The text the view shows has changed elsewhere: the view shows it too, keeping the
    // user's place in it. A change the view is handing on itself comes back to it unheeded.
    void followText(const QString& text);
    // Whether the view is handing on a change of the user's: what follows from it need not
    // come back to it.
    bool handingOnEdit() const { return m_handingOn; }
    // The view takes no more typing; it keeps the text it shows.
    void stopEditing();

    // What the colour scheme sets here: the window's background and the text box's colours.
    SchemeTargets schemeTargets() const;

    // The tests' way to the size list and the text box; defined with the tests.
    class TestAccess;

private:
    void Form_Load();
    void List_Font_Click();
    void FitFocusField();
    void handOnEdit();

    core::TextList& m_answerLog;
    const core::TextList& m_colourSettings;
    ui::ListBox* List_Font = nullptr;
    ui::TextBox* Obsho_Pole = nullptr;
    std::function<void(const QString&)> m_onEdit;
    bool m_handingOn = false;
};

// Client area of the focus window as designed, in twips.
constexpr float kFocusClientWidth = 11715;
constexpr float kFocusClientHeight = 6915;

} // namespace appearance
