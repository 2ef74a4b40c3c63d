#pragma once

#include "appearance/ColourDialog.h"
#include "appearance/FocusWindow.h"

// The named way in which tests set up and read the colour dialog's and the focus view's
// controls, which are otherwise the windows' own.

namespace testing_support {

// The colour dialog's controls, to drive them with real input and read what they show.
struct ColourDialogControls
{
    ui::PictureBox* picColor;
    std::array<ui::Label*, 9> Label_Cv;
    std::array<appearance::ColourDialog::Slider*, 3> Slider1;
    std::array<ui::Label*, 3> Label_ST;
    std::array<appearance::ColourDialog::OptionButton*, 4> Option1;
    std::array<ui::ListBox*, 2> List_font;
    ui::TextBox* Text_Cv;
    ui::Label* readabilityWarning;
    QAction* mnu_zapis;
    QAction* mnu_Otkaz;
};

} // namespace testing_support

class appearance::ColourDialog::TestAccess
{
public:
    static testing_support::ColourDialogControls controls(const ColourDialog& dialog)
    {
        return {dialog.picColor,  dialog.Label_Cv,  dialog.Slider1, dialog.Label_ST,
                dialog.Option1,   dialog.List_font, dialog.Text_Cv, dialog.m_readabilityWarning,
                dialog.mnu_zapis, dialog.mnu_Otkaz};
    }
};

class appearance::FocusWindow::TestAccess
{
public:
    static ui::ListBox& sizeList(FocusWindow& window) { return *window.List_Font; }
    static ui::TextBox& textField(FocusWindow& window) { return *window.Obsho_Pole; }
};

namespace testing_support {

inline ColourDialogControls controls(const appearance::ColourDialog& dialog)
{
    return appearance::ColourDialog::TestAccess::controls(dialog);
}
inline ui::ListBox& sizeList(appearance::FocusWindow& window)
{
    return appearance::FocusWindow::TestAccess::sizeList(window);
}
inline ui::TextBox& textField(appearance::FocusWindow& window)
{
    return appearance::FocusWindow::TestAccess::textField(window);
}

} // namespace testing_support
