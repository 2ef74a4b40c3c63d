#include "SampleTexts.h"
#include "content/LessonContent.h"
#include "content/LessonTables.h"
#include "content/StoredText.h"

#include <QFile>
#include <QTest>

namespace {

// A text file as the program read its texts before they were compiled in: UTF-8, the last
// line break dropped.
QString fileText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qPrintable(path));
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

// A stored text: its lines joined by CR LF.
QString crLfText(const QString& path)
{
    return fileText(path).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// A stored list: an item a line.
QStringList lineItems(const QString& path)
{
    return fileText(path).split(QLatin1Char('\n'));
}

QString lessonFile(const QString& name)
{
    return QStringLiteral(LESSON_TEXTS "/") + name;
}

QString sampleFile(const QString& name)
{
    return QStringLiteral(SAMPLE_TEXTS "/") + name;
}

const QStringList kSamples{QStringLiteral("marks.txt"), QStringLiteral("no-final-break.txt"),
                           QStringLiteral("blank-last-line.txt"), QStringLiteral("empty.txt"),
                           QStringLiteral("only-break.txt")};

QString twoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

// The texts compiled into the program read back exactly as their files would be read: every
// text and list of the built-in lesson, and small files with what a C++ literal must escape.
class StoredTextsTest : public QObject
{
    Q_OBJECT

    content::LessonContent lesson = content::builtInLesson();

private slots:
    void lessonTexts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        const auto row = [](const QString& file, const QString& text) {
            QTest::newRow(qPrintable(file)) << file << text;
        };
        for (int point = 1; point <= 3; ++point)
            row(QStringLiteral("points/podtochki_%1.txt").arg(twoDigits(point)),
                lesson.Podtochki[point]);
        for (int entry = 1; entry <= 9; ++entry)
            row(QStringLiteral("material/dopyln_m_%1.txt").arg(entry), lesson.Dopyln_M[entry]);
        for (int entry = 1; entry <= 3; ++entry)
            row(QStringLiteral("info/reklama_par_%1.txt").arg(entry), lesson.Reklama_Par[entry]);
        for (int term = 1; term <= content::kGlossaryTerms; ++term)
            row(QStringLiteral("glossary/glos_%1.txt").arg(twoDigits(term)), lesson.Glos[term]);
    }

    void lessonTexts()
    {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QCOMPARE(text, crLfText(lessonFile(file)));
    }

    void taskSheets_data()
    {
        QTest::addColumn<int>("task");
        for (int task = 1; task <= content::kTasksWithSheets; ++task)
            QTest::addRow("task %d", task) << task;
    }

    void taskSheets()
    {
        QFETCH(int, task);
        QCOMPARE(lesson.Uslowie_L[task].items(),
                 lineItems(lessonFile(QStringLiteral("tasks/task%1.txt").arg(twoDigits(task)))));
    }

    void samples_data()
    {
        QTest::addColumn<int>("index");
        for (int index = 0; index < kSamples.size(); ++index)
            QTest::newRow(qPrintable(kSamples[index])) << index;
    }

    void samples()
    {
        QFETCH(int, index);
        const QString path = sampleFile(kSamples[index]);
        QCOMPARE(content::storedText(samples::texts[index]), crLfText(path));
        QCOMPARE(content::storedList(samples::lists[index]).items(), lineItems(path));
    }
};

QTEST_MAIN(StoredTextsTest)
#include "StoredTextsTest.moc"
