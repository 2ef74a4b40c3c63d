#include "CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace core {

namespace {

constexpr const char* kCodePage = "windows-1251";

} // namespace

QByteArray toWindows1251(const QString& text)
{
    QStringEncoder encoder(kCodePage);
    Q_ASSERT(encoder.isValid());
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError())
        return bytes;
    // Something had no place in the code page: encode character by character to put "?"
    // exactly where it stood (a surrogate pair is one character).
    bytes.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QStringEncoder one(kCodePage);
        const QByteArray piece = one.encode(QStringView(text).mid(i, length));
        bytes += one.hasError() ? QByteArray("?") : piece;
        i += length - 1;
    }
    return bytes;
}

QString fromWindows1251(const QByteArray& bytes)
{
    QStringDecoder decoder(kCodePage);
    Q_ASSERT(decoder.isValid());
    return decoder.decode(bytes);
}

} // namespace core
