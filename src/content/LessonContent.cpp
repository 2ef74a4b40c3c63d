#include "LessonContent.h"

#include "NumberText.h"

namespace content {

qint64 LessonContent::mappedPicture(std::size_t map, int item) const
{
    return integerPart(readNumber(Spi_GR.at(map).item(item)));
}

const core::Picture& LessonContent::lessonPicture(qint64 number) const
{
    if (number < 1 || number >= static_cast<qint64>(Grafika_G.size()))
        return Grafika_W[1];
    return Grafika_G[static_cast<std::size_t>(number)];
}

} // namespace content
