#include "tasks/SolutionFile.h"
#include "content/LessonContent.h"
#include "tasks/TaskBoxes.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

using tasks::SolutionKind;
using tasks::TaskBoxTexts;

Q_DECLARE_METATYPE(SolutionKind)
Q_DECLARE_METATYPE(TaskBoxTexts)

namespace {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(no file)";
    return file.readAll();
}

QString fromWindows1251(const QByteArray& bytes)
{
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

} // namespace

// Names and exact contents of the files "Запис" writes.
class SolutionFileTest : public QObject
{
    Q_OBJECT

private slots:
    void fileName_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("name");
        QTest::newRow("task 1") << 1 << "ZEB1_01.TXT";
        QTest::newRow("task 7") << 7 << "ZEB1_07.TXT";
        QTest::newRow("task 10") << 10 << "ZEB1_10.TXT";
        QTest::newRow("task 12") << 12 << "ZEB1_12.TXT";
    }

    void fileName()
    {
        QFETCH(int, task);
        QFETCH(QString, name);
        QCOMPARE(tasks::MakeSolutionFileName(QStringLiteral("ZEB1"), task), name);
    }

    void fileBytes_data()
    {
        QTest::addColumn<SolutionKind>("kind");
        QTest::addColumn<TaskBoxTexts>("boxes");
        QTest::addColumn<QString>("text");

        const TaskBoxTexts boxes{.statement = QStringLiteral("\r\nСумата на масив.\r\n"),
                                 .answer = QStringLiteral("s = s + a[i];\r\nцикъл"),
                                 .solution = QStringLiteral("\r\n#include<iostream>")};
        QTest::newRow("statement and answer")
            << SolutionKind::StatementAndAnswer << boxes
            << QStringLiteral("Условие на задачата:\r\n\r\nСумата на масив.\r\n"
                              "Представено решение:\r\ns = s + a[i];\r\nцикъл");
        QTest::newRow("answer only") << SolutionKind::AnswerOnly << boxes << boxes.answer;
        QTest::newRow("empty answer")
            << SolutionKind::AnswerOnly << TaskBoxTexts{.statement = boxes.statement} << QString();
        QTest::newRow("author's solution")
            << SolutionKind::AuthorSolution << boxes << boxes.solution;
        QTest::newRow("refused solution")
            << SolutionKind::AuthorSolution << TaskBoxTexts{.solution = tasks::solutionRefusal()}
            << tasks::solutionRefusal();
        QTest::newRow("solution not shown yet")
            << SolutionKind::AuthorSolution << TaskBoxTexts{.answer = boxes.answer} << QString();
    }

    void fileBytes()
    {
        QFETCH(SolutionKind, kind);
        QFETCH(TaskBoxTexts, boxes);
        QFETCH(QString, text);
        const QString path = m_folder.filePath(QStringLiteral("ZEB1_01.TXT"));
        const std::optional<QString> failure = tasks::WriteSolutionFile(path, kind, boxes);
        QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
        const QByteArray bytes = readBytes(path);
        QCOMPARE(bytes.size(), text.size()); // one byte a character
        QCOMPARE(fromWindows1251(bytes), text);
    }

    void answer_isWindows1251()
    {
        const QString path = m_folder.filePath(QStringLiteral("ZEB1_02.TXT"));
        tasks::WriteSolutionFile(path, SolutionKind::AnswerOnly,
                                 {.answer = QStringLiteral("Да\r\nn")});
        QCOMPARE(readBytes(path), QByteArray::fromHex("c4e00d0a6e"));
    }

    // The statement box of task 2 is its nine statement lines, the last ones empty.
    void statementAndAnswer_ofTask2()
    {
        const content::LessonContent lesson = content::builtInLesson();
        const core::TextList& sheet = lesson.Uslowie_L[2];
        const TaskBoxTexts boxes{.statement = tasks::statementText(lesson, 2, false),
                                 .answer = QStringLiteral("cout << max;")};
        const QString path = m_folder.filePath(tasks::MakeSolutionFileName(lesson.lessonCode(), 2));
        const std::optional<QString> failure =
            tasks::WriteSolutionFile(path, SolutionKind::StatementAndAnswer, boxes);
        QVERIFY2(!failure, qPrintable(failure.value_or(QString())));

        const QStringList statement = sheet.items().mid(2, 9);
        QVERIFY(!statement.first().isEmpty());
        QCOMPARE(statement.last(), QString());
        const QStringList expected = QStringList{QStringLiteral("Условие на задачата:"), QString()} +
                                     statement.mid(0, 8) +
                                     QStringList{QStringLiteral("Представено решение:"),
                                                 QStringLiteral("cout << max;")};
        QCOMPARE(fromWindows1251(readBytes(path)).split(QStringLiteral("\r\n")), expected);
    }

    void saveAgain_replacesEarlierKind()
    {
        const QString path = m_folder.filePath(QStringLiteral("ZEB1_03.TXT"));
        const TaskBoxTexts boxes{.statement = QStringLiteral("\r\nУсловие"),
                                 .answer = QStringLiteral("отговор")};
        tasks::WriteSolutionFile(path, SolutionKind::StatementAndAnswer, boxes);
        QVERIFY(!tasks::WriteSolutionFile(path, SolutionKind::AnswerOnly, boxes));
        QCOMPARE(fromWindows1251(readBytes(path)), boxes.answer);
    }

    void unwritableFolder_reportsAndWritesNothing()
    {
        const QString path = m_folder.filePath(QStringLiteral("missing/ZEB1_04.TXT"));
        const std::optional<QString> reason = tasks::WriteSolutionFile(
            path, SolutionKind::AnswerOnly, {.answer = QStringLiteral("отговор")});
        QVERIFY(reason.has_value());
        QVERIFY(!reason->isEmpty());
        QVERIFY(!QFile::exists(path));
    }

private:
    QTemporaryDir m_folder;
};

QTEST_MAIN(SolutionFileTest)
#include "SolutionFileTest.moc"
