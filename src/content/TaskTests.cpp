#include "TaskTests.h"

#include "LessonTables.h"

#include <QFile>

namespace content {

QList<TaskTest> parseTaskTests(const QString& text, QStringList* malformed)
{
    static const QString arrow = QStringLiteral("=>");
    QList<TaskTest> cases;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype number = 0; number < lines.size(); ++number) {
        const QString line = lines[number].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype at = line.indexOf(arrow);
        const TaskTest test{line.left(at).trimmed(), line.mid(at + arrow.size()).trimmed()};
        if (at < 0 || test.input.isEmpty() || test.expected.isEmpty() ||
            test.expected.contains(arrow)) {
            if (malformed)
                malformed->append(QStringLiteral("%1: %2").arg(number + 1).arg(line));
            continue;
        }
        cases.append(test);
    }
    return cases;
}

QList<TaskTest> taskTests(int task)
{
    if (task < 1 || task > kTasksWithSheets)
        return {};
    const QString name =
        QStringLiteral(":/lesson/tasks/task%1.tests").arg(task, 2, 10, QLatin1Char('0'));
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The built-in lesson lacks %s", qPrintable(name));
    QStringList malformed;
    const QList<TaskTest> cases = parseTaskTests(QString::fromUtf8(file.readAll()), &malformed);
    // The lesson's own cases are part of the build: a line that is not a case is a faulty build.
    if (!malformed.isEmpty())
        qFatal("%s has lines that are not cases: %s", qPrintable(name),
               qPrintable(malformed.join(QStringLiteral("; "))));
    return cases;
}

} // namespace content
