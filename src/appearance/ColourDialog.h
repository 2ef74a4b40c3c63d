#pragma once

#include "ui/FormWindow.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"
#include "core/TextList.h"
#include "ui/WindowsColour.h"

#include <QRadioButton>
#include <QSlider>
#include <array>
#include <functional>

namespace appearance {

// Cwiat: composes the four colours of the scheme from red, green and blue sliders and picks
// the text font and size, previewed on a sample box. It edits a copy of the colour and font
// settings list List_Un(2) as the sliders and lists move; only "Запис" gives the list the
// edited scheme and has it applied, so "Отказ" leaves every window and the list as they were.
// The dialog deletes itself when it closes; each opening creates and loads it afresh.
class ColourDialog : public ui::FormWindow
{
public:
    using Slider = ui::Placed<QSlider>;
    using OptionButton = ui::Placed<QRadioButton>;

    // Creates the dialog hidden and loads it from the settings list, which outlives it.
    explicit ColourDialog(core::TextList& colourSettings);

    // What "Запис" does once the list holds the scheme to apply: apply it to the windows.
    // The dialog closes right after.
    void setApplyHandler(std::function<void()> apply) { m_apply = std::move(apply); }

    // Shows the dialog centred on the screen the first time, without making it modal, and
    // brings it forward at every later call.
    void open();

    void Opredeli_cwqt();
    void cwetowe_RGB(ui::ColourValue Cwet);
    void Otdelni_Update();

    // The tests' way to the controls; defined with the tests.
    class TestAccess;

private:
    void createControls();
    void createRoleControls();
    void Form_Load();
    void FillFontList();
    void Option1_Click(int i);
    void Slider1_Scroll(int j);
    void List_font_Click(int i);
    void mnu_zapis_Click();
    // Sets the sliders as the program does, which is not a scroll by the user.
    void setSliders(int firstItem);
    ui::ColourValue sliderColour() const;
    void showReadability();
    // The captions drawn on the dialog take a colour that reads on its background.
    void fitCaptions();

    core::TextList& m_settings;
    // What the sliders and lists have made of the settings list so far.
    core::TextList m_edited;
    std::function<void()> m_apply;

    ui::PictureBox* picColor = nullptr;
    std::array<ui::Label*, 9> Label_Cv{};
    std::array<Slider*, 3> Slider1{};
    std::array<ui::Label*, 3> Label_ST{};
    std::array<OptionButton*, 4> Option1{};
    std::array<ui::ListBox*, 2> List_font{};
    ui::TextBox* Text_Cv = nullptr;
    ui::Label* m_readabilityWarning = nullptr;
    QAction* mnu_zapis = nullptr;
    QAction* mnu_Otkaz = nullptr;

    ui::ColourValue EditColour = 0;
    int EditRole = 0;
    ui::ColourComponents m_components; // what cwetowe_RGB gives
};

// Client area of the dialog as designed, in twips, with a line below for the readability
// warning.
constexpr float kColourDialogClientWidth = 5535;
constexpr float kColourDialogClientHeight = 5010;

} // namespace appearance
