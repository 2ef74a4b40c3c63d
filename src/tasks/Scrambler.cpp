#include "Scrambler.h"

#include "core/CodePage.h"

#include <algorithm>

namespace tasks {

namespace {

constexpr int kKeyPeriod = 7;
constexpr int kKeyOffset = 3;
const QChar kFiller = QLatin1Char('~');

// XOR-s each character with the cycling key; applying it twice gives the text back.
QString applyKey(const QString& text)
{
    QByteArray bytes = core::toWindows1251(text);
    int counter = 0;
    for (char& byte : bytes) {
        counter = (counter + 1) % kKeyPeriod;
        byte = static_cast<char>(static_cast<quint8>(byte) ^
                                 static_cast<quint8>(counter + kKeyOffset));
    }
    return core::fromWindows1251(bytes);
}

QString reversed(QString text)
{
    std::reverse(text.begin(), text.end());
    return text;
}

} // namespace

QString unscramble(const QString& stored)
{
    QString text = reversed(stored);
    text.chop(1); // the filler, which stood first
    return applyKey(text);
}

QString scramble(const QString& plain)
{
    return kFiller + reversed(applyKey(plain));
}

} // namespace tasks
