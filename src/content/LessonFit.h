#pragma once

#include "LessonContent.h"

#include <QStringList>

namespace content {

// What keeps a lesson from fitting the fixed tables that the windows index by list position:
// every plan entry needs a point text, a viewing time and a picture map entry, and every
// glossary term a definition and a picture map entry. Empty when the lesson fits.
QStringList misfits(const LessonContent& lesson);

} // namespace content
