#include "PictureImage.h"

#include <QCache>
#include <QCoreApplication>
#include <QImage>

namespace ui {

namespace {

// A decoded lesson picture takes about 680 KiB against its file's 30, and decoding it again
// takes about a millisecond: room for the last one, which the full-size window shows again,
// is enough; the boxes that show a picture hold their own copy. Once a window is hidden, it is
// no longer worth its memory. Costs are in KiB.
constexpr qsizetype kKeptKiB = 1024;

qsizetype costOf(const QPixmap& pixmap)
{
    return qsizetype(pixmap.width()) * pixmap.height() * pixmap.depth() / 8 / 1024;
}

QCache<QString, QPixmap>& decodedPictures()
{
    static QCache<QString, QPixmap> kept(kKeptKiB);
    // Pixmaps may hold resources of the window system's plug-in, which goes with the
    // application object: they go first.
    static const bool clearedOnExit = [] {
        qAddPostRoutine([] { kept.clear(); });
        return true;
    }();
    Q_UNUSED(clearedOnExit);
    return kept;
}

} // namespace

QPixmap pixmapOf(const core::Picture& picture)
{
    if (picture.isEmpty())
        return {};
    QCache<QString, QPixmap>& kept = decodedPictures();
    if (const QPixmap* image = kept.object(picture.source()))
        return *image;
    // Decoded from an image: QPixmap's own loading would also keep it in QPixmapCache.
    const QPixmap image = QPixmap::fromImage(QImage(picture.source()));
    kept.insert(picture.source(), new QPixmap(image), costOf(image));
    return image;
}

void forgetDecodedPictures()
{
    decodedPictures().clear();
}

} // namespace ui
