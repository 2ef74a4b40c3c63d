#pragma once

#include <QString>

namespace core {

// A stored picture: an image resource and its display size in twips. Only the widget layer
// decodes it, when it is shown.
class Picture
{
public:
    Picture() = default; // the empty picture
    Picture(const QString& source, float widthTwips, float heightTwips)
        : m_source(source), m_widthTwips(widthTwips), m_heightTwips(heightTwips)
    {
    }

    bool isEmpty() const { return m_source.isEmpty(); }
    const QString& source() const { return m_source; }
    float widthTwips() const { return m_widthTwips; }
    float heightTwips() const { return m_heightTwips; }

private:
    QString m_source;
    float m_widthTwips = 0;
    float m_heightTwips = 0;
};

} // namespace core
