#include "TextBox.h"

#include <QMouseEvent>

namespace ui {

QString toWidgetText(const QString& crlfText)
{
    QString text = crlfText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString toCrLfText(const QString& widgetText)
{
    QString text = widgetText;
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

TextBox::TextBox(QWidget* parent) : Placed<QPlainTextEdit>(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTabStopDistance(fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 8);
}

QString TextBox::text() const
{
    return toCrLfText(toPlainText());
}

void TextBox::setText(const QString& crlfText)
{
    setPlainText(toWidgetText(crlfText));
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    QPlainTextEdit::mousePressEvent(event);
    event->accept();
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    if (m_onFocus)
        m_onFocus();
}

} // namespace ui
