#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace pupilwork {

// Whose work a run of the lesson is, when the lesson asks for the pupil's name.
struct Pupil
{
    QString name;      // as typed, e.g. "Иван Петров"
    QString className; // e.g. "10а"
    QString computer;  // the computer's host name
    QDateTime start;   // when the pupil started the lesson, local time

    friend bool operator==(const Pupil&, const Pupil&) = default;
};

// The pupil as one text: "Иван Петров, 10а".
QString pupilText(const Pupil& pupil);

// The first line of the answers record (without its line end):
// "Ученик: Иван Петров, 10а; компютър: pc07; начало: 2026-12-13 09:05".
QString recordLine(const Pupil& pupil);
// Reads such a line back; nothing for a line of another form.
std::optional<Pupil> readRecordLine(const QString& line);

// The name of the pupil's folder: the letters, digits and single blanks of name and class,
// so that nothing typed can reach outside the lesson folder or make a name a disk refuses.
// A pupil with no letter or digit at all gets "Ученик".
QString folderName(const Pupil& pupil);

} // namespace pupilwork
