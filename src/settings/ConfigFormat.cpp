#include "ConfigFormat.h"

#include "core/CodePage.h"

#include <QtEndian>
#include <algorithm>

namespace settings {

namespace {

constexpr int kCountOffset = kValueCount * sizeof(qint16);
constexpr int kTextOffset = kCountOffset + sizeof(qint32);
static_assert(kTextOffset + std::tuple_size_v<decltype(ConfigRecord::Text)> == kRecordSize);

quint8 mask(int position)
{
    return static_cast<quint8>((position + kMaskOffset) % kMaskModulus);
}

// The characters a record's text holds: its stated length, never past its 15 places.
int textLength(const ConfigRecord& record)
{
    return std::min<int>(record.Text[0], kTextCapacity);
}

} // namespace

ConfigRecord readConfigRecord(const QByteArray& file, int k)
{
    Q_ASSERT(k >= 1 && k <= kRecordCount && file.size() >= k * kRecordSize);
    const auto* at = reinterpret_cast<const uchar*>(file.constData()) + (k - 1) * kRecordSize;
    ConfigRecord record;
    for (int i = 0; i < kValueCount; ++i)
        record.Values[i] = qFromLittleEndian<qint16>(at + i * sizeof(qint16));
    record.Count = qFromLittleEndian<qint32>(at + kCountOffset);
    std::copy_n(at + kTextOffset, record.Text.size(), record.Text.begin());
    return record;
}

QByteArray writeConfigRecord(const ConfigRecord& record)
{
    QByteArray bytes(kRecordSize, '\0');
    auto* at = reinterpret_cast<uchar*>(bytes.data());
    for (int i = 0; i < kValueCount; ++i)
        qToLittleEndian(record.Values[i], at + i * sizeof(qint16));
    qToLittleEndian(record.Count, at + kCountOffset);
    std::copy_n(record.Text.begin(), 1 + textLength(record), at + kTextOffset);
    return bytes;
}

QString DecodeConfigText(const ConfigRecord& record)
{
    QByteArray codes;
    for (int p = 1; p <= textLength(record); ++p)
        codes.append(static_cast<char>(record.Text[p] ^ mask(p)));
    return core::fromWindows1251(codes);
}

bool encodeConfigText(const QString& text, ConfigRecord& record)
{
    const QByteArray codes = core::toWindows1251(text);
    // A character the code page lacks comes back as "?", so the text does not survive.
    if (codes.size() > kTextCapacity || core::fromWindows1251(codes) != text)
        return false;
    record.Text = {};
    record.Text[0] = static_cast<quint8>(codes.size());
    for (int p = 1; p <= codes.size(); ++p)
        record.Text[p] = static_cast<quint8>(static_cast<quint8>(codes[p - 1]) ^ mask(p));
    return true;
}

QByteArray writeConfigFile(const ConfigRecords& records)
{
    QByteArray file;
    for (const ConfigRecord& record : records)
        file += writeConfigRecord(record);
    return file;
}

ConfigRecords readConfigFile(const QByteArray& file)
{
    ConfigRecords records;
    for (int k = 1; k <= kRecordCount; ++k)
        records[static_cast<std::size_t>(k - 1)] = readConfigRecord(file, k);
    return records;
}

} // namespace settings
