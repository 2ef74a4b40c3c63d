#pragma once

#include "Placed.h"
#include "core/Picture.h"

#include <QLabel>
#include <functional>

namespace ui {

// A picture box: shows a stored picture, scaled down to fit the box when it is larger
// (never enlarged), and reports clicks with the button pressed. It takes the keyboard focus,
// and Enter (or Space) on it is a click of the left button. A box that is not on the screen
// holds no image: it is decoded when the box is shown.
class PictureBox : public Placed<QLabel>
{
public:
    explicit PictureBox(QWidget* parent = nullptr);

    const core::Picture& picture() const { return m_picture; }
    void setPicture(const core::Picture& picture);

    void setClickHandler(std::function<void(Qt::MouseButton)> handler)
    {
        m_onClick = std::move(handler);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void render();

    core::Picture m_picture;
    std::function<void(Qt::MouseButton)> m_onClick;
};

} // namespace ui
