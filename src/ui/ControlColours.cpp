#include "ControlColours.h"

#include <QAbstractScrollArea>
#include <QPalette>
#include <QWidget>

namespace ui {

namespace {

const char* const kBackColourProperty = "backColour";
const char* const kForeColourProperty = "foreColour";

bool colourThroughEditingSurface(const QWidget* control)
{
    return qobject_cast<const QAbstractScrollArea*>(control) != nullptr;
}

QPalette::ColorRole backgroundRole(const QWidget* control)
{
    return colourThroughEditingSurface(control) ? QPalette::Base : control->backgroundRole();
}

QPalette::ColorRole textRole(const QWidget* control)
{
    return colourThroughEditingSurface(control) ? QPalette::Text : control->foregroundRole();
}

void setPaletteColour(QWidget* control, QPalette::ColorRole role, ColourValue value)
{
    QPalette colours = control->palette();
    colours.setColor(role, fromColourValue(value));
    control->setPalette(colours);
}

ColourValue keptColour(const QWidget* control, const char* property, QPalette::ColorRole role)
{
    const QVariant kept = control->property(property);
    return kept.isValid() ? kept.value<ColourValue>()
                          : colourValueOf(control->palette().color(role));
}

} // namespace

void setBackColour(QWidget* control, ColourValue value)
{
    control->setProperty(kBackColourProperty, value);
    setPaletteColour(control, backgroundRole(control), value);
    if (!colourThroughEditingSurface(control))
        control->setAutoFillBackground(!control->testAttribute(Qt::WA_TranslucentBackground));
}

void setForeColour(QWidget* control, ColourValue value)
{
    control->setProperty(kForeColourProperty, value);
    setPaletteColour(control, textRole(control), value);
}

ColourValue backColour(const QWidget* control)
{
    return keptColour(control, kBackColourProperty, backgroundRole(control));
}

ColourValue foreColour(const QWidget* control)
{
    return keptColour(control, kForeColourProperty, textRole(control));
}

} // namespace ui
