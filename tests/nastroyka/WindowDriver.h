#pragma once

#include "ScriptedPrompts.h"
#include "SettingsWindow.h"
#include "SettingsWindowAccess.h"
#include "content/LessonContent.h"
#include "setup/Commands.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// A settings window with scripted prompts, shown and active, and the teacher's ways of using
// it: clicks, typing and the menu's keys.
struct WindowDriver
{
    ScriptedPrompts* prompts = new ScriptedPrompts;
    nastroyka::SettingsWindow window{facts(), std::unique_ptr<nastroyka::Prompts>(prompts)};
    nastroyka::SettingsWindow::TestAccess access{window};

    static const setup::LessonFacts& facts()
    {
        static const setup::LessonFacts built = setup::lessonFacts(content::builtInLesson());
        return built;
    }

    bool show()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    // The keys go where a keyboard sends them: to the widget with the focus, so a field that
    // takes them for itself keeps them from the window's commands.
    void press(QKeyCombination keys)
    {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &window, keys.key(), keys.keyboardModifiers());
    }
    void save() { press(Qt::CTRL | Qt::Key_S); }
    void open(const QString& path)
    {
        prompts->fileToOpen = path;
        press(Qt::CTRL | Qt::Key_O);
    }

    void showTab(int index)
    {
        QTabWidget* tabs = access.tabs();
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                          tabs->tabBar()->tabRect(index).center());
    }

    // Replaces the text of a line edit or a spin box as the teacher types it.
    static void retype(QWidget* field, const QString& text)
    {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
        QWidget* input = field->focusProxy() ? field->focusProxy() : field;
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(input, text);
        QTest::keyClick(input, Qt::Key_Tab);
    }

    // Edits a table's cell: click, F2, a new number, Enter.
    static void editCell(QAbstractItemView* view, int row, int column, const QString& text)
    {
        const QModelIndex index = view->model()->index(row, column);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        QTest::keyClick(view, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The view takes the value and closes the editor once the key's event is done.
        QCoreApplication::processEvents();
    }

    static QString cell(QAbstractItemView* view, int row, int column)
    {
        return view->model()->index(row, column).data().toString();
    }
};

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What the command-line tool prints for the arguments.
inline QString runCommandLine(const QStringList& arguments)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    setup::runSetup(arguments, outStream, errStream);
    return out;
}

// What the command-line tool writes from a settings text; empty when it refuses.
inline QByteArray commandLineWrite(const QTemporaryDir& folder, const QByteArray& settingsText)
{
    const QString text = folder.filePath(QStringLiteral("cli-settings.txt"));
    const QString file = folder.filePath(QStringLiteral("cli.DFG"));
    QFile::remove(file);
    if (!writeBytes(text, settingsText))
        return {};
    runCommandLine({QStringLiteral("write"), text, file});
    return fileBytes(file);
}

// The lines of the command-line tool's reading of the file that differ from its reading of
// the file "Нов" makes.
inline QStringList changedSettings(const QString& file, const QTemporaryDir& folder)
{
    const QString fresh = folder.filePath(QStringLiteral("fresh.DFG"));
    if (!writeBytes(fresh, settings::writeConfigFile(WindowDriver::facts().defaults)))
        return {QStringLiteral("no fresh file")};
    const QStringList before =
        runCommandLine({QStringLiteral("read"), fresh}).split(QLatin1Char('\n'));
    const QStringList after =
        runCommandLine({QStringLiteral("read"), file}).split(QLatin1Char('\n'));
    if (before.size() != after.size())
        return {QStringLiteral("different readings")};
    QStringList changed;
    for (qsizetype i = 0; i < after.size(); ++i) {
        if (after[i] != before[i])
            changed.append(after[i]);
    }
    return changed;
}
