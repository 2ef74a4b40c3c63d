#include "TextBox.h"

#include <QMouseEvent>
#include <QTextCursor>
#include <algorithm>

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

void TextBox::appendText(const QString& crlfText)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(toWidgetText(crlfText));
}

void TextBox::editTo(const QString& crlfText)
{
    const QString now = toPlainText();
    const QString wanted = toWidgetText(crlfText);
    const qsizetype shorter = std::min(now.size(), wanted.size());
    qsizetype head = 0;
    while (head < shorter && now[head] == wanted[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && now[now.size() - 1 - tail] == wanted[wanted.size() - 1 - tail])
        ++tail;
    if (head == now.size() && head == wanted.size())
        return;
    // A character of two UTF-16 units is replaced whole.
    if (head > 0 && now[head - 1].isHighSurrogate())
        --head;
    if (tail > 0 && now[now.size() - tail].isLowSurrogate())
        --tail;
    // Document positions count characters as the plain text does, a line break as one.
    QTextCursor cursor(document());
    cursor.setPosition(static_cast<int>(head));
    cursor.setPosition(static_cast<int>(now.size() - tail), QTextCursor::KeepAnchor);
    cursor.insertText(wanted.mid(head, wanted.size() - head - tail));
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
