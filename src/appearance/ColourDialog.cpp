#include "ColourDialog.h"

#include "ColourScheme.h"
#include "content/NumberText.h"
#include "ui/ControlColours.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>

namespace appearance {

namespace {

const QString kCodeCaption = QStringLiteral("Цвят в 10/16-тичен код =");

struct RoleCaption
{
    QString caption;
    QString tooltip;
};

const std::array<RoleCaption, kRoleCount> kRoleCaptions = {{
    {QStringLiteral("Цвят форма"), QStringLiteral(" За настройване цвета на фона на формата ")},
    {QStringLiteral("Фон текст"),
     QStringLiteral(" За настройване цвета на фона в текстовите полета ")},
    {QStringLiteral("Цвят текст"),
     QStringLiteral(" За настройване цвета на текста в текстовите полета ")},
    {QStringLiteral("Цвят бутон"), QStringLiteral(" За настройване цвета на фона на бутоните ")},
}};

// Tops of the slider rows and of the role rows, in twips.
constexpr std::array<float, 4> kRowTops = {1560, 2040, 2520, 3000};

constexpr std::array<ui::ColourValue, 3> kComponentLetterColours = {0x0000FF, 0x00FF00, 0xFF0000};

// The warning keeps the tooltip's colours, readable whatever the dialog's background.
constexpr ui::ColourValue kSystemTooltipText = static_cast<ui::ColourValue>(0x80000017u);
constexpr ui::ColourValue kSystemTooltipBackground = static_cast<ui::ColourValue>(0x80000018u);

// The installed font families, each once. A family that more than one foundry offers comes
// from Qt once per foundry, tagged "C059 [urw]"; its name alone picks one of them.
QStringList installedFamilies()
{
    QStringList families;
    for (QString family : QFontDatabase::families()) {
        // The tag is the last bracketed part: " [" and everything up to the closing "]".
        if (family.endsWith(QLatin1Char(']'))) {
            const qsizetype before = family.lastIndexOf(QLatin1Char(']'), -2);
            const qsizetype tag = family.indexOf(QStringLiteral(" ["), before + 1);
            if (tag >= 0)
                family.truncate(tag);
        }
        families.append(family);
    }
    families.removeDuplicates();
    return families;
}

// Selects the entry whose text is exactly `text`, if the list has one.
void selectExact(ui::ListBox* list, const QString& text)
{
    const int index = list->items().indexOf(text);
    if (index >= 0)
        list->select(index);
}

int component(const ui::ColourComponents& components, int j)
{
    return std::array{components.red, components.green,
                      components.blue}[static_cast<std::size_t>(j)];
}

} // namespace

ColourDialog::ColourDialog(core::TextList& colourSettings)
    : m_settings(colourSettings), m_edited(colourSettings)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Формиране на цвят/избор на шрифт"));
    createControls();
    mnu_zapis = addMenuBarAction(QStringLiteral("Запис"), [this] { mnu_zapis_Click(); });
    mnu_Otkaz = addMenuBarAction(QStringLiteral("Отказ"), [this] { close(); });
    // Esc leaves as "Отказ" does, as in any dialog.
    closeOnEscape();
    setClientSizeTwips(kColourDialogClientWidth, kColourDialogClientHeight);
    Form_Load();
}

void ColourDialog::createControls()
{
    QWidget* surface = this->surface();

    picColor = new ui::PictureBox(surface);
    picColor->moveTwips({240, 120, 5055, 915});
    picColor->setToolTip(QStringLiteral("Получен изходен цвят"));

    for (auto& label : Label_Cv)
        label = new ui::Label(surface);
    Label_Cv[3]->moveTwips({795, 1150, 4020, 255});
    Label_Cv[3]->setText(QStringLiteral("Цвят"));

    const std::array<QString, 3> letters = {QStringLiteral("Ч"), QStringLiteral("З"),
                                            QStringLiteral("С")};
    const std::array<QString, 3> channels = {QStringLiteral("R"), QStringLiteral("G"),
                                             QStringLiteral("B")};
    for (int j = 0; j < 3; ++j) {
        const auto row = static_cast<std::size_t>(j);
        Label_Cv[row]->moveTwips({120, kRowTops[row], 320, 315});
        Label_Cv[row]->setText(letters[row]);

        Slider1[row] = new Slider(Qt::Horizontal, surface);
        Slider1[row]->moveTwips({440, kRowTops[row], 3000, 315});
        Slider1[row]->setRange(0, 255);
        Slider1[row]->setSingleStep(1);
        Slider1[row]->setPageStep(10);
        connect(Slider1[row], &QSlider::valueChanged, this, [this, j] { Slider1_Scroll(j); });

        Label_ST[row] = new ui::Label(surface, channels[row]);
        Label_ST[row]->moveTwips({3440, kRowTops[row], 315, 315});
    }
    createRoleControls();

    List_font[0] = new ui::ListBox(surface, ui::ListBox::Order::Sorted);
    List_font[0]->moveTwips({600, 2900, 2655, 1200});
    List_font[0]->setToolTip(QStringLiteral(" Определя избрания шрифт "));
    Label_Cv[4]->moveTwips({3860, 3450, 1490, 285});
    Label_Cv[4]->setText(QStringLiteral("Размер  шрифт"));
    List_font[1] = new ui::ListBox(surface);
    List_font[1]->moveTwips({3840, 3840, 855, 735});
    List_font[1]->setToolTip(QStringLiteral(" Определя размера на буквите "));
    for (int size = 8; size <= 14; ++size)
        List_font[1]->addItem(QString::number(size));
    for (int i = 0; i < 2; ++i)
        List_font[static_cast<std::size_t>(i)]->setClickHandler([this, i] { List_font_Click(i); });

    Text_Cv = new ui::TextBox(surface);
    Text_Cv->moveTwips({600, 4200, 2655, 405});
    Text_Cv->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text_Cv->setFont(QFont(QStringLiteral("Times New Roman"), 12));
    Text_Cv->setText(QStringLiteral("Шрифт"));

    m_readabilityWarning = new ui::Label(surface);
    m_readabilityWarning->moveTwips({240, 4680, 5055, 285});
    m_readabilityWarning->setText(
        QStringLiteral("Текстът ще се чете трудно: цветът му е близък до фона."));
    ui::setBackColour(m_readabilityWarning, kSystemTooltipBackground);
    ui::setForeColour(m_readabilityWarning, kSystemTooltipText);
    m_readabilityWarning->hide();
    fitCaptions();
}

void ColourDialog::createRoleControls()
{
    for (int i = 0; i < kRoleCount; ++i) {
        const auto row = static_cast<std::size_t>(i);
        Option1[row] = new OptionButton(surface());
        Option1[row]->moveTwips({3860, kRowTops[row], 345, 285});
        Option1[row]->setToolTip(kRoleCaptions[row].tooltip);
        connect(Option1[row], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });

        ui::Label* caption = Label_Cv[row + 5];
        caption->moveTwips({4200, kRowTops[row], 1155, 285});
        caption->setText(kRoleCaptions[row].caption);
    }
    Option1[0]->setChecked(true);
}

void ColourDialog::Form_Load()
{
    QFont named = font();
    named.setFamily(m_edited.item(settings_item::kFontName));
    setFont(named);
    FillFontList();

    const QString size = m_edited.item(settings_item::kFontSize);
    const double points = content::readNumber(size);
    if (points > 0) {
        QFont sample = Text_Cv->font();
        sample.setPointSizeF(points);
        Text_Cv->setFont(sample);
    }
    selectExact(List_font[1], size);

    Opredeli_cwqt();
    setSliders(settings_item::colour(Role::FormBackground) + 1);
}

void ColourDialog::FillFontList()
{
    List_font[0]->clear();
    for (const QString& family : installedFamilies())
        List_font[0]->addItem(family);
    selectExact(List_font[0], font().family());
}

void ColourDialog::open()
{
    if (!isVisible()) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        move(screen.center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}

void ColourDialog::Opredeli_cwqt()
{
    const auto colour = [this](Role role) {
        return colourItem(m_edited, settings_item::colour(role));
    };
    ui::setBackColour(picColor, colour(Role::FormBackground));
    ui::setBackColour(Option1[0], colour(Role::FormBackground));
    ui::setBackColour(Text_Cv, colour(Role::TextBackground));
    ui::setBackColour(Option1[1], colour(Role::TextBackground));
    ui::setForeColour(Text_Cv, colour(Role::TextColour));
    ui::setBackColour(Option1[2], colour(Role::TextColour));
    ui::setBackColour(Option1[3], colour(Role::ButtonColour));

    for (int role = 0; role < kRoleCount; ++role) {
        const int item = settings_item::colour(static_cast<Role>(role));
        cwetowe_RGB(colourItem(m_edited, item));
        for (int j = 0; j < 3; ++j)
            m_edited.setItem(item + 1 + j, QString::number(component(m_components, j)));
    }
    showReadability();
}

void ColourDialog::cwetowe_RGB(ui::ColourValue Cwet)
{
    m_components = ui::componentsOf(Cwet);
}

void ColourDialog::Otdelni_Update()
{
    for (std::size_t j = 0; j < Slider1.size(); ++j)
        Label_ST[j]->setText(QString::number(Slider1[j]->value()));

    switch (static_cast<Role>(EditRole)) {
    case Role::FormBackground:
        ui::setBackColour(surface(), EditColour);
        fitCaptions();
        break;
    case Role::TextBackground:
        ui::setBackColour(Text_Cv, EditColour);
        break;
    case Role::TextColour:
        ui::setForeColour(Text_Cv, EditColour);
        break;
    case Role::ButtonColour:
        break;
    }
    ui::setBackColour(Option1[static_cast<std::size_t>(EditRole)], EditColour);
    ui::setBackColour(picColor, EditColour);

    Label_Cv[3]->setText(kCodeCaption + content::withSignBlank(EditColour) + QStringLiteral(" /H") +
                         QString::number(static_cast<quint32>(EditColour), 16).toUpper());
    showReadability();
}

void ColourDialog::Option1_Click(int i)
{
    EditRole = i;
    setSliders(settings_item::colour(static_cast<Role>(i)) + 1);
    EditColour = sliderColour();
    Otdelni_Update();
}

void ColourDialog::Slider1_Scroll(int j)
{
    const int k = settings_item::colour(static_cast<Role>(EditRole));
    m_edited.setItem(k + j + 1, QString::number(Slider1[static_cast<std::size_t>(j)]->value()));
    EditColour = sliderColour();
    m_edited.setItem(k, QString::number(EditColour));
    Otdelni_Update();
}

void ColourDialog::List_font_Click(int i)
{
    QFont sample = Text_Cv->font();
    if (i == 0) {
        sample.setFamily(List_font[0]->selectedText());
        Text_Cv->setFont(sample);
        m_edited.setItem(settings_item::kFontName, sample.family());
        return;
    }
    sample.setPointSize(List_font[1]->selectedText().toInt());
    Text_Cv->setFont(sample);
    m_edited.setItem(settings_item::kFontSize,
                     QString::number(content::roundHalfEven(Text_Cv->font().pointSizeF())));
}

void ColourDialog::mnu_zapis_Click()
{
    // The font is the sample's: a name no installed font has gives way to the sample's own.
    m_edited.setItem(settings_item::kFontName, Text_Cv->font().family());
    m_settings = m_edited;
    if (m_apply)
        m_apply();
    close();
}

void ColourDialog::setSliders(int firstItem)
{
    for (std::size_t j = 0; j < Slider1.size(); ++j) {
        const QSignalBlocker quiet(Slider1[j]);
        const double value = content::readNumber(m_edited.item(firstItem + static_cast<int>(j)));
        Slider1[j]->setValue(static_cast<int>(content::integerPart(value)));
    }
}

ui::ColourValue ColourDialog::sliderColour() const
{
    return ui::colourValueOf(
        ui::ColourComponents{Slider1[0]->value(), Slider1[1]->value(), Slider1[2]->value()});
}

void ColourDialog::showReadability()
{
    m_readabilityWarning->setVisible(!textReadable(m_edited));
}

void ColourDialog::fitCaptions()
{
    const ui::ColourValue background = ui::backColour(surface());
    for (std::size_t i = 0; i < Label_Cv.size(); ++i) {
        // The letters of the sliders keep their colour where it reads.
        const ui::ColourValue own = i < kComponentLetterColours.size()
                                        ? kComponentLetterColours[i]
                                        : design_colour::kCaptionText;
        ui::setForeColour(Label_Cv[i], readableOn(background, own));
    }
    for (ui::Label* label : Label_ST)
        ui::setForeColour(label, readableOn(background, design_colour::kCaptionText));
}

} // namespace appearance
