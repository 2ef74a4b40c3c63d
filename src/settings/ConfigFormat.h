#pragma once

#include <QByteArray>
#include <QString>
#include <array>

namespace settings {

// The per-lesson configuration file: six records of 100 bytes, little-endian, no header.
// The lesson reads it and the setup tool writes it, both through these definitions.
constexpr int kRecordSize = 100;
constexpr int kRecordCount = 6;
constexpr int kConfigFileSize = kRecordSize * kRecordCount;
constexpr int kValueCount = 40;
constexpr int kTextCapacity = 15;

// The characters of a record's text are stored as code XOR ((position + offset) % modulus),
// so the lesson code does not show in the file as plain text.
constexpr quint8 kMaskOffset = 71;
constexpr quint8 kMaskModulus = 251;

// What each record carries (numbered from 1, as the file is described to teachers).
constexpr int kFlagsRecord = 1;   // settings flags; number of stored tasks taking part
constexpr int kLevelsRecord = 2;  // difficulty levels; number of tasks offered at start
constexpr int kHintsRecord = 3;   // hint times; version x 100
constexpr int kLimitsRecord = 4;  // time limits; version date yyyymmdd; lesson code
constexpr int kReadingRecord = 5; // reading factors of the plan points
// Record 6 is spare.

// One record: 40 values at offset 0, the count at 80, the text at 84 (length, then characters).
struct ConfigRecord
{
    std::array<qint16, kValueCount> Values{};
    qint32 Count = 0;
    std::array<quint8, kTextCapacity + 1> Text{};

    friend bool operator==(const ConfigRecord&, const ConfigRecord&) = default;
};

// All six records of a file, record k at position k - 1.
using ConfigRecords = std::array<ConfigRecord, kRecordCount>;

// The 600 bytes of a file.
QByteArray writeConfigFile(const ConfigRecords& records);

// The records of a file of 600 bytes.
ConfigRecords readConfigFile(const QByteArray& file);

// Record k (1 to 6) of a file; the file must hold it.
ConfigRecord readConfigRecord(const QByteArray& file, int k);

// The 100 bytes of a record; the text places past its length are written as zero.
QByteArray writeConfigRecord(const ConfigRecord& record);

// The record's text, Windows-1251 characters unmasked; a length above 15 reads as 15.
QString DecodeConfigText(const ConfigRecord& record);

// Stores the text in the record; false, the record untouched, when the text is longer than
// 15 characters or has a character Windows-1251 lacks.
bool encodeConfigText(const QString& text, ConfigRecord& record);

} // namespace settings
