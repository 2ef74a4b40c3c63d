#include "Picture.h"

namespace ui {

Picture::Picture(const QString& source, float widthTwips, float heightTwips)
    : m_image(std::make_shared<Image>(Image{source, {}, false})), m_widthTwips(widthTwips),
      m_heightTwips(heightTwips)
{
}

QString Picture::source() const
{
    return m_image ? m_image->source : QString();
}

QPixmap Picture::pixmap() const
{
    if (!m_image)
        return {};
    if (!m_image->decoded) {
        m_image->pixmap.load(m_image->source);
        m_image->decoded = true;
    }
    return m_image->pixmap;
}

} // namespace ui
