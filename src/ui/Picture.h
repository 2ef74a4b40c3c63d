#pragma once

#include <QPixmap>
#include <QString>
#include <memory>

namespace ui {

// A stored picture: an image resource and its display size in twips. The image is decoded
// the first time it is shown, once, and every copy of the picture shares the decoded pixmap.
class Picture
{
public:
    Picture() = default; // the empty picture
    Picture(const QString& source, float widthTwips, float heightTwips);

    bool isEmpty() const { return !m_image; }
    QString source() const;
    float widthTwips() const { return m_widthTwips; }
    float heightTwips() const { return m_heightTwips; }
    QPixmap pixmap() const;

private:
    struct Image
    {
        QString source;
        QPixmap pixmap;
        bool decoded = false;
    };
    std::shared_ptr<Image> m_image;
    float m_widthTwips = 0;
    float m_heightTwips = 0;
};

} // namespace ui
