/*
 * Tests the overview PDF writer by building a 45-pupil table, writing it to a temporary file and
 * reading it back with the Poppler command-line tools. The pdfinfo output checks the page count,
 * and per-page pdftotext output checks the heading, the date, the page numbering and the task
 * column, while pupil labels are collected across both pages. The pdftoppm tool then renders page
 * one to check its orientation and that something was drawn. A second test checks that an
 * unwritable path returns an error text instead of std::nullopt.
 */
#include "classreport/OverviewPdf.h"
#include "collection/OverviewTable.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using collection::Left;

namespace {

const QString kLesson = QStringLiteral("Едномерен масив");
// The heading check below expects this date printed as 14.12.2026.
const QDate kDay(2026, 12, 14);

// A class of 45 pupils, more than one page holds, each with a program for task 1 and an
// answer for task 2.
collection::OverviewTable bigClass()
{
    collection::ClassWork work;
    for (int p = 1; p <= 45; ++p) {
        collection::PupilWork pupil;
        pupil.label = QStringLiteral("Ученик Номер %1, 10а").arg(p, 2, 10, QLatin1Char('0'));
        // Solved counts cycle with p % 4 out of 3 tests, so pupil 1 gets 1 of 3 and pupil 3 gets 3
        // of 3, which the per-page check looks for.
        pupil.tasks[1] = {Left::Program, {}, {}, {collection::Verdict::State::Ran, p % 4, 3}};
        pupil.tasks[2] = {Left::Answer, QStringLiteral("отговор"), {}, {}};
        work.pupils.append(pupil);
    }
    return collection::overviewTable(work);
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A timeout after 60 s or a nonzero exit gives an empty string, so the contains checks fail
    // instead of reading partial output.
    if (!process.waitForFinished(60'000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// The overview as a PDF file, read back with the Poppler tools: the pages are drawn, and each
// shows the lesson, the date and the column heading, with every pupil on some page.
class OverviewPdfTest : public QObject
{
    Q_OBJECT

private slots:
    void pages_showTheTable()
    {
        const QString pdfToText = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        const QString pdfToPicture = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (pdfToText.isEmpty() || pdfToPicture.isEmpty())
            QSKIP("needs pdftotext and pdftoppm (Debian package poppler-utils)");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("klas.pdf"));
        const collection::OverviewTable table = bigClass();
        QCOMPARE(classreport::writeOverviewPdf(table, kLesson, kDay, path), std::nullopt);

        const QString info = run(QStringLiteral("pdfinfo"), {path});
        // The 45 rows must spill onto exactly a second page; a third page would also fail this
        // match.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages: +2\n"))), qPrintable(info));
        QStringList pupilsSeen;
        for (int page = 1; page <= 2; ++page) {
            const QString number = QString::number(page);
            // The -f and -l options limit extraction to one page, and "-" sends the text to
            // standard output.
            const QString text =
                run(pdfToText, {QStringLiteral("-layout"), QStringLiteral("-f"), number,
                                QStringLiteral("-l"), number, path, QStringLiteral("-")});
            QVERIFY2(text.contains(kLesson + QStringLiteral(" – работите на класа, 14.12.2026")),
                     qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("стр. %1 от 2").arg(page)));
            QVERIFY(text.contains(QStringLiteral("Задача 1")));
            // The solved/left heading must appear only on the last page.
            QCOMPARE(text.contains(QStringLiteral("Решили / оставили")), page == 2);
            // Labels are gathered over both pages, and a label found on both would be counted
            // twice.
            for (const QStringList& line : table.pupils)
                if (text.contains(line.at(0)))
                    pupilsSeen.append(line.at(0));
            QVERIFY(text.contains(QStringLiteral("3 от 3")) || text.contains(QStringLiteral("1 от 3")));
        }
        QCOMPARE(pupilsSeen.size(), 45);

        // The first page drawn as a picture: landscape, with ink on it.
        QVERIFY(QProcess::execute(pdfToPicture, {QStringLiteral("-r"), QStringLiteral("40"),
                                                 QStringLiteral("-f"), QStringLiteral("1"),
                                                 QStringLiteral("-l"), QStringLiteral("1"),
                                                 QStringLiteral("-png"), path,
                                                 folder.filePath(QStringLiteral("page"))}) == 0);
        // Page one rendered at 40 dpi under the prefix "page" gives this file name.
        const QImage page(folder.filePath(QStringLiteral("page-1.png")));
        QVERIFY(!page.isNull());
        QVERIFY(page.width() > page.height());
        int dark = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                dark += qGray(page.pixel(x, y)) < 160;
        QVERIFY(dark > page.width()); // the grid alone draws more than a line's worth
    }

    // An error result must carry a value, which is the reason for the failure.
    void unwritableFolder_saysWhy()
    {
        QCOMPARE(classreport::writeOverviewPdf(bigClass(), kLesson, kDay,
                                               QStringLiteral("/nonexistent/folder/klas.pdf"))
                     .has_value(),
                 true);
    }
};

QTEST_MAIN(OverviewPdfTest)
#include "OverviewPdfTest.moc"
