#pragma once

#include <QString>
#include <QVariant>
#include <memory>

namespace core {

// A stored picture: an image resource and its display size in twips. Only the widget layer
// decodes it, the first time it is shown, and keeps the decoded image here so that every
// copy of the picture shares that one decoding.
class Picture
{
public:
    Picture() = default; // the empty picture
    Picture(const QString& source, float widthTwips, float heightTwips);

    bool isEmpty() const { return !m_image; }
    QString source() const;
    float widthTwips() const { return m_widthTwips; }
    float heightTwips() const { return m_heightTwips; }

    // The decoded image, null until the widget layer stores one; shared by every copy.
    QVariant& decoded() const { return m_image->decoded; }

private:
    struct Image
    {
        QString source;
        QVariant decoded;
    };
    std::shared_ptr<Image> m_image;
    float m_widthTwips = 0;
    float m_heightTwips = 0;
};

} // namespace core
