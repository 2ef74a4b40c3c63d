#include "Label.h"

#include "Surface.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

namespace {

// The caption as the label shows it: a label that names a box takes "&" for the marker of the
// letter that leads there.
QString shownCaption(const QLabel& label)
{
    const QString text = label.text();
    if (!label.buddy())
        return text;
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// What assistive technology sees of a Label: a static text with a name and a value, and the
// number behind the value once the label has a reading.
class LabelAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        const bool named = !label().accessibleName().isEmpty();
        switch (kind) {
        case QAccessible::Name:
            return named ? label().accessibleName() : shownCaption(label());
        case QAccessible::Value: {
            const std::optional<Reading> reading = label().reading();
            if (reading && !reading->words.isEmpty())
                return reading->words;
            return named ? shownCaption(label()) : QString();
        }
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface && label().reading())
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return label().reading()->value; }
    QVariant maximumValue() const override { return label().reading()->maximum; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 1.0; }
    // What the label counts is the lesson's to change, not the screen reader's.
    void setCurrentValue(const QVariant&) override {}

    // A caption that names a box ("Тема" beside the theme) says so.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        const QWidget* buddy = static_cast<const Label*>(widget())->buddy();
        if (buddy && (match & QAccessible::Labelled))
            found.append({QAccessible::queryAccessibleInterface(const_cast<QWidget*>(buddy)),
                          QAccessible::Labelled});
        return found;
    }

private:
    const Label& label() const { return *static_cast<const Label*>(widget()); }
};

QAccessibleInterface* labelAccessible(const QString&, QObject* object)
{
    if (auto* label = dynamic_cast<Label*>(object))
        return new LabelAccessible(label);
    return nullptr;
}

} // namespace

Label::Label(QWidget* parent, const QString& caption) : Placed<QLabel>(caption, parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(labelAccessible), true);
    Q_UNUSED(factoryInstalled)
}

void Label::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void Label::paintEvent(QPaintEvent* event)
{
    if (testAttribute(Qt::WA_TranslucentBackground)) {
        if (testAttribute(Qt::WA_OpaquePaintEvent)) {
            QPainter painter(this);
            surfaceBeneath()->paintBackdrop(painter, event->rect().translated(pos()), pos());
        }
        // Without a caption there is nothing more to show, and laying out its empty text
        // would cost more than the rest.
        if (text().isEmpty())
            return;
    }
    QLabel::paintEvent(event);
}

void Label::initPainter(QPainter* painter) const
{
    // What lies beneath is filled with colours of its own: the label's pen, brush and font,
    // which take longer to set up than a ribbon's step takes to paint, would go unused.
    if (!paintsOnlyBackdrop())
        QLabel::initPainter(painter);
}

bool Label::paintsOnlyBackdrop() const
{
    return testAttribute(Qt::WA_TranslucentBackground) &&
           testAttribute(Qt::WA_OpaquePaintEvent) && text().isEmpty();
}

void Label::setTransparent(bool transparent)
{
    setAutoFillBackground(!transparent);
    setAttribute(Qt::WA_TranslucentBackground, transparent);
    // On a window's surface the label draws what lies beneath it itself: a ribbon moving
    // beneath it is then repainted once, by the label, instead of by the surface and then
    // once more by Qt's visit to the label over it.
    Surface* surface = surfaceBeneath();
    const bool drawsBackdrop = transparent && surface;
    if (drawsBackdrop)
        surface->addBackdropControl(this);
    setAttribute(Qt::WA_OpaquePaintEvent, drawsBackdrop);
}

Surface* Label::surfaceBeneath() const
{
    return dynamic_cast<Surface*>(parentWidget());
}

std::optional<Reading> Label::reading() const
{
    if (!m_readingSource)
        return std::nullopt;
    return m_readingSource();
}

void Label::setReading(std::function<Reading()> source)
{
    m_readingSource = std::move(source);
    if (!QAccessible::isActive())
        return; // nobody listens, and asking who would costs more than the reading itself
    const Reading reading = m_readingSource();
    if (reading == m_announced)
        return;
    m_announced = reading;
    QAccessibleValueChangeEvent event(this, reading.value);
    QAccessible::updateAccessibility(&event);
}

} // namespace ui
