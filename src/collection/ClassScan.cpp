/*
 * Walks the given folders depth first and asks readPupilFolder at every folder whether it holds a
 * pupil's lesson files. It gathers the pupils, and a line for each skipped folder, into one
 * ClassWork. The pupils are then sorted by name and class, and pupils with the same name and class
 * get numbered labels.
 */
#include "ClassScan.h"

#include "PupilFolder.h"
#include "pupilwork/Pupil.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <map>

namespace collection {

namespace {

// Deeper than any copy of lesson folders a teacher makes; a guard against a strange disk.
constexpr int kDeepestFolder = 16;

void scanFolder(const QString& path, int depth, const LessonFileNames& names, ClassWork& work)
{
    const QDir folder(path);
    if (!folder.isReadable()) {
        work.problems.append(QDir::toNativeSeparators(path) +
                             QStringLiteral(": папката не може да бъде прочетена, пропусната"));
        return;
    }
    // A folder that holds a pupil is still searched below, so work nested under another pupil's
    // folder is found too; subfolders are walked in name order.
    if (std::optional<PupilWork> pupil = readPupilFolder(path, names, work.problems))
        work.pupils.append(std::move(*pupil));
    // At depth 16 the folder itself is read, but nothing under it.
    if (depth >= kDeepestFolder)
        return;
    const QStringList inside =
        folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QString& name : inside)
        scanFolder(folder.filePath(name), depth + 1, names, work);
}

QString nameAndClass(const PupilWork& pupil)
{
    return pupil.className.isEmpty() ? pupil.name
                                     : pupil.name + QStringLiteral(", ") + pupil.className;
}

} // namespace

ClassWork scanClassWork(const QStringList& folders, const QString& lessonCode)
{
    ClassWork work;
    const LessonFileNames names(lessonCode);
    for (const QString& folder : folders) {
        if (!QFileInfo(folder).isDir()) {
            work.problems.append(QDir::toNativeSeparators(folder) +
                                 QStringLiteral(": няма такава папка, пропусната"));
            continue;
        }
        // Each given folder starts at depth 0, from its absolute, cleaned path.
        scanFolder(QDir::cleanPath(QDir(folder).absolutePath()), 0, names, work);
    }

    QCollator collator{QLocale(QLocale::Bulgarian)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(work.pupils.begin(), work.pupils.end(),
                     [&collator](const PupilWork& a, const PupilWork& b) {
                         const int order = collator.compare(nameAndClass(a), nameAndClass(b));
                         return order != 0 ? order < 0 : a.folder < b.folder;
                     });
    std::map<QString, int> seen;
    for (PupilWork& pupil : work.pupils) {
        const QString label = nameAndClass(pupil);
        // A name and class seen three times, say "Name, 5a", gives "Name, 5a", "Name, 5a (2)" and
        // "Name, 5a (3)" in sorted order, which puts equal names in order of folder path.
        const int count = ++seen[label];
        pupil.label =
            count == 1 ? label
                       : label + QStringLiteral(" (") + QString::number(count) + QLatin1Char(')');
    }
    return work;
}

} // namespace collection
