#include "PictureImage.h"

namespace ui {

QPixmap pixmapOf(const core::Picture& picture)
{
    if (picture.isEmpty())
        return {};
    QVariant& decoded = picture.decoded();
    if (!decoded.isValid())
        decoded = QPixmap(picture.source());
    return decoded.value<QPixmap>();
}

} // namespace ui
