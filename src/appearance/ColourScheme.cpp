#include "ColourScheme.h"

#include "content/NumberText.h"
#include "ui/ControlColours.h"

#include <QWidget>

namespace appearance {

namespace {

constexpr double kReadableContrast = 3.0;

void setBackColours(const std::vector<QWidget*>& controls, ui::ColourValue value)
{
    for (QWidget* control : controls)
        ui::setBackColour(control, value);
}

void fitCaptions(const std::vector<QWidget*>& captions, ui::ColourValue background)
{
    for (QWidget* caption : captions)
        ui::setForeColour(caption, readableOn(background, design_colour::kCaptionText));
}

void applyFont(QWidget* control, const Scheme& scheme)
{
    QFont font = control->font();
    font.setFamily(scheme.fontName);
    // A size that is not a size leaves the control's own.
    if (scheme.fontSize > 0)
        font.setPointSizeF(scheme.fontSize);
    control->setFont(font);
}

} // namespace

Scheme designScheme()
{
    return {{design_colour::kForm, design_colour::kTextBackground, design_colour::kText,
             design_colour::kCaption},
            QStringLiteral("Times New Roman"),
            12};
}

ui::ColourValue colourItem(const core::TextList& settings, int item)
{
    // Wrapped to 32 bits as a colour value is; the list only ever holds such values.
    const qint64 value = content::integerPart(content::readNumber(settings.item(item)));
    return static_cast<ui::ColourValue>(static_cast<quint32>(value));
}

Scheme schemeOf(const core::TextList& settings)
{
    Scheme scheme;
    for (int role = 0; role < kRoleCount; ++role)
        scheme.colours[static_cast<std::size_t>(role)] =
            colourItem(settings, settings_item::colour(static_cast<Role>(role)));
    scheme.fontName = settings.item(settings_item::kFontName);
    scheme.fontSize = content::readNumber(settings.item(settings_item::kFontSize));
    return scheme;
}

void applyScheme(const Scheme& scheme, const std::vector<SchemeTargets>& windows)
{
    for (const SchemeTargets& window : windows)
        setBackColours(window.formBackground, scheme.colour(Role::FormBackground));
    for (const SchemeTargets& window : windows)
        setBackColours(window.buttonBackground, scheme.colour(Role::ButtonColour));
    for (const SchemeTargets& window : windows)
        setBackColours(window.textBoxes, scheme.colour(Role::TextBackground));
    for (const SchemeTargets& window : windows)
        for (QWidget* box : window.textBoxes)
            ui::setForeColour(box, scheme.colour(Role::TextColour));
    for (const SchemeTargets& window : windows)
        for (QWidget* control : window.fonts)
            applyFont(control, scheme);
    for (const SchemeTargets& window : windows) {
        fitCaptions(window.buttonBackground, scheme.colour(Role::ButtonColour));
        fitCaptions(window.formCaptions, scheme.colour(Role::FormBackground));
    }
}

void ReadScheme(const SchemeSource& source, core::TextList& settings)
{
    const auto colourText = [](ui::ColourValue value) { return QString::number(value); };
    const QFont font = source.text->font();
    settings.setItem(settings_item::kFontName, font.family());
    settings.setItem(settings_item::kFontSize, QString::number(font.pointSizeF()));
    settings.setItem(settings_item::colour(Role::FormBackground),
                     colourText(ui::backColour(source.form)));
    settings.setItem(settings_item::colour(Role::TextColour),
                     colourText(ui::foreColour(source.text)));
    settings.setItem(settings_item::colour(Role::TextBackground),
                     colourText(ui::backColour(source.text)));
    settings.setItem(settings_item::colour(Role::ButtonColour),
                     colourText(ui::backColour(source.caption)));
}

bool textReadable(const core::TextList& settings)
{
    const QColor text =
        ui::fromColourValue(colourItem(settings, settings_item::colour(Role::TextColour)));
    const QColor background =
        ui::fromColourValue(colourItem(settings, settings_item::colour(Role::TextBackground)));
    return ui::contrastRatio(text, background) >= kReadableContrast;
}

ui::ColourValue readableOn(ui::ColourValue background, ui::ColourValue own)
{
    const QColor ground = ui::fromColourValue(background);
    if (ui::contrastRatio(ui::fromColourValue(own), ground) >= kReadableContrast)
        return own;
    constexpr ui::ColourValue kBlack = 0;
    constexpr ui::ColourValue kWhite = 0xFFFFFF;
    return ui::contrastRatio(Qt::black, ground) >= ui::contrastRatio(Qt::white, ground) ? kBlack
                                                                                        : kWhite;
}

} // namespace appearance
