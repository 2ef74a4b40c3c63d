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

// What assistive technology sees of a Label: a static text with a name and a value.
class LabelAccessible : public QAccessibleWidget
{
public:
    explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        const auto* label = static_cast<const Label*>(widget());
        const bool named = !label->accessibleName().isEmpty();
        switch (kind) {
        case QAccessible::Name:
            return named ? label->accessibleName() : shownCaption(*label);
        case QAccessible::Value:
            if (!label->reading().isEmpty())
                return label->reading();
            return named ? shownCaption(*label) : QString();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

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
            painter.translate(-pos());
            surfaceBeneath()->paintBackdrop(painter, event->rect().translated(pos()));
        }
        // Without a caption there is nothing more to show, and laying out its empty text
        // would cost more than the rest.
        if (text().isEmpty())
            return;
    }
    QLabel::paintEvent(event);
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

void Label::setReading(const QString& reading)
{
    if (reading == m_reading)
        return;
    m_reading = reading;
    if (!QAccessible::isActive())
        return; // nobody listens, and asking who would costs more than the reading itself
    QAccessibleValueChangeEvent event(this, reading);
    QAccessible::updateAccessibility(&event);
}

} // namespace ui
