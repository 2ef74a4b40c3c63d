#pragma once

#include <QStringList>
#include <QTextStream>

namespace content {
struct LessonContent;
}

namespace setup {

// "sabirane ПАПКА…": finds every pupil's work under the folders, checks every saved program
// (verdicts kept from an earlier run are not checked again) and writes the overview into the
// current folder: klas.csv, klas.pdf and the UTF-8 copies in klas/. The progress goes to err
// as one line that keeps changing; skipped files and folders get a line there too. Needs a
// QGuiApplication for the PDF file.
int collectClassWork(const content::LessonContent& lesson, const QStringList& folders,
                     const QString& cachePath, QTextStream& out, QTextStream& err);

} // namespace setup
