#pragma once

#include <cstddef>

namespace tasks {

// A width and a height in twips.
struct TwipsSize
{
    float width = 0;
    float height = 0;

    friend bool operator==(const TwipsSize&, const TwipsSize&) = default;
};

// The picture map Spi_GR and its item that a click on the tasks window's picture box zooms:
// the map is the display kind (0 term, 1 statement, 2 solution), the item the term's glossary
// index or the task number.
struct ZoomSource
{
    std::size_t map = 0;
    int item = 0;
};
ZoomSource zoomSource(int displayKind, int termIndex, int task);

// Whether the picture box already shows the whole store picture: it is both wider and higher.
bool fitsInBox(TwipsSize picture, TwipsSize box);

// The outer size of the full-size picture window for a store picture, built on a margin of
// 50 twips: 100 twips wider and 150 twips higher than the picture.
TwipsSize zoomWindowSize(TwipsSize picture);

} // namespace tasks
