#include "LessonContent.h"

#include "NumberText.h"

namespace content {

namespace {

template <std::size_t N> QString elementOf(const std::array<QString, N>& texts, int index)
{
    return index >= 0 && index < static_cast<int>(N) ? texts[static_cast<std::size_t>(index)]
                                                     : QString();
}

} // namespace

QString LessonContent::pointText(int planIndex) const
{
    return elementOf(Podtochki, planIndex);
}

QString LessonContent::definition(int termIndex) const
{
    return elementOf(Glos, termIndex);
}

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
