#pragma once

#include <QByteArray>
#include <QString>

namespace core {

// The single-byte code page of the lesson's stored texts and written files (Windows-1251).
// A character the code page lacks is written as "?", as Windows' own conversion does.
QByteArray toWindows1251(const QString& text);
QString fromWindows1251(const QByteArray& bytes);

} // namespace core
