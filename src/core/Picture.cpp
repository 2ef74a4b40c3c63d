#include "Picture.h"

namespace core {

Picture::Picture(const QString& source, float widthTwips, float heightTwips)
    : m_image(std::make_shared<Image>(Image{source, {}})), m_widthTwips(widthTwips),
      m_heightTwips(heightTwips)
{
}

QString Picture::source() const
{
    return m_image ? m_image->source : QString();
}

} // namespace core
