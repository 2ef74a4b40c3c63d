#pragma once

#include "Placed.h"

#include <QPlainTextEdit>
#include <functional>

namespace ui {

// A text box whose text is CR LF text: whatever line breaks the widget keeps inside,
// text() gives back lines joined by CR LF, and setText() takes CR LF text.
class TextBox : public Placed<QPlainTextEdit>
{
public:
    explicit TextBox(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& crlfText);
    void appendText(const QString& crlfText);

    // Runs whenever the box receives the input focus.
    void setFocusHandler(std::function<void()> handler) { m_onFocus = std::move(handler); }

    // Makes the box hold `crlfText` by replacing, as one edit, only the part that differs:
    // the cursor and the scrolled place stay where they are in the text around it, as when
    // the text is typed. For a text kept the same in two boxes.
    void editTo(const QString& crlfText);

protected:
    void focusInEvent(QFocusEvent* event) override;
    // A click into the box belongs to the box, never to the window surface beneath it.
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<void()> m_onFocus;
};

// Line-break conversions between stored CR LF text and the widget's LF text.
QString toWidgetText(const QString& crlfText);
QString toCrLfText(const QString& widgetText);

} // namespace ui
